#pragma once
// The buildings' registrations: scene-extender kinds and settings, from one
// ordered table; RegisterBuildings runs once at start-up.
#include "game/game_api.h"

namespace Game {

GAME_API void RegisterBuildings();

}  // namespace Game
