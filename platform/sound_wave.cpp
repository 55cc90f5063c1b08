// The RIFF WAVE reader: chunk by chunk, each size checked against what is
// left of the image.
#include "platform/sound_wave.h"

#include <cstring>

namespace xPlatform {

namespace {

uint32_t Little32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Little16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

constexpr uint16_t kPcm = 1;
constexpr size_t kHeader = 12;  // "RIFF", its size, "WAVE"
constexpr size_t kChunkHead = 8;
constexpr uint32_t kFormatBytes = 16;

bool ReadFormat(const uint8_t* body, uint32_t size, ePcmFormat* format)
{
    if (size < kFormatBytes || Little16(body) != kPcm)
        return false;
    format->channels = Little16(body + 2);
    format->rate = static_cast<int>(Little32(body + 4));
    format->bits = Little16(body + 14);
    return (format->channels == 1 || format->channels == 2) && (format->bits == 8 || format->bits == 16) &&
           format->rate > 0;
}

}  // namespace

bool ReadWave(const void* image, size_t size, eWave* wave)
{
    *wave = eWave();
    const auto* p = static_cast<const uint8_t*>(image);
    if (!p || size < kHeader || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        return false;
    ePcmFormat format;
    for (size_t at = kHeader; size - at >= kChunkHead;) {
        const uint32_t chunk = Little32(p + at + 4);
        const size_t body = at + kChunkHead;
        if (chunk > size - body)
            return false;
        if (std::memcmp(p + at, "fmt ", 4) == 0) {
            if (!ReadFormat(p + body, chunk, &format))
                return false;
        } else if (std::memcmp(p + at, "data", 4) == 0) {
            if (format.channels == 0)
                return false;  // the format comes first
            wave->format = format;
            wave->frames = chunk / uint32_t(format.FrameBytes());
            wave->bytes = size_t(wave->frames) * size_t(format.FrameBytes());
            wave->samples = p + body;
            return true;
        }
        // Chunks are padded to even sizes; the pad may be all that is left.
        const size_t next = body + chunk + (chunk & 1);
        if (next > size)
            return false;
        at = next;
    }
    return false;
}

}  // namespace xPlatform
