#pragma once
// The single game's part of the tree: the single-mission menu, its mission
// dialog and save dialog, loading, the level, its options and aftermath,
// and unloading.
//
//     auto* single = new GameStates::GameStateSingleGame(path);   // entered on evSingleGame
#include "game/gamestates/gamestates_state_container.h"

namespace GameStates {

class GAME_API GameStateSingleGame : public StateContainer {
public:
    // Its eight children and twenty-three transitions.
    explicit GameStateSingleGame(const string& name);
};

}  // namespace GameStates
