#pragma once
// Structured text in memory for tests: what a writer leaves, and readers over
// a text.
//
//     EXPECT_EQ(xTest::Written([](auto& w) { w << 5; }), "5");
//     xTest::eTextReader r("{a 1}");
#include <cstring>

#include "base/string.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace xTest {

// What a writing function leaves in a memory stream once the writer is gone;
// a large text wants a large step (the stream grows by a fixed step).
template <class F>
std::string Written(F&& write, int step = 256)
{
    xIo::eMemoryStream stream(step, step);
    {
        xIo::xSdl::eWriter w(&stream);
        write(w);
    }
    return std::string(reinterpret_cast<const char*>(stream.Buffer()), static_cast<size_t>(stream.Size()));
}

// A read-only stream over a text the caller keeps alive.
class eTextSource : public xIo::eBufferStream {
public:
    explicit eTextSource(const string& text) : xIo::eBufferStream(text.data(), text.size()) {}
};

// A reader over a text it keeps.
struct eTextReader {
    explicit eTextReader(const string& t) : text(t), source(text), reader(&source) {}
    string text;
    eTextSource source;
    xIo::xSdl::eReader reader;
};

}  // namespace xTest
