#pragma once
// The windows' registrations at start-up: the user actions the player's
// orders on the screen hand over, by their class names.
//
//     Game::RegisterGui();   // from Game::RegisterAll, once
#include "game/game_api.h"

namespace Game {

// Registers the windows' user actions; later calls do nothing.
GAME_API void RegisterGui();

}  // namespace Game
