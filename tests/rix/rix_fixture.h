#pragma once
// Helpers of the reflection tests: structured text written to and read from
// memory.
#include <cstring>

#include "base/string.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace xTest {

// What a writing function leaves in a memory stream once the writer is gone.
template <class F>
std::string Written(F&& write)
{
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter w(&stream);
        write(w);
    }
    return std::string(reinterpret_cast<const char*>(stream.Buffer()), static_cast<size_t>(stream.Size()));
}

// A reader over a text it keeps.
struct eTextReader {
    explicit eTextReader(const string& t)
        : text(t), source(text.data(), static_cast<unsigned long>(text.size())), reader(&source)
    {
    }
    string text;
    xIo::eBufferStream source;
    xIo::xSdl::eReader reader;
};

}  // namespace xTest
