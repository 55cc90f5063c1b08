#pragma once
// The small tools of the start-up trace: function names of log lines, an
// indent for nested sections, a seconds clock and a memory report.
//
//     Debug::IncIndent();
//     const double started = Debug::GetTime();
//     DEBUG_LOG(StdLib::LogManager::StdLog(), "Init", Debug::GetIndent() << "loading");
//     Debug::DecIndent();
#include <cstdint>

#include "game/game_api.h"

namespace Debug {

// The part after the last ':'; the empty text for null or empty.
GAME_API const char* UnqualifiedName(const char* name);

// Four spaces per level.
GAME_API void IncIndent();
GAME_API void DecIndent();
GAME_API const char* GetIndent();

// Reads the performance counter's rate.
GAME_API void InitTimer();
// Seconds of the performance counter.
GAME_API double GetTime();

// Physical memory of the machine in bytes.
struct MemoryStatus {
    uint64_t total = 0;
    uint64_t available = 0;
};
GAME_API MemoryStatus& GetMemoryStatus(MemoryStatus& status);
// Writes the "[Memory] ..." line to the std log and remembers the status:
// the next line's delta counts from it.
GAME_API void LogMemoryUsage(const MemoryStatus& status, const char* file, int line, const char* function);

// A milestone of the start-up; marks only.
GAME_API void Checkpoint(const char* label, uint32_t flags);

} // namespace Debug
