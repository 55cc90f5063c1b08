#pragma once
// The saves' registrations: the minimap saver's scene extender, its
// console commands and switch.
#include "game/game_api.h"

namespace Game {

// Once; later calls do nothing.
GAME_API void RegisterSaveLoad();

}  // namespace Game
