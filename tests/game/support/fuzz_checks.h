#pragma once
// What the game's fuzz targets share: a broken expectation ends the run,
// and the log channels write no files while inputs are refused.
#include <cstdlib>

#include "game/stdlib/stdlib_log.h"

namespace gameFuzz {

inline void Check(bool holds)
{
    if (!holds)
        std::abort();
}

// A refusal's line goes to the debugger output only.
inline void QuietLogs()
{
    static const bool quiet = [] {
        using namespace StdLib::LogManager;
        for (int channel : {CHANNEL_STD, CHANNEL_ERROR})
            RemoveOutput(channel, GetFileOutput(channel));
        return true;
    }();
    (void)quiet;
}

} // namespace gameFuzz
