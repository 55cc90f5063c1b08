#pragma once
// The camera controls' one ordered table: their console values and
// commands.
//
//     Game::RegisterCameraControl();   // from Game::RegisterAll
#include "game/game_api.h"

namespace Game {

GAME_API void RegisterCameraControl();

}  // namespace Game
