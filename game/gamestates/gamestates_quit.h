#pragma once
// The quit key: F10 as the hot key of a user property carried by the
// scene's files (map, mission and state), which runs the console command
// `quit` (the game commands' table: event 16, no data).
//
//     GameStates::RegisterQuit();                    // once, at start-up
//     // F10 on the desktop now runs `quit`: event 16 goes out
#include <cstdint>

#include "game/game_api.h"

namespace GameStates {

// The key code of F10 (no shift state).
inline constexpr uint32_t kQuitKey = 0x44;

// Gives the quit property its keyed command; a second call changes
// nothing.
GAME_API void RegisterQuit();

}  // namespace GameStates
