#pragma once
// The root of the game-state tree, named ".": the engine start-up, then the
// main menu.
//
//     stateManager.Init(new GameStates::GameStateMain("."));
//     eEvent(GameStates::evStartup).Send();      // enters the start-up state
#include "game/gamestates/gamestates_state_container.h"

namespace GameStates {

class GAME_API GameStateMain : public StateContainer {
public:
    // Builds the children in their order, then the transitions.
    explicit GameStateMain(const string& name);
};

}  // namespace GameStates
