// The demo's sound output: the program's start-up opens the output that is
// current (here the headless one, which counts what it is given) and keeps
// the sound on.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "audio/music_manager.h"
#include "audio/provider_output.h"
#include "base/set.h"
#include "demo_play_fixture.h"
#include "game/sound/sound_hit_sound.h"
#include "demo_road_fixture.h"
#include "tests/support/setting_guard.h"

namespace {

// The headless output current before the start-up runs, the silent one
// again after the test.
struct OutputInstalled {
    OutputInstalled() { xAudio::SetProvider(&output); }
    ~OutputInstalled() { xAudio::SetProvider(nullptr); }
    xAudio::eProviderOutput output;
    xTest::eSetting<bool> soundOn{"snd_disable", false};
};

class DemoSound : private OutputInstalled, public DemoRoad {
protected:
    using OutputInstalled::output;
};

TEST_F(DemoSound, TheStartUpOpensTheOutputAndTheSoundStaysOn)
{
    EXPECT_TRUE(output.Output().IsOpen());
    ASSERT_TRUE(ReachLevel()) << tree.Active();
    EXPECT_TRUE(output.Output().IsOpen());
    EXPECT_FALSE(static_cast<xSet::eSet<bool>*>(xSet::Search("snd_disable", &typeid(bool)))->Value());
}

}  // namespace

namespace {

// The level played through the application's quants, as the program's
// frames run it: the music and the sounds of the scene are quanted too.
class DemoSoundPlay : private OutputInstalled, public DemoPlay {
protected:
    using OutputInstalled::output;
    using eCall = xPlatform::eSoundOutput::eCall;

    // The calls recorded since the last look, each with the name of its
    // stream or the length of its voice's data while they still exist.
    struct Heard {
        int streamStarts = 0;
        std::map<uint32_t, int> voiceLengths;
    };
    void Listen(float seconds, Heard& heard)
    {
        const xPlatform::eSoundOutput& out = output.Output();
        for (int quant = 0; quant < int(seconds * 1000.0f) / kQuantMs; ++quant) {
            const size_t from = out.Calls().size();
            Play(float(kQuantMs) * 0.001f);
            for (size_t i = from; i < out.Calls().size(); ++i) {
                const eCall& call = out.Calls()[i];
                heard.streamStarts += call.op == eCall::streamStart ? 1 : 0;
                if (call.op == eCall::voiceStart && out.Voice(call.handle))
                    ++heard.voiceLengths[out.DataLength(out.Voice(call.handle)->data)];
            }
        }
    }
};

// The menu's music group plays its piece on the main music channel (and,
// as a game without a window is in the background, waits there
// suspended); the blows of the fight sound their cry where they land (the
// hit's tone is 0.15 s at 22,050 Hz).
TEST_F(DemoSoundPlay, TheMenuMusicAndTheHitsReachTheOutput)
{
    ASSERT_TRUE(ReachLevel()) << tree.Active();
    Heard menu;
    Listen(1.0f, menu);
    EXPECT_EQ(menu.streamStarts, 1);
    const xAudio::xMusic::eManager* music = xAudio::xMusic::eManager::Find();
    ASSERT_NE(music, nullptr);
    std::set<std::string> pieces;
    for (const xAudio::xMusic::eMusicSample& record : music->Records())
        if (record.channel && record.channel->tag == eTag("main_music"))
            pieces.insert(record.name.c_str());
    EXPECT_EQ(pieces, (std::set<std::string>{"/music/main_menu_music.mp3"}));

    Restart();
    const uint64_t blows = Game::Sound::HitSoundsPlayed();
    Heard fight;
    Listen(120.0f, fight);
    EXPECT_GT(Game::Sound::HitSoundsPlayed(), blows);
    EXPECT_GE(fight.voiceLengths[3307], 1) << "no hit's tone among " << fight.voiceLengths.size() << " lengths";
}

}  // namespace
