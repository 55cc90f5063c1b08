#pragma once
// Reading a RIFF WAVE image held in memory: its PCM format and where its
// samples lie. Every chunk size is checked against the bytes left; nothing
// is read past the image, and any format but 8- or 16-bit PCM, mono or
// stereo, is refused.
//
//     xPlatform::eWave wave;
//     if (xPlatform::ReadWave(bytes.data(), bytes.size(), &wave))
//         play(wave.samples, wave.bytes, wave.format);
#include <cstddef>
#include <cstdint>

#include "platform/platform_api.h"

namespace xPlatform {

// A PCM format: interleaved frames of `channels` samples of `bits` bits.
struct ePcmFormat {
    int channels = 0;
    int bits = 0;
    int rate = 0;

    int FrameBytes() const { return channels * (bits / 8); }
};

// What ReadWave found: the format and the data chunk, inside the image.
struct eWave {
    ePcmFormat format;
    const uint8_t* samples = nullptr;
    size_t bytes = 0;  // whole frames only
    uint32_t frames = 0;
};

// True for a well-formed image of 8- or 16-bit PCM, mono or stereo, whose
// format chunk comes before its data chunk.
PLATFORM_API bool ReadWave(const void* image, size_t size, eWave* wave);

}  // namespace xPlatform
