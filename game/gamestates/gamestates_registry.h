#pragma once
// The game states' one ordered table: their console values (the main
// menu's, the demo road's).
//
//     GameStates::RegisterGameStates();   // from Game::RegisterAll
#include "game/game_api.h"

namespace GameStates {

GAME_API void RegisterGameStates();

}  // namespace GameStates
