#pragma once
// The cut scenes' registrations at start-up, in one ordered table: the
// scene extenders (their records in css_registry.cpp) and the console
// atoms of the fader and the runner.
//
//     Game::RegisterCSS();     // from Game::RegisterAll, once
#include "game/game_api.h"

namespace Game {

// Registers the console atoms; later calls do nothing.
GAME_API void RegisterCSS();

}  // namespace Game
