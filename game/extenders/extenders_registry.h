#pragma once
// The registrations of the game's entity extenders and their console
// variables, from one ordered table.
//
//     Game::RegisterExtenders();   // once, at start-up (Game::RegisterAll)
#include "game/game_api.h"

namespace Game {

// Adds the extender classes to the engine's creator list and their console
// variables to the settings, in table order; a second call does nothing.
GAME_API void RegisterExtenders();

}  // namespace Game
