#pragma once
// The world's one ordered table: the player manager's scene-extender kind,
// the world's console values and the tags read elsewhere.
//
//     Game::RegisterWorld();   // from Game::RegisterAll
#include "game/game_api.h"

namespace Game {

GAME_API void RegisterWorld();

}  // namespace Game
