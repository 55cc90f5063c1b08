#pragma once
// The spawning's scene-extender kinds, console commands, settings and the
// mission editor's spawn-program panel, from one ordered table;
// RegisterSpawn runs once at start-up.
#include "game/game_api.h"

namespace Game {

GAME_API void RegisterSpawn();

}  // namespace Game
