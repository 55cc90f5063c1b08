#pragma once
// The end of the game's GUI: event 7200067 tells its parts, then its
// managers go, the render driver frees its textures, cache and sprites,
// and the game's localizer is destroyed.
//
//     Game::ShutdownGUI();          // the application's shutdown calls it
#include <cstdint>

#include "game/game_api.h"

namespace Game {

constexpr uint32_t EVENT_GUI_SHUTDOWN = 7200067;

GAME_API void ShutdownGUI();

}  // namespace Game
