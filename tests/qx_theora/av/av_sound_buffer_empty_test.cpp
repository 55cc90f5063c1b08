/*
 * Checks a buffer that plays nothing but keeps time by the clock, so that a caller paced by a
 * sound buffer runs at the right speed without a device. Its positions are milliseconds, and an
 * add is judged by its size alone.
 */
#include <gtest/gtest.h>

#include "qx_theora/av/av_sound_buffer_empty.h"
#include "tests/support/manual_clock.h"

namespace {

TEST(AvSoundBufferEmpty, TheClockRunsOnlyWhilePlaying)
{
    xTest::eManualClock clock;
    av::SoundBufferEmpty empty(44100, 2);
    EXPECT_EQ(empty.rate(), 1000u);
    empty.play();
    clock.AdvanceMs(500);
    EXPECT_EQ(empty.played(), 500);
    empty.stop();
    clock.AdvanceMs(300);
    EXPECT_EQ(empty.played(), 500);
    EXPECT_FALSE(empty.isPlaying());
    empty.play();
    clock.AdvanceMs(250);
    EXPECT_EQ(empty.played(), 750);
    // Setting the position does not stop the clock, which counts on from 100.
    empty.setPosition(100);
    EXPECT_EQ(empty.played(), 100);
    EXPECT_EQ(empty.written(), 100);
    clock.AdvanceMs(10);
    EXPECT_EQ(empty.played(), 110);
}

TEST(AvSoundBufferEmpty, SoundIsTakenAsFastAsItWouldBeHeard)
{
    xTest::eManualClock clock;
    av::SoundBufferEmpty empty(22050, 1);
    const uint32_t halfSecond = 22050;  // bytes of 16-bit mono
    // 22050 bytes are 11025 samples, 500 ms at 22050 Hz. The next add waits until those 500 ms
    // have been played.
    EXPECT_TRUE(empty.add(nullptr, halfSecond));
    EXPECT_EQ(empty.written(), 500);
    EXPECT_FALSE(empty.add(nullptr, halfSecond));
    empty.play();
    clock.AdvanceMs(499);
    EXPECT_FALSE(empty.add(nullptr, halfSecond));
    clock.AdvanceMs(1);
    EXPECT_TRUE(empty.add(nullptr, halfSecond));
    EXPECT_EQ(empty.written(), 1000);
    // Without sound to stand for, every add is taken and counts nothing.
    av::SoundBufferEmpty silent(0, 0);
    EXPECT_TRUE(silent.add(nullptr, 4096));
    EXPECT_TRUE(silent.add(nullptr, 4096));
    EXPECT_EQ(silent.written(), 0);
}

} // namespace
