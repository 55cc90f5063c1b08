#pragma once
// The reader's record of one source on its stack, and small text helpers
// shared by the reader's files. Internal to the io library.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/string.h"
#include "base/text.h"
#include "io/sdl_parser.h"
#include "io/sdl_reader.h"

namespace xIo::xSdl {

struct eReader::eSource {
    std::unique_ptr<eParser> parser;
    // The resolved name of an included file, whose folder was pushed as the
    // current path.
    string include;
    // The define whose body this is.
    string define;
    // Tells sources apart, even one made where a popped one was.
    uint64_t serial = 0;
};

namespace xReader {

// Nested sources (included files and define bodies) and nested control
// blocks are bounded, so that no input recurses without end.
constexpr size_t maxSources = 256;
constexpr int32_t maxControlDepth = 128;
// However small the text given, its sources may produce this much.
constexpr int64_t leastExpansion = 1 << 20;

// How many times the text it was given a reader's sources may produce
// ("g_sdlMaxExpansion"; at least 1).
IO_LOCAL int32_t ExpansionFactor();

inline void ConvertEscapes(string& text)
{
    if (text.find('\\') != string::npos)
        ConvertEscSequence(&text, false);
}

}  // namespace xReader
}  // namespace xIo::xSdl
