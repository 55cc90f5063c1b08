#pragma once
// The root of the game-state tree, named ".": the engine start-up, the
// editor, the main menu, the single game, the multiplayer part, the
// campaign, and the front end's options, credits and profiles.
//
//     stateManager.Init(new GameStates::GameStateMain("."));
//     eEvent(GameStates::evStartup).Send();      // enters the start-up state
#include "game/gamestates/gamestates_state_container.h"

namespace GameStates {

class GAME_API GameStateMain : public StateContainer {
public:
    // Its nine children in their order, then its twenty-eight transitions.
    explicit GameStateMain(const string& name);
};

}  // namespace GameStates
