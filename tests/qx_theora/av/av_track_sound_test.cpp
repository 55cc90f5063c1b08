// A track's sound heard through the loopback device.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/sound_device.h"
#include "qx_theora/av/av_sound_manager.h"
#include "qx_theora/av/internal/av_track.h"
#include "tests/qx_theora/av/ogg_fixture.h"
#include "tests/qx_theora/qx_test_application.h"

namespace {

constexpr int rate = 44100;

// The magnitude of bin k of a window of the signal.
double bin(const std::vector<float>& signal, size_t first, size_t length, int k)
{
    double re = 0, im = 0;
    for (size_t n = 0; n < length; ++n) {
        const double angle = 2 * std::numbers::pi * k * double(n) / double(length);
        re += signal[first + n] * std::cos(angle);
        im -= signal[first + n] * std::sin(angle);
    }
    return std::hypot(re, im);
}

TEST(AvTrackSound, TheTonePlaysAtItsPitchAsTheWorkerFeedsIt)
{
    qxTest::TestApplication application;
    xPlatform::eSoundDevice device;
    if (!device.OpenLoopback(rate, 0))
        GTEST_SKIP() << "no loopback sound device: " << device.LastError();
    av::createSoundManager(&device);
    avTest::OggOptions options;
    options.theora = false;
    options.vorbisRate = rate;
    avTest::MemorySource source(avTest::makeOgg(options).bytes);
    {
        av::ManagerImplPosixData track;
        ASSERT_TRUE(track.create(source.source(), av::modeBoth));
        ASSERT_TRUE(track.play());
        // 10 ms of mix between the worker's updates, for 0.6 s.
        std::vector<float> left;
        std::vector<float> mix(size_t(rate / 100) * 2);
        for (int pass = 0; pass < 60; ++pass) {
            track.update();
            device.Render(mix.data(), rate / 100);
            for (size_t i = 0; i < mix.size(); i += 2)
                left.push_back(mix[i]);
        }
        EXPECT_NEAR(track.getTime(), 0.6f, 0.01f);
        // Bins of 44.1 Hz over 1000 frames from 0.2 s on: the tone's is the 10th.
        int loudest = 0;
        double peak = 0;
        for (int k = 1; k < 40; ++k) {
            const double magnitude = bin(left, size_t(rate / 5), 1000, k);
            if (magnitude > peak) {
                peak = magnitude;
                loudest = k;
            }
        }
        EXPECT_EQ(loudest * 44.1, 441.0);
        EXPECT_GT(peak, 100.0);  // a tone of amplitude 0.5 gives 250
    }
    av::releaseSoundManager();
}

} // namespace
