#pragma once
// Quitting the game: the console command `quit`, which asks the application
// to end its main loop (event 16, no data), and the quit key, F10 as the hot
// key of a user property carried by the scene's files (map, mission and
// state), which runs `quit` through the console.
//
//     GameStates::RegisterQuit();                    // once, at start-up
//     xConsole::ExecString("quit", nullptr);         // event 16 goes out
#include <cstdint>

#include "game/game_api.h"

namespace GameStates {

// The key code of F10 (no shift state).
inline constexpr uint32_t kQuitKey = 0x44;

// Registers `quit` and gives the quit property its keyed command; a
// second call changes nothing.
GAME_API void RegisterQuit();

}  // namespace GameStates
