/*
 * Checks the ring buffer by mixing it through a loopback sound device, where time passes only as
 * frames are rendered. The fixture opens the device, makes the manager over it and takes one
 * stereo buffer from the manager; teardown gives the buffer back before the manager goes. Tests
 * queue blocks of one constant value, render, and compare the left channel and the running counts
 * of frames written and played. Without a loopback device the tests are skipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/sound_device.h"
#include "qx_theora/av/av_sound_buffer_device.h"
#include "qx_theora/av/av_sound_manager.h"
#include "tests/qx_theora/qx_test_application.h"
#include "tests/support/manual_clock.h"

namespace {

constexpr uint32_t rate = 22050;
constexpr uint32_t length = 6615;  // 0.3 s

// A stereo block of frames frames, every sample value.
std::vector<int16_t> block(uint32_t frames, int16_t value) { return std::vector<int16_t>(size_t(frames) * 2, value); }

bool add(av::SoundBuffer& buffer, const std::vector<int16_t>& pcm)
{
    // The buffer takes a size in bytes but counts in frames: 5000 stereo frames go in as 20000
    // bytes.
    return buffer.add(pcm.data(), uint32_t(pcm.size() * sizeof(int16_t)));
}

class AvSoundBufferDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!device.OpenLoopback(rate, 0))
            GTEST_SKIP() << "no loopback sound device: " << device.LastError();
        manager = av::createSoundManager(&device);
        buffer = manager->createBuffer(rate, length, 2);
        ASSERT_NE(buffer, nullptr);
    }
    void TearDown() override
    {
        // Teardown runs even after SetUp has skipped, and then there is no manager to release.
        if (manager != nullptr) {
            manager->releaseBuffer(buffer);
            av::releaseSoundManager();
        }
    }
    // The left channel of frames frames of the mix, rendered in steps of
    // 10 ms with the buffer looked at between them, as the worker does.
    std::vector<float> render(uint32_t frames)
    {
        std::vector<float> left;
        std::vector<float> mix;
        for (uint32_t done = 0; done < frames;) {
            // 22050 / 100 is cut to 220 frames, so render(400) mixes 220 and then 180.
            const uint32_t step = std::min(frames - done, rate / 100);
            mix.resize(size_t(step) * 2);
            device.Render(mix.data(), int(step));
            for (uint32_t i = 0; i < step; ++i)
                left.push_back(mix[size_t(i) * 2]);
            done += step;
            buffer->played();
        }
        return left;
    }

    qxTest::TestApplication application;
    xPlatform::eSoundDevice device;
    av::SoundManagerDevice* manager = nullptr;
    av::SoundBuffer* buffer = nullptr;
};

TEST_F(AvSoundBufferDevice, HoldsTheFramesAskedForAndFadesOverATwentyFifthOfTheRate)
{
    // Only the device class is asked for its lengths: 22050 / 25 = 882 frames of fade.
    auto* ring = static_cast<av::SoundBufferDevice*>(buffer);
    EXPECT_EQ(ring->length(), length);
    EXPECT_EQ(ring->fadeLength(), 882u);
    EXPECT_EQ(buffer->rate(), rate);
    EXPECT_EQ(buffer->played(), 0);
    EXPECT_EQ(buffer->written(), 0);
}

TEST_F(AvSoundBufferDevice, AnAddWaitsForRoomWithFramesToSpare)
{
    EXPECT_TRUE(add(*buffer, block(5000, 100)));
    // 5000 + 1000 + 1024 spare frames are more than the ring holds.
    EXPECT_FALSE(add(*buffer, block(1000, 100)));
    // A refused add takes nothing at all, so the caller can offer the same block again.
    EXPECT_EQ(buffer->written(), 5000);
    buffer->play();
    // With 400 frames played there is room up to 7015, nine short of the 7024 needed.
    render(400);
    EXPECT_EQ(buffer->played(), 400);
    EXPECT_FALSE(add(*buffer, block(1000, 100)));
    // 5000 + 1000 + 1024 <= 409 + 6615.
    render(9);
    // Both sides are now 7024, and equality is enough.
    EXPECT_TRUE(add(*buffer, block(1000, 100)));
    EXPECT_EQ(buffer->written(), 6000);
    // Half frames are refused and reported.
    EXPECT_FALSE(buffer->add(block(2, 1).data(), 6));
    // Six bytes are one and a half stereo frames of four bytes.
    EXPECT_EQ(application.reports.back().expression, "addSize%_sampleSize==0");
}

TEST_F(AvSoundBufferDevice, WhatWasWrittenPlaysThenAnUnderrunIsSilence)
{
    // 16384 is half of the 16-bit full scale of 32768, so it is heard as 0.5.
    ASSERT_TRUE(add(*buffer, block(2000, 16384)));
    buffer->play();
    const std::vector<float> left = render(3000);
    EXPECT_NEAR(left[10], 0.5f, 0.02f);
    EXPECT_NEAR(left[1990], 0.5f, 0.02f);
    EXPECT_NEAR(left[2100], 0.0f, 1e-4f);
    EXPECT_NEAR(left[2999], 0.0f, 1e-4f);
    // The clock goes on through the silence.
    EXPECT_EQ(buffer->played(), 3000);
    // Running dry does not stop the buffer; a later add can go on without another play.
    EXPECT_TRUE(buffer->isPlaying());
}

TEST_F(AvSoundBufferDevice, StopHoldsThePositionAndASetPositionEmptiesTheRing)
{
    ASSERT_TRUE(add(*buffer, block(4000, 16384)));
    buffer->play();
    render(1500);
    buffer->stop();
    EXPECT_FALSE(buffer->isPlaying());
    render(500);
    EXPECT_EQ(buffer->played(), 1500);
    buffer->play();
    // The 2500 frames not yet played were kept through the stop, so sound returns at frame 1500.
    const std::vector<float> resumed = render(100);
    EXPECT_NEAR(resumed[50], 0.5f, 0.02f);
    EXPECT_EQ(buffer->played(), 1600);

    // Positions are running totals, not offsets in the ring, so 44100 may exceed its 6615 frames.
    // Both counts move there, which leaves nothing queued.
    buffer->setPosition(44100);
    EXPECT_EQ(buffer->played(), 44100);
    EXPECT_EQ(buffer->written(), 44100);
    buffer->play();
    EXPECT_NEAR(render(200)[100], 0.0f, 1e-4f);
    EXPECT_EQ(buffer->played(), 44300);
}

TEST_F(AvSoundBufferDevice, AFadeOutEndsTheQueuedSoundAndTheNextSoundFadesIn)
{
    xTest::eManualClock clock;  // the fade's waits pass at once
    ASSERT_TRUE(add(*buffer, block(4000, 16384)));
    buffer->play();
    // The fade works on sound already queued: the written count falls from 4000 to 1102, and the
    // rest is dropped.
    buffer->fadeOutAndStop();
    EXPECT_FALSE(buffer->isPlaying());
    // 10 ms as they were, then the 882 faded frames.
    EXPECT_EQ(buffer->written(), 220 + 882);
    ASSERT_TRUE(add(*buffer, block(2000, 16384)));
    buffer->play();
    // Frames 0 to 219 are at full level, 220 to 1101 fade out, 1102 to 1983 fade in, and later
    // ones are full again. In the middle of a fade the gain is one half, so 0.5 is heard as 0.25.
    const std::vector<float> left = render(3000);
    EXPECT_NEAR(left[100], 0.5f, 0.02f);
    EXPECT_NEAR(left[220 + 441], 0.25f, 0.02f);
    EXPECT_NEAR(left[1102 + 2], 0.0f, 0.01f);
    EXPECT_NEAR(left[1102 + 441], 0.25f, 0.02f);
    EXPECT_NEAR(left[1102 + 900], 0.5f, 0.02f);
}

TEST_F(AvSoundBufferDevice, AFadeOutWithLittleQueuedStopsAtOnce)
{
    ASSERT_TRUE(add(*buffer, block(1000, 16384)));
    buffer->play();
    // Only 100 frames are left, too few for 220 plus 882, so they are dropped and the written
    // count falls back to 900.
    render(900);
    buffer->fadeOutAndStop();
    EXPECT_FALSE(buffer->isPlaying());
    EXPECT_EQ(buffer->written(), buffer->played());
    // A buffer that does not play has nothing to fade.
    buffer->fadeOutAndStop();
    EXPECT_EQ(buffer->played(), 900);
}

TEST_F(AvSoundBufferDevice, TheVolumeScalesWhatIsHeard)
{
    ASSERT_TRUE(add(*buffer, block(1000, 16384)));
    // 50 percent is -5.15 dB, a gain of 0.5527, so 0.5 is heard as about 0.276.
    buffer->setVolume(50);
    buffer->play();
    EXPECT_NEAR(render(200)[100], 0.5f * 0.5527f, 0.02f);
}

TEST(AvSoundManager, OneManagerAtATimeAndBuffersOfOneOrTwoChannels)
{
    qxTest::TestApplication application;
    xPlatform::eSoundDevice device;
    if (!device.OpenLoopback(rate, 0))
        GTEST_SKIP() << "no loopback sound device: " << device.LastError();
    av::SoundManagerDevice* manager = av::createSoundManager(&device);
    EXPECT_EQ(av::soundManager(), manager);
    // A second create reports the mistake but still hands back the manager that exists.
    EXPECT_EQ(av::createSoundManager(&device), manager);
    ASSERT_EQ(application.reports.size(), 1u);
    EXPECT_EQ(application.reports[0].expression, "manager==NULL");
    EXPECT_EQ(application.reports[0].message, "Already initialized");

    EXPECT_EQ(manager->createBuffer(rate, 6615, 3), nullptr);
    EXPECT_EQ(application.reports.back().expression, "channels>=1 && channels<=2");
    // A small buffer is reported yet made, unlike the one with three channels, which gives null.
    av::SoundBuffer* small = manager->createBuffer(8000, 2400, 1);
    EXPECT_NE(small, nullptr);
    EXPECT_EQ(application.reports.back().expression, "samplesInBuffer>5000");
    manager->releaseBuffer(small);

    av::releaseSoundManager();
    EXPECT_EQ(av::soundManager(), nullptr);
    // A second release only reports; there is nothing left to free.
    av::releaseSoundManager();
    EXPECT_EQ(application.reports.back().message, "Not initialized");
}

} // namespace
