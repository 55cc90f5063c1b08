#pragma once
// The OpenAL provider over the loopback device, as the current provider,
// and measurements of what it renders: stereo floats at 44.1 kHz.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/provider.h"
#include "openal_provider/provider_openal.h"

namespace xAudioTest {

constexpr int kRate = 44100;

// Interleaved stereo frames.
using eMix = std::vector<float>;

struct eLoopback {
    eLoopback()
    {
        opened = provider.Init(nullptr, nullptr, 16, kRate);
        xAudio::SetProvider(&provider);
    }
    ~eLoopback()
    {
        xAudio::SetProvider(nullptr);
        provider.Shutdown();
    }
    // Renders the frames in blocks of `block`, refilling streams between.
    eMix Render(int frames, int block = 1024)
    {
        eMix mix(size_t(frames) * 2);
        for (int at = 0; at < frames; at += block)
            provider.Render(mix.data() + size_t(at) * 2, std::min(block, frames - at));
        return mix;
    }

    xAudio::eProviderOpenAL provider{xAudio::eProviderOpenAL::eOutput::loopback};
    bool opened = false;
};

// Root mean square of one channel (0 left, 1 right) of frames [from, to).
inline double Rms(const eMix& mix, int channel, size_t from = 0, size_t to = 0)
{
    const size_t frames = mix.size() / 2;
    to = to == 0 || to > frames ? frames : to;
    double sum = 0;
    for (size_t f = from; f < to; ++f)
        sum += double(mix[f * 2 + size_t(channel)]) * mix[f * 2 + size_t(channel)];
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

inline double Decibels(double ratio) { return 20 * std::log10(ratio); }

// Magnitude of one channel at a frequency (a single DFT bin).
inline double Magnitude(const eMix& mix, int channel, double hz)
{
    double re = 0, im = 0;
    const size_t frames = mix.size() / 2;
    for (size_t f = 0; f < frames; ++f) {
        const double phase = 2 * M_PI * hz * double(f) / kRate;
        re += mix[f * 2 + size_t(channel)] * std::cos(phase);
        im -= mix[f * 2 + size_t(channel)] * std::sin(phase);
    }
    return std::hypot(re, im);
}

// The whole-hertz bin between from and to where the channel peaks.
inline int PeakBin(const eMix& mix, int channel, int from, int to)
{
    int best = from;
    double peak = -1;
    for (int hz = from; hz <= to; ++hz)
        if (const double m = Magnitude(mix, channel, hz); m > peak) {
            peak = m;
            best = hz;
        }
    return best;
}

}  // namespace xAudioTest
