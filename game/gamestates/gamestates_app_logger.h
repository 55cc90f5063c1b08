#pragma once
// The program's logger for the io library's diagnostic lines: each line
// becomes a line of the game's std log, in the game's log line layout.
//
//     xIo::xIoProfiler::Init(Game::AppLogger());
#include "game/game_api.h"
#include "io/io_profiler.h"

namespace Game {

// The one logger of the program; its WriteLine writes the text with the
// category "xIoProfiler" and the function "WriteLine".
GAME_API xIo::xIoProfiler::Logger& AppLogger();

} // namespace Game
