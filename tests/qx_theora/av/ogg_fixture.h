#pragma once
// Ogg files written at test time by the Theora and Vorbis encoders, and a
// track source reading one from memory.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "qx_theora/av/av_track_source.h"

namespace avTest {

struct OggOptions {
    bool theora = true;
    int32_t width = 64, height = 48;
    int32_t frames = 25;
    int32_t fpsNumerator = 25, fpsDenominator = 1;
    int32_t pixelFormat = 0;   // 0: 4:2:0, 2: 4:2:2, 3: 4:4:4 (libtheora's numbers)
    uint8_t y = 128, u = 128, v = 128;
    // Four upright bars instead: the colours of barColours, left to right.
    bool bars = false;
    // A textured picture moving from frame to frame instead (for timings).
    bool moving = false;
    int32_t vorbisRate = 0;    // 0: no sound
    int32_t channels = 1;
    double toneHz = 440.0;
    bool secondVorbis = false; // a further sound stream, which a track ignores
};

struct OggFile {
    std::vector<uint8_t> bytes;
    size_t headerPages = 0;    // bytes of the beginning-of-stream pages
};

// The bars' Y, U and V.
inline constexpr uint8_t barColours[4][3] = {{81, 90, 240}, {145, 54, 34}, {41, 240, 110}, {210, 16, 146}};

OggFile makeOgg(const OggOptions& options);

// A host's stream over bytes in memory; seeking can be left out.
class MemorySource {
public:
    explicit MemorySource(std::vector<uint8_t> bytes, bool seekable = true)
        : _bytes(std::move(bytes)), _seekable(seekable)
    {
    }
    TrackSource source();
    bool closed = false;
    int32_t reads = 0;

private:
    static MemorySource& of(void** user) { return *static_cast<MemorySource*>(*user); }
    static void close(void** user);
    static int32_t read(void** user, void* destination, int32_t count);
    static bool seek(void** user, int64_t position);
    static int64_t tell(void** user);
    static int64_t size(void** user);

    std::vector<uint8_t> _bytes;
    bool _seekable;
    size_t _position = 0;
};

} // namespace avTest
