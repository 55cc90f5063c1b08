#pragma once
// The heavy-operations switch: work that stalls the game for a while
// (preloading kinds in advance) runs only while it is on. The console value
// "vhHeavyOpAllowed" stands for it.
//
//     if (Game::IsHeavyOpAllowed()) manager->RunAll();
#include "game/game_api.h"

namespace Game {

// On by default.
GAME_API bool IsHeavyOpAllowed();

// The value behind "vhHeavyOpAllowed".
GAME_API extern bool vhHeavyOpAllowed;

}  // namespace Game
