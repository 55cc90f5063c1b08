#pragma once
// The start-up of the game's registrations: every sub-folder's table, in
// one fixed order, before anything is created by name.
//
//     int main() { ...; Game::RegisterAll(); ... }
#include "game/game_api.h"

namespace Game {

// Runs every sub-folder's registration table once; later calls do nothing.
GAME_API void RegisterAll();

}  // namespace Game
