// The OpenAL provider's streams on the loopback device: file streams read
// through the repository and refilled between renders, fed streams of two
// buffers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/name.h"
#include "io/repository.h"
#include "tests/audio/openal/encoded_tones.h"
#include "tests/audio/openal/loopback.h"
#include "tests/support/repository_fixture.h"

namespace {

using namespace xAudioTest;

// The longest run of frames whose left sample is (almost) silent, from the
// frame given on.
size_t LongestSilence(const eMix& mix, size_t from)
{
    size_t longest = 0, run = 0;
    for (size_t f = from; f < mix.size() / 2; ++f) {
        run = std::fabs(mix[f * 2]) < 1e-4f ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

std::vector<std::string> asked;
void Asked(const xIo::eName<xIo::eResourceNameTag>& name) { asked.push_back(name); }

class OpenALStreams : public RepositoryTest {
protected:
    OpenALStreams()
    {
        Write("d/music/loop.ogg", OggTone({.seconds = 1}));
        Write("d/music/tune.mp3", Mp3Tone({.seconds = 1}));
        Write("d/music/plain.wav", WaveTone({.seconds = 1}));
        Write("d/sound/a.wav", WaveTone({.seconds = 0.5}));
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    }
    void SetUp() override { ASSERT_TRUE(device.opened) << device.provider.LastError(); }

    eLoopback device;
};

TEST_F(OpenALStreams, ALoopingOggHasNoGapAndResumesWhereItPaused)
{
    xAudio::eProvider& p = device.provider;
    const auto stream = p.OpenStream("/music/loop.ogg");
    p.SetStreamLoop(stream, true);
    p.StartStream(stream);
    // Two seconds and a half over a file of one: the loop is seamless.
    const eMix mix = device.Render(kRate * 5 / 2);
    EXPECT_LE(LongestSilence(mix, 2048), 2u);
    EXPECT_NEAR(PeakBin(mix, 0, 400, 480), 440, 1);
    EXPECT_TRUE(p.IsStreamPlaying(stream));

    p.PauseStream(stream, true);
    const float pausedAt = p.StreamTime(stream);
    const eMix paused = device.Render(kRate / 4);
    EXPECT_EQ(Rms(paused, 0), 0);
    EXPECT_FLOAT_EQ(p.StreamTime(stream), pausedAt);
    EXPECT_FALSE(p.IsStreamPlaying(stream));
    p.PauseStream(stream, false);
    const eMix resumed = device.Render(kRate / 4);
    EXPECT_GT(Rms(resumed, 0), 0.05);
    EXPECT_NEAR(p.StreamTime(stream), pausedAt + 0.25f, 0.05f);
    EXPECT_TRUE(p.IsStreamPlaying(stream));
    p.CloseStream(stream);
}

// MP3 and WAV play once to their end; the offset is in file bytes and a
// rewind plays from the start again.
TEST_F(OpenALStreams, FileStreamsPlayToTheirEnd)
{
    xAudio::eProvider& p = device.provider;
    for (const char* name : {"/music/tune.mp3", "/music/plain.wav"}) {
        const auto stream = p.OpenStream(name);
        p.StartStream(stream);
        const eMix mix = device.Render(kRate / 2);
        EXPECT_GT(Rms(mix, 0), 0.05) << name;
        EXPECT_NEAR(PeakBin(mix, 0, 400, 480), 440, 1) << name;
        EXPECT_GT(p.StreamOffset(stream), 0) << name;
        device.Render(kRate);
        EXPECT_FALSE(p.IsStreamPlaying(stream)) << name;
        p.SetStreamOffset(stream, 0);
        EXPECT_TRUE(p.IsStreamPlaying(stream)) << name;
        EXPECT_LT(p.StreamOffset(stream), 8192) << name;
        p.CloseStream(stream);
    }
}

// A name with capitals and back-slashes reaches the repository lower-cased
// with forward slashes; a file that cannot play gives an inert record.
TEST_F(OpenALStreams, NamesAreLowerCasedAndMissingFilesInert)
{
    EXPECT_EQ(xAudio::StreamResourceName("Sound\\A.WAV"), "sound/a.wav");
    xAudio::eProvider& p = device.provider;
    asked.clear();
    xIo::xRepository::PushGetStreamCallback(&Asked);
    const auto stream = p.OpenStream("\\Sound\\A.WAV");
    xIo::xRepository::PopGetStreamCallback(&Asked);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), "/sound/a.wav");
    p.StartStream(stream);
    EXPECT_TRUE(p.IsStreamPlaying(stream));
    p.CloseStream(stream);

    for (const char* name : {"/music/none.ogg", "/music/notes.txt", ""}) {
        const auto inert = p.OpenStream(name);
        EXPECT_NE(inert, 0u) << name;
        p.StartStream(inert);
        p.SetStreamVolume(inert, 1, 1);
        EXPECT_FALSE(p.IsStreamPlaying(inert)) << name;
        EXPECT_EQ(p.StreamOffset(inert), 0) << name;
        EXPECT_EQ(p.StreamTime(inert), 0) << name;
        p.CloseStream(inert);
    }
}

// A fed stream takes nothing before a buffer was chosen, then fills its two
// buffers in turn, the first one first; its offset is 0 and it does not
// loop.
TEST_F(OpenALStreams, AFedMp3AlternatesItsBuffers)
{
    xAudio::eProvider& p = device.provider;
    const std::string mp3 = Mp3Tone({.seconds = 2});
    constexpr int kBuffer = 8192;
    const auto stream = p.OpenBufferedStream(mp3.data(), 1024, kBuffer, ".mp3");
    ASSERT_NE(stream, 0u);
    EXPECT_EQ(p.FeedStream(stream, mp3.data(), kBuffer), 0);
    size_t fed = 0;
    const auto feed = [&] {
        const int n = int(std::min<size_t>(kBuffer, mp3.size() - fed));
        const int taken = p.FeedStream(stream, mp3.data() + fed, n);
        fed += size_t(taken);
        return taken;
    };
    ASSERT_TRUE(p.StreamBufferReady(stream));
    EXPECT_EQ(feed(), kBuffer);
    ASSERT_TRUE(p.StreamBufferReady(stream));
    EXPECT_EQ(feed(), kBuffer);
    p.StartStream(stream);
    // Both are queued: none is ready until one has played out.
    EXPECT_FALSE(p.StreamBufferReady(stream));
    p.SetStreamLoop(stream, true);
    p.SetStreamOffset(stream, 4000);
    EXPECT_EQ(p.StreamOffset(stream), 0);
    eMix heard;
    int rounds = 0;
    while (fed < mp3.size() && rounds < 400) {
        const eMix block = device.Render(1024);
        heard.insert(heard.end(), block.begin(), block.end());
        if (p.StreamBufferReady(stream))
            feed();
        ++rounds;
    }
    EXPECT_EQ(fed, mp3.size());
    EXPECT_GT(Rms(heard, 0), 0.05);
    EXPECT_NEAR(PeakBin(heard, 0, 400, 480), 440, 1);
    EXPECT_GT(p.StreamTime(stream), 0.5f);
    p.CloseStream(stream);
}

}  // namespace
