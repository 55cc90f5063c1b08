#pragma once
// The AI's registrations: its tags, named animation flag ids, scene-extender
// kinds, console commands and settings, the shared candidate list and the
// task classes, from one ordered table.
//
//     Game::RegisterAI();   // once, at start-up (Game::RegisterAll)
#include "game/game_api.h"

namespace Game {

// Registers in table order; a second call does nothing.
GAME_API void RegisterAI();

}  // namespace Game
