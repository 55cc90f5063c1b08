#pragma once
// The mission commands' registrations: their keywords in the script base.
// The commands' own records are defined in one file, in the editor's order.
#include "game/game_api.h"

namespace Game {

// Registers the keywords once; later calls do nothing.
GAME_API void RegisterTriggerSystem();

}  // namespace Game
