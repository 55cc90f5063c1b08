#pragma once
// The editor's part of the tree: the editor and the game simulated from
// it, with the simulation's end and aftermath. Built, subscribed and
// exported, but nothing sends evEditor.
//
//     auto* editor = new GameStates::GameStateEditor(path);
#include "game/gamestates/gamestates_state_container.h"

namespace GameStates {

class GAME_API GameStateEditor : public StateContainer {
public:
    // Two children and four transitions.
    explicit GameStateEditor(const string& name);
};

class GAME_API GameStatePlayGameSimulation : public StateContainer {
public:
    // Three children and seven transitions.
    explicit GameStatePlayGameSimulation(const string& name);
};

}  // namespace GameStates
