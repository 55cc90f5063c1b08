// The OpenAL provider's voices as the loopback device renders them: a tone
// heard where it was placed and at the loudness its distance gives, and
// play positions in bytes and seconds.
#include <gtest/gtest.h>

#include <string>

#include "io/buffer_stream.h"
#include "tests/audio/openal/encoded_tones.h"
#include "tests/audio/openal/loopback.h"

namespace {

using namespace xAudioTest;

class OpenALSamples : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device.opened) << device.provider.LastError(); }

    // A voice playing the image once, with the levels given.
    xAudio::eProvider::eSampleHandle Voice(const std::string& image, float left = 1, float right = 1)
    {
        xAudio::eProvider& p = device.provider;
        data = p.CreateSoundData();
        xIo::eBufferStream stream(image.data(), image.size());
        EXPECT_TRUE(p.LoadWav(data, stream));
        const xAudio::eProvider::eSampleHandle voice = p.AllocSample();
        p.SetSampleData(voice, data);
        p.SetSampleVolume(voice, left, right);
        return voice;
    }

    eLoopback device;
    xAudio::eProvider::eSoundData data = 0;
};

TEST_F(OpenALSamples, AToneIsHeardAtItsPitchOnBothSidesAlike)
{
    const auto voice = Voice(WaveTone({}));
    device.provider.StartSample(voice);
    const eMix mix = device.Render(kRate);
    EXPECT_NEAR(PeakBin(mix, 0, 400, 480), 440, 1);
    EXPECT_NEAR(PeakBin(mix, 1, 400, 480), 440, 1);
    EXPECT_GT(Rms(mix, 0), 0.05);
    EXPECT_NEAR(Decibels(Rms(mix, 0) / Rms(mix, 1)), 0, 0.1);
    EXPECT_EQ(device.provider.SoundDataLength(data), uint32_t(kRate));
}

TEST_F(OpenALSamples, AnAmbientVoiceIsPlacedByItsBalance)
{
    const auto voice = Voice(WaveTone({}), 1, 0);
    device.provider.StartSample(voice);
    const eMix mix = device.Render(kRate / 2);
    EXPECT_GE(Decibels(Rms(mix, 0) / std::max(Rms(mix, 1), 1e-9)), 20);
}

// The inverse clamped model at rolloff 1: four times the minimum distance
// is a quarter of the level, 12 dB.
TEST_F(OpenALSamples, AVoiceInTheWorldFallsOffWithDistance)
{
    xAudio::eProvider& p = device.provider;
    p.SetRolloffFactor(1);
    const Vec3 face(0, 1, 0), up(0, 0, 1);
    p.SetListenerOrientation(face, up);
    p.SetListenerPosition(Vec3(ZERO_VALUE));
    double level[2] = {};
    const float distances[2] = {2, 8};
    for (int i = 0; i < 2; ++i) {
        const auto voice = Voice(WaveTone({}));
        p.SetSampleDistances(voice, 2, 1000);
        p.SetSample3DPosition(voice, Vec3(0, distances[i], 0));
        p.StartSample(voice);
        const eMix mix = device.Render(kRate / 4);
        level[i] = Rms(mix, 0) + Rms(mix, 1);
        p.EndSample(voice);
        p.ReleaseSample(voice);
        p.FreeSoundData(data);
    }
    const double fall = Decibels(level[0] / level[1]);
    EXPECT_GE(fall, 11) << fall;
    EXPECT_LE(fall, 13) << fall;
}

TEST_F(OpenALSamples, PlayPositionsAreBytesAndSeconds)
{
    const auto voice = Voice(WaveTone({.seconds = 2}));
    xAudio::eProvider& p = device.provider;
    p.StartSample(voice);
    device.Render(kRate / 2);
    EXPECT_NEAR(double(p.SampleOffset(voice)), 44100.0, 2 * 1024.0);
    EXPECT_NEAR(p.SampleTime(voice), 0.5, 1024.0 / kRate);
    EXPECT_TRUE(p.IsSamplePlaying(voice));
    p.EndSample(voice);
    EXPECT_FALSE(p.IsSamplePlaying(voice));
}

// A restart of the device gives the data read before to the new one; a
// frequency of -1 is the device's own.
TEST_F(OpenALSamples, DataOutlivesARestart)
{
    xAudio::eProvider& p = device.provider;
    const auto voice = Voice(WaveTone({}));
    p.ReleaseSample(voice);
    p.Shutdown();
    EXPECT_STREQ(p.AdapterName(), "");
    EXPECT_EQ(p.AllocSample(), 0u);
    ASSERT_TRUE(p.Init(nullptr, nullptr, 16, -1));
    EXPECT_EQ(device.provider.Device().Frequency(), kRate);
    EXPECT_NE(std::string(p.AdapterName()).find("44100 Hz"), std::string::npos) << p.AdapterName();
    EXPECT_EQ(p.MaxSamples(), xAudio::eProviderOpenAL::kMaxSources);
    const auto again = p.AllocSample();
    p.SetSampleData(again, data);
    p.StartSample(again);
    const eMix mix = device.Render(kRate / 4);
    EXPECT_GT(Rms(mix, 0), 0.05);
    p.FreeSoundData(data);
    EXPECT_FALSE(p.IsSamplePlaying(again));
}

// Images that are no 8- or 16-bit PCM, or whose chunks run past their end,
// are refused; nothing is read beyond them.
TEST_F(OpenALSamples, ImagesOtherThanPcmAreRefused)
{
    xAudio::eProvider& p = device.provider;
    const std::string good = WaveTone({.seconds = 0.01});
    std::string cut = good.substr(0, good.size() - 10);
    std::string float32 = good;
    float32[20] = 3;  // the format tag: IEEE float
    std::string wide = good;
    wide[22] = 6;  // six channels
    for (const std::string& image : {cut, float32, wide, std::string("RIFF"), std::string()}) {
        data = p.CreateSoundData();
        xIo::eBufferStream stream(image.data(), image.size());
        EXPECT_FALSE(p.LoadWav(data, stream));
        EXPECT_EQ(p.SoundDataLength(data), 0u);
        p.FreeSoundData(data);
    }
}

}  // namespace
