#pragma once
// What the game's fuzz targets share: a broken expectation ends the run,
// the log channels write no files while inputs are refused, and a block is
// read from the input's bytes.
#include <cstddef>
#include <cstdlib>

#include "game/stdlib/stdlib_log.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "tests/support/fuzz_input.h"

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

// True when the object's Load read the block to its end; a block cut short
// by an error leaves the object as far as it got.
template <class T>
bool ReadBlock(T& object, const void* data, size_t size)
{
    xIo::eBufferStream stream(data, size);
    try {
        xIo::xSdl::eReader reader(&stream);
        object.Load(reader);
        return true;
    } catch (const xFuzz::eFuzzError&) {
        return false;
    }
}

} // namespace gameFuzz
