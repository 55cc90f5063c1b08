#pragma once
// Saving and loading the current game by name, as the console and the
// menus ask for it.
//
//     if (!Game::SaveGame("Before the bridge", 2)) ...   // "Cannot save game ..."
//     Game::LoadGame("Before the bridge");              // "Save ... not found" when absent
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"

namespace Game {

// Saves the current game through the application's save manager; false
// without one or on failure (writing saves is not built yet: false).
GAME_API bool SaveGame(const string& name, int32_t method);
// Loads the listed save of the name (the first in the list); the mode-3
// console line "Save " + name + " not found" when there is none. Whether
// the save runs.
GAME_API bool LoadGame(const string& name);

}  // namespace Game
