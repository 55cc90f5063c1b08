#pragma once
// The registrations of the kingdoms' code, from one ordered table.
//
//     Game::RegisterDiplomacy();   // once, at start-up (Game::RegisterAll)
#include "game/game_api.h"

namespace Game {

// Adds the console commands, in table order; a second call does nothing.
GAME_API void RegisterDiplomacy();

}  // namespace Game
