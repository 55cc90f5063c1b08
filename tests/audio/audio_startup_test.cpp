// The audio's start and stop with the shell's modules: the current provider
// opened and the managers told, or the sound switched off when it cannot
// play; at the end the managers told first, then the provider closed.
#include <gtest/gtest.h>

#include <vector>

#include "audio/audio_startup.h"
#include "audio/provider_output.h"
#include "base/event.h"
#include "base/set.h"
#include "support/setting_guard.h"

namespace {

constexpr uint32_t kStarted = 10016;
constexpr uint32_t kStopping = 10017;

// The audio events in the order heard, with the output's state then.
struct AudioEvents : eEventable {
    explicit AudioEvents(xAudio::eProviderOutput* output) : output(output)
    {
        SetHandler(kStarted);
        SetHandler(kStopping);
    }
    ~AudioEvents() override { RemoveHandlers(); }
    void HandleEvent(eEvent& event) override
    {
        heard.push_back(uint32_t(event));
        openWhenHeard.push_back(output != nullptr && output->Output().IsOpen());
    }
    xAudio::eProviderOutput* output;
    std::vector<uint32_t> heard;
    std::vector<bool> openWhenHeard;
};

bool SoundDisabled() { return static_cast<xSet::eSet<bool>*>(xSet::Search("snd_disable", &typeid(bool)))->Value(); }

TEST(AudioStartup, TheOutputOpensBeforeTheManagersHearAndClosesAfter)
{
    const xTest::eSetting<bool> soundOn("snd_disable", false);
    xAudio::eProviderOutput output;
    xAudio::SetProvider(&output);
    AudioEvents events(&output);
    xAudio::StartAudio();
    EXPECT_TRUE(output.Output().IsOpen());
    EXPECT_FALSE(SoundDisabled());
    xAudio::StopAudio();
    EXPECT_FALSE(output.Output().IsOpen());
    EXPECT_EQ(events.heard, (std::vector<uint32_t>{kStarted, kStopping}));
    EXPECT_EQ(events.openWhenHeard, (std::vector<bool>{true, true}));
    xAudio::SetProvider(nullptr);
}

TEST(AudioStartup, OnTheSilentProviderTheSoundIsOffAndTheManagersStillHear)
{
    const xTest::eSetting<bool> soundOn("snd_disable", false);
    xAudio::SetProvider(nullptr);
    AudioEvents events(nullptr);
    xAudio::StartAudio();
    EXPECT_TRUE(SoundDisabled());
    xAudio::StopAudio();
    EXPECT_EQ(events.heard, (std::vector<uint32_t>{kStarted, kStopping}));
}

}  // namespace
