#pragma once
// The selection's one ordered table: the magnet pick's console commands.
//
//     Game::RegisterEntitySelect();   // from Game::RegisterAll
#include "game/game_api.h"

namespace Game {

GAME_API void RegisterEntitySelect();

}  // namespace Game
