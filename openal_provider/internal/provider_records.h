#pragma once
// What the OpenAL provider's handles stand for: decoded sound data, a voice,
// and a stream of either kind.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "geometry/vec3.h"
#include "platform/sound_decoder.h"
#include "platform/sound_wave.h"

namespace xAudio::xOpenAL {

// One WAV image decoded into a device buffer.
struct eSoundData {
    xPlatform::ePcmFormat format;
    uint32_t frames = 0;
    uint32_t buffer = 0;  // 0 while none is made
    // The image's samples, kept so that a restarted device gets them again.
    std::vector<uint8_t> samples;
};

// A voice: a source of the device with what was set on it.
struct eSample {
    uint32_t source = 0;
    uintptr_t data = 0;
    float left = 1, right = 1;
    // Placed in the world once a position or distances came; beside the
    // listener by its balance before.
    bool world = false;
    Vec3 position{ZERO_VALUE};
    float minDistance = 1, maxDistance = 1e38f;
};

// One buffer of a file stream's queue, with where its data began.
struct eQueued {
    uint32_t buffer = 0;
    int64_t offset = 0;  // file bytes
    uint32_t frames = 0;
};

// A file stream (a decoder) or a fed stream (two logical buffers); without
// a source it is inert.
struct eStream {
    uint32_t source = 0;
    xPlatform::ePcmFormat format;
    float left = 1, right = 1;
    bool started = false;
    bool paused = false;

    // File streams.
    std::unique_ptr<xPlatform::eSoundDecoder> decoder;
    std::vector<uint32_t> freeBuffers;
    std::deque<eQueued> queued;
    bool loop = false;
    bool ended = false;            // the decoder has given all it will
    uint64_t playedFrames = 0;     // of buffers played out

    // Fed streams.
    bool fed = false;
    std::unique_ptr<xPlatform::eFeedDecoder> feeder;
    int bufferSize = 0;
    std::array<uint32_t, 2> buffers{};
    std::array<bool, 2> busy{};    // queued on the source
    std::array<float, 2> durations{};
    float played = 0;              // seconds before the latest feed
    int64_t stamp = 0;             // nanoseconds of the latest feed
    int index = -1;                // the buffer to fill next

    std::vector<int16_t> scratch;
};

}  // namespace xAudio::xOpenAL
