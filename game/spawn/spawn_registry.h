#pragma once
// The spawning's scene-extender kinds, console commands and settings, from
// one ordered table; RegisterSpawn runs once at start-up.
#include "game/game_api.h"

namespace Game {

GAME_API void RegisterSpawn();

}  // namespace Game
