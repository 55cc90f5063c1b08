/*
 * Checks the provider that is current by default, the swap to another one and back, and the sound
 * output that validates wave images and logs what its voices are told to do. The tests read
 * results back as handles, frame counts, adapter names and the recorded calls. The current
 * provider and the snd_disable setting outlive a single test, so the tests that touch them set
 * them again before they end.
 */
#include <gtest/gtest.h>

#include <string>

#include "audio/provider_dummy.h"
#include "audio/provider_output.h"
#include "base/set.h"
#include "io/buffer_stream.h"
#include "tests/audio/wave_bytes.h"

namespace {

using namespace xAudioTest;
using xPlatform::eSoundOutput;

// At namespace scope because the notice lambdas capture nothing.
int disableNotices = 0;

TEST(Provider, SilentProviderIsCurrentAndRaisesSndDisable)
{
    // The search is given the type bool, and the static_cast relies on that match.
    auto* disable = static_cast<xSet::eSet<bool>*>(xSet::Search("snd_disable", &typeid(bool)));
    ASSERT_NE(disable, nullptr);
    *disable = false;
    disable->NotifyAdd([] { ++disableNotices; });
    // Cleared once the callback is in place, so the count covers just what the two Init calls do.
    disableNotices = 0;

    xAudio::eProvider& p = xAudio::Provider();
    ASSERT_NE(dynamic_cast<xAudio::eProviderDummy*>(&p), nullptr);
    EXPECT_STREQ(p.AdapterName(), "dummy");
    EXPECT_STREQ(p.LastError(), "");
    EXPECT_TRUE(p.Init(nullptr, nullptr, 16, 44100));
    // Init itself turns the setting from false to true, which gives the one notice; the second
    // Init finds it true already and adds none.
    EXPECT_TRUE(bool(*disable));
    EXPECT_TRUE(p.Init(nullptr, nullptr, 16, 44100));
    EXPECT_EQ(disableNotices, 1);  // told once, when it changed
    // Zero is the handle for nothing, so callers get no voice, data or stream.
    EXPECT_EQ(p.AllocSample(), 0u);
    EXPECT_EQ(p.CreateSoundData(), 0u);
    EXPECT_EQ(p.OpenStream("/music/a.ogg"), 0u);
    EXPECT_EQ(p.MaxSamples(), 0);
    strings layouts;
    p.EnumSpeakerTypes(layouts);
    EXPECT_TRUE(layouts.empty());

    disable->NotifyRemove([] { ++disableNotices; });
    *disable = false;
}

TEST(Provider, SetProviderNullBringsTheSilentOneBack)
{
    xAudio::eProviderOutput output;
    xAudio::SetProvider(&output);
    EXPECT_EQ(&xAudio::Provider(), &output);
    // The output names no adapter until its device is open.
    EXPECT_EQ(output.AdapterName(), nullptr);
    EXPECT_TRUE(output.Init(nullptr, nullptr, 16, 22050));
    EXPECT_STREQ(output.AdapterName(), "headless system, 16 bits, 22050 Hz");
    // The provider is held by address, so it has to be replaced before the local output is
    // destroyed.
    xAudio::SetProvider(nullptr);
    EXPECT_STREQ(xAudio::Provider().AdapterName(), "dummy");
}

TEST(SoundOutput, WaveImagesAreCheckedBeforeTheyAreKept)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool understood;
        // Counted in frames, not bytes: 12 bytes of stereo 8-bit data give 12 / 2 = 6, and 4 bytes
        // of mono 16-bit data give 4 / 2 = 2.
        uint32_t length;
    };
    const std::string fmt16 = Chunk("fmt ", Format(1, 1, 16));
    // The largest chunk size guards the bounds check against wrapping: in 32 bits 0xffffffff + 8
    // is 7, which would pass for a position inside the image.
    const Case cases[] = {
        {"mono 16-bit", Wave(10), true, 10},
        {"stereo 8-bit", Riff(Chunk("fmt ", Format(1, 2, 8)) + Chunk("data", std::string(12, 'x'))), true, 6},
        {"an odd chunk before the data is padded",
         Riff(fmt16 + Chunk("LIST", std::string(3, 'l')) + Chunk("data", std::string(4, 'x'))), true, 2},
        {"empty", "", false, 0},
        {"not RIFF", "RIFX" + Wave(2).substr(4), false, 0},
        {"no data chunk", Riff(fmt16), false, 0},
        {"data before the format", Riff(Chunk("data", "xxxx") + fmt16), false, 0},
        {"not PCM", Riff(Chunk("fmt ", Format(2, 1, 16)) + Chunk("data", "xxxx")), false, 0},
        {"zero bits", Riff(Chunk("fmt ", Format(1, 1, 0)) + Chunk("data", "xxxx")), false, 0},
        {"short format", Riff(Chunk("fmt ", "abcd") + Chunk("data", "xxxx")), false, 0},
        // The data chunk claims more bytes than the image holds.
        {"data past the end", Wave(10).substr(0, 40), false, 0},
        {"chunk size near 4 GB", Riff(fmt16 + "data\xff\xff\xff\xff" + "xx"), false, 0},
    };
    eSoundOutput output;
    ASSERT_TRUE(output.Open(nullptr, 16, 44100));
    for (const Case& c : cases) {
        // A new handle for each image, so a length cannot be left over from the case before.
        const eSoundOutput::eHandle data = output.CreateData();
        EXPECT_EQ(output.LoadWave(data, c.bytes.data(), c.bytes.size()), c.understood) << c.what;
        EXPECT_EQ(output.DataLength(data), c.length) << c.what;
    }
}

TEST(SoundOutput, VoicesRecordTheirChangesAndStopAtTheLimit)
{
    eSoundOutput output;
    EXPECT_EQ(output.AllocVoice(), 0u);  // no device yet
    output.Open("stereo", 16, 44100);
    output.SetMaxVoices(2);
    const eSoundOutput::eHandle a = output.AllocVoice();
    const eSoundOutput::eHandle b = output.AllocVoice();
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, a);
    EXPECT_EQ(output.AllocVoice(), 0u);
    output.StartVoice(a);
    output.SetVoiceVolume(a, 0.5f, 0.25f);
    output.SetVoiceLoop(b, true);
    output.EndVoice(a);
    output.StartVoice(12345);  // not a voice of this output: nothing
    using eCall = eSoundOutput::eCall;
    // The log holds just these four, in the order made: allocating a voice leaves no entry, nor
    // does starting the unknown handle.
    const std::vector<eCall> expected = {
        {eCall::voiceStart, a}, {eCall::voiceVolume, a, 0.5f, 0.25f}, {eCall::voiceLoop, b, 1}, {eCall::voiceEnd, a}};
    EXPECT_EQ(output.Calls(), expected);
    EXPECT_FALSE(output.VoicePlaying(a));
    // Giving one voice back brings the count under the limit of 2, so the next request succeeds.
    output.ReleaseVoice(a);
    EXPECT_NE(output.AllocVoice(), 0u);
    output.Close();
    EXPECT_EQ(output.VoiceCount(), 0u);
    EXPECT_EQ(output.AdapterName(), "");
}

TEST(ProviderOutput, LoadWavReadsTheWholeStream)
{
    xAudio::eProviderOutput provider;
    provider.Init(nullptr, nullptr, 16, 44100);
    const std::string image = Wave(7);
    xIo::eMemoryStream stream;
    stream.Write(image.data(), int(image.size()));
    // Reset has to come between writing and loading, so that LoadWav starts at the first byte of
    // the image.
    stream.Reset();
    const xAudio::eProvider::eSoundData data = provider.CreateSoundData();
    EXPECT_TRUE(provider.LoadWav(data, stream));
    EXPECT_EQ(provider.SoundDataLength(data), 7u);
}

}  // namespace
