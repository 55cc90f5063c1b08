// The fade table and the volume curve of the sound buffers.
#include "qx_theora/av/internal/av_sound_curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace av::internal {

std::vector<uint16_t> makeFadeTable(uint32_t rate)
{
    // The rate's low 30 bits, as the buffer's format keeps it.
    const uint32_t length = (rate & 0x3FFFFFFFu) / 25;
    std::vector<uint16_t> table(length);
    for (uint32_t i = 0; i < length; ++i) {
        const double shape = (std::cos(std::numbers::pi * double(i) / double(length)) + 1.0) * 0.5;
        table[i] = uint16_t(shape * fadeUnity);
    }
    return table;
}

int32_t volumeHundredths(int32_t percent)
{
    const double clamped = std::clamp(percent, 0, 100);
    // A curve that puts most of its range in the upper percents, where the
    // ear tells the steps apart.
    const double curve = std::log10(std::log(clamped * 255.0 / 100.0 + 1.0) * 1.623031921 + 1.0);
    return int32_t(curve * 10000.0 + 0.5) - 10000;
}

float volumeGain(int32_t hundredths) { return float(std::pow(10.0, double(hundredths) / 2000.0)); }

void scaleFrame(int16_t* frame, uint32_t channels, int32_t gain)
{
    for (uint32_t c = 0; c < channels; ++c)
        frame[c] = int16_t((int32_t(frame[c]) * gain) >> 14);
}

} // namespace av::internal
