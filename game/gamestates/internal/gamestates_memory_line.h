#pragma once
// Internal to the game states: the memory-usage line of the std log, while
// the debug library's memory logging is on, written from the caller's
// place.
//
//     GAMESTATES_MEMORY_LINE();   // after a level's load
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_debug_trace.h"

#define GAMESTATES_MEMORY_LINE()                                                            \
    do {                                                                                    \
        if (Debug::g_MemoryLogEnabled) {                                                    \
            Debug::MemoryStatus status;                                                     \
            Debug::LogMemoryUsage(Debug::GetMemoryStatus(status), __FILE__, __LINE__, __func__); \
        }                                                                                   \
    } while (false)
