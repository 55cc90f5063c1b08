// The options group "audio": its values as the options file and the options
// screens reach them, and the restart its update runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_options.h"
#include "audio/audio_startup.h"
#include "audio/provider_output.h"
#include "audio/sound_buffer.h"
#include "audio/sound_max_buffers.h"
#include "base/event.h"
#include "loombase/options.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "support/setting_guard.h"

namespace {

using xAudio::eVolumeList;

std::string Stored(const eOptions& options)
{
    return xTest::Written([&](xIo::xSdl::eWriter& w) { xRix::xService::Store(&options, w); });
}

void LoadText(eOptions& options, const std::string& text)
{
    xTest::eTextReader r(text);
    xRix::xService::Load(&options, r.reader);
}

// The options' values put back as they were when the case ends.
class AudioOptions : public ::testing::Test {
protected:
    ~AudioOptions() override
    {
        xAudio::SpeakerFreq().speaker.clear();
        xAudio::SpeakerFreq().frequency = 44100;
        LoadText(options, "{audio {max_buffers \"32\"}}");
    }
    template <class T>
    bool Set(const char* path, const T& value)
    {
        xRix::eValue boxed;
        xRix::Pack(value, &boxed);
        return xRix::xService::Set(&options, path, boxed, &typeid(T));
    }
    eOptions options;
};

// The voices an audio start reserves for each max_buffers name, on a device
// of the given size (0: it does not tell).
TEST_F(AudioOptions, MaxBuffersReservesItsNamedVoices)
{
    const struct {
        const char* name;
        int maxSamples;
        int reserved;
    } cases[] = {
        {"20", 0, 17},
        {"20", 64, 17},
        {"32", 10, 6},
        {"8", 0, 8},
        {"twenty", 0, 0},  // an unknown name reads as -1
    };
    for (const auto& c : cases) {
        LoadText(options, std::string("{audio {max_buffers \"") + c.name + "\"}}");
        xAudio::eProviderOutput provider;
        provider.Init(nullptr, nullptr, 16, 44100);
        provider.Output().SetMaxVoices(c.maxSamples);
        xAudio::SetProvider(&provider);
        xAudio::xSound::eBuffer::maxBuffers = xAudio::xSound::MaxBuffersOption();
        xAudio::xSound::FillVoicePool();
        EXPECT_EQ(xAudio::xSound::eBuffer::maxBuffers, c.reserved) << c.name << " " << c.maxSamples;
        xAudio::xSound::ReleaseVoicePool();
        xAudio::SetProvider(nullptr);
    }
    // Chosen by position among the names, stored by name.
    ASSERT_TRUE(Set("audio/max_buffers", 2));
    EXPECT_EQ(xAudio::xSound::MaxBuffersOption(), 17);
    EXPECT_NE(Stored(options).find("{max_buffers \"20\"}"), std::string::npos);
}

TEST_F(AudioOptions, FrequencyGoesByName)
{
    const struct {
        const char* text;
        int frequency;
    } cases[] = {{"22_KHZ", 22050}, {"11_khz", 11025}, {"44_Khz", 44100}, {"48_khz", -1}};
    for (const auto& c : cases) {
        LoadText(options, std::string("{audio {frequency \"") + c.text + "\"}}");
        EXPECT_EQ(xAudio::SpeakerFreq().frequency, c.frequency) << c.text;
    }
    // A value the table does not name is stored as an empty name, which
    // loads back as -1.
    xAudio::SpeakerFreq().frequency = 48000;
    const std::string stored = Stored(options);
    EXPECT_NE(stored.find("{frequency \"\"}"), std::string::npos) << stored;
    LoadText(options, stored);
    EXPECT_EQ(xAudio::SpeakerFreq().frequency, -1);
}

// Speaker, frequency and both volume lists come back from the file as
// they went.
TEST_F(AudioOptions, TheOptionsFileRoundTrips)
{
    LoadText(options,
             "{audio {speaker headphones} {frequency \"22_khz\"} {music {trip_battle 0.25} {trip_calm 1}}"
             " {sound {trip_voices 0.75}}}");
    const std::string stored = Stored(options);
    xAudio::SpeakerFreq().speaker.clear();
    xAudio::SpeakerFreq().frequency = 44100;
    xAudio::Volumes().music.Set("trip_battle", 0.9f);
    xAudio::Volumes().sound.Set("trip_voices", 0.1f);
    LoadText(options, stored);
    EXPECT_EQ(xAudio::SpeakerFreq().speaker, "headphones");
    EXPECT_EQ(xAudio::SpeakerFreq().frequency, 22050);
    ASSERT_NE(xAudio::Volumes().music.Find("trip_battle"), nullptr);
    EXPECT_EQ(xAudio::Volumes().music.Find("trip_battle")->second, 0.25f);
    EXPECT_EQ(xAudio::Volumes().music.Find("trip_calm")->second, 1.f);
    EXPECT_EQ(xAudio::Volumes().sound.Find("trip_voices")->second, 0.75f);
    EXPECT_EQ(xAudio::Volumes().sound.Find("trip_battle"), nullptr);
    EXPECT_EQ(Stored(options), stored);
}

// Tags are taken in lower case: the second item sets the same pair.
TEST_F(AudioOptions, ATagInOtherCaseSetsTheSamePair)
{
    LoadText(options, "{audio {sound {CaseFX 0.2} {casefx 0.6}}}");
    size_t pairs = 0;
    for (const eVolumeList::ePair& pair : xAudio::Volumes().sound.Pairs())
        if (pair.first.str() == "casefx") {
            ++pairs;
            EXPECT_EQ(pair.second, 0.6f);
        }
    EXPECT_EQ(pairs, 1u);
}

// The speaker choices are the provider's layouts, each once; the frequency
// choices the three names.
TEST_F(AudioOptions, ChoicesComeFromTheProviderAndTheTable)
{
    struct eTwice : xAudio::eProviderOutput {
        void EnumSpeakerTypes(strings& layouts) override { layouts.insert(layouts.end(), {"wide", "near", "wide"}); }
    } provider;
    xAudio::SetProvider(&provider);
    xRix::eValue speaker, frequency;
    ASSERT_TRUE(xRix::xService::Get(&options, "audio/speaker", &speaker, nullptr));
    ASSERT_TRUE(xRix::xService::Get(&options, "audio/frequency", &frequency, nullptr));
    EXPECT_EQ(speaker.info.Extract(xRix::eItemsDefault).items, (strings{"wide", "near"}));
    EXPECT_EQ(frequency.info.Extract(xRix::eItemsDefault).items, (strings{"11_khz", "22_khz", "44_khz"}));
    xAudio::SetProvider(nullptr);
}

// The channel volumes the user changed reach the managers as event 10020
// with the pair; the first apply orders the list as the manager's channels
// and drops tags it does not have.
TEST_F(AudioOptions, VolumesMatchTheManagersChannels)
{
    eVolumeList list;
    list.Set("Gone", 0.3f);
    list.Set("second", 0.8f);
    std::vector<std::pair<std::string, float>> applied;
    const auto record = [&](const eTag& tag, float volume) { applied.emplace_back(tag.str(), volume); };
    list.Apply({{eTag("first"), 0.5f}, {eTag("second"), 0.5f}}, record);
    EXPECT_EQ(applied, (std::vector<std::pair<std::string, float>>{{"first", 0.5f}, {"second", 0.8f}}));
    EXPECT_TRUE(list.Matched());
    EXPECT_EQ(list.Find("gone"), nullptr);
    // Matched once: a later apply sends the list as it is.
    applied.clear();
    list.Apply({{eTag("third"), 0.1f}}, record);
    EXPECT_EQ(applied.size(), 2u);

    struct eHeard : eEventable {
        eHeard() { SetHandler(10020); }
        ~eHeard() override { RemoveHandlers(); }
        void HandleEvent(eEvent& event) override
        {
            const auto* changed = static_cast<const xAudio::eVolumeChanged*>(event.Data());
            heard.emplace_back(changed->tag.str(), changed->volume);
        }
        std::vector<std::pair<std::string, float>> heard;
    } heard;
    LoadText(options, "{audio {music {heard_theme 0.5}}}");
    EXPECT_TRUE(heard.heard.empty());  // a load sends nothing
    ASSERT_TRUE(Set("audio/music/heard_theme", 0.25f));
    ASSERT_TRUE(Set("audio/music/heard_theme", 0.25f));  // no change, no event
    EXPECT_EQ(heard.heard, (std::vector<std::pair<std::string, float>>{{"heard_theme", 0.25f}}));
}

// The group's update restarts the audio: the managers hear the stop, the
// provider closes and opens again with the options, then the start.
TEST_F(AudioOptions, TheGroupsUpdateRestartsTheAudio)
{
    const xTest::eSetting<bool> soundOn("snd_disable", false);
    std::vector<std::string> order;
    struct eLogged : xAudio::eProviderOutput {
        explicit eLogged(std::vector<std::string>* order) : order(order) {}
        bool Init(void* reserved, const char* speakers, int bits, int frequency) override
        {
            order->push_back("Init " + std::string(speakers ? speakers : "null") + " " + std::to_string(bits) + " " +
                             std::to_string(frequency));
            return eProviderOutput::Init(reserved, speakers, bits, frequency);
        }
        void Shutdown() override
        {
            order->push_back("Shutdown");
            eProviderOutput::Shutdown();
        }
        std::vector<std::string>* order;
    } provider(&order);
    struct eHeard : eEventable {
        explicit eHeard(std::vector<std::string>* order) : order(order)
        {
            SetHandler(10016);
            SetHandler(10017);
        }
        ~eHeard() override { RemoveHandlers(); }
        void HandleEvent(eEvent& event) override { order->push_back(std::to_string(uint32_t(event))); }
        std::vector<std::string>* order;
    } heard(&order);
    xAudio::SetProvider(&provider);
    LoadText(options, "{audio {speaker stereo} {frequency \"11_khz\"}}");
    for (eOptions::eGroup& group : eIntrusiveRegistrator<eOptions::eGroup>::Instances())
        if (std::string(group.Name()) == "audio")
            group.Update();
    xAudio::SetProvider(nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"10017", "Shutdown", "Init stereo 16 11025", "10016"}));
}

// A provider that does not open is named in the log with its own error;
// the managers still hear the start, and the sound is off.
TEST_F(AudioOptions, AFailingProviderIsLoggedAndTheStartStillSent)
{
    const xTest::eSetting<bool> soundOn("snd_disable", false);
    struct eFailing : xAudio::eProviderOutput {
        bool Init(void*, const char*, int, int) override { return false; }
        const char* LastError() override { return "no device here"; }
    } provider;
    struct eHeard : eEventable {
        eHeard() { SetHandler(10016); }
        ~eHeard() override { RemoveHandlers(); }
        void HandleEvent(eEvent&) override { ++starts; }
        int starts = 0;
    } heard;
    xAudio::SetProvider(&provider);
    xTest::eConsoleCapture capture;
    xAudio::StartAudio();
    xAudio::SetProvider(nullptr);
    EXPECT_EQ(heard.starts, 1);
    EXPECT_NE(capture.Text().find("Unable to init audio provider library : no device here"), std::string::npos)
        << capture.Text();
    EXPECT_TRUE(static_cast<xSet::eSet<bool>*>(xSet::Search("snd_disable", &typeid(bool)))->Value());
}

}  // namespace
