/*
 * Checks the arithmetic behind fades and volume: a falling table of gains where 16384 is unity,
 * and percentages turned into hundredths of a decibel and then a linear factor.
 */
#include <gtest/gtest.h>

#include "qx_theora/av/internal/av_sound_curves.h"

namespace {

using namespace av::internal;

TEST(AvSoundCurves, TheFadeFallsOverFortyMillisecondsFromUnity)
{
    const std::vector<uint16_t> fade = makeFadeTable(22050);
    ASSERT_EQ(fade.size(), 882u);
    EXPECT_EQ(fade.front(), 16384);
    EXPECT_EQ(fade[441], 8192);  // the cosine's middle
    EXPECT_LT(fade.back(), 10);
    for (size_t i = 1; i < fade.size(); ++i)
        ASSERT_LE(fade[i], fade[i - 1]) << i;
    // Only the rate's low 30 bits count.
    EXPECT_EQ(makeFadeTable(0x40000000u + 44100).size(), 1764u);
}

TEST(AvSoundCurves, VolumePercentsBecomeHundredthsOfADecibelAndAGain)
{
    const struct {
        int32_t percent;
        int32_t hundredths;
        float gain;
    } cases[] = {
        {100, 0, 1.0f}, {50, -515, 0.5527f}, {25, -1096, 0.2831f}, {0, -10000, 0.00001f}, {150, 0, 1.0f}, {-5, -10000, 0.00001f},
    };
    // Percentages outside 0 to 100 are clamped. Zero gives -100 dB, a gain of 0.00001 and not
    // quite nothing.
    for (const auto& c : cases) {
        EXPECT_EQ(volumeHundredths(c.percent), c.hundredths) << c.percent;
        EXPECT_NEAR(volumeGain(volumeHundredths(c.percent)), c.gain, 1e-4) << c.percent;
    }
}

} // namespace
