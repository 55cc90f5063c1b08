// The ducking of the music channels: its table from the workbook, the ramps
// of Update, the volumes it applies and the music player driving it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/music_info.h"
#include "base/event.h"
#include "game/gamestates/gamestates_application.h"
#include "game/sound/sound_ducking.h"
#include "game/sound/sound_groups.h"
#include "game/sound/sound_vh_music.h"
#include "io/repository.h"
#include "loombase/quant.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/recording_music_front.h"
#include "tests/game/support/recording_sound_front.h"
#include "tests/game/support/workbook_text.h"
#include "tests/support/repository_fixture.h"

namespace {

using Game::Sound::SoundDucking;
using Rows = std::vector<std::vector<std::string>>;
using Strings = std::vector<std::string>;

// "message" ducks "main_music" to 0.3.
const Rows kMessageDucksMusic = {
    {"", "main_music", "message"}, {"main_music", "1", "0.3"}, {"message", "1", "1"}};

class SoundDuckingTest : public RepositoryTest {
protected:
    SoundDuckingTest() : savedDelta_(eQuantImpl::delta) { eQuantImpl::delta = 0.5f; }
    ~SoundDuckingTest() override
    {
        Game::Sound::SetDuckTimes(0.1f, 0.1f);
        for (size_t i = 0; i < Game::Sound::Groups().size(); ++i)
            Game::Sound::SetGroupFactor(i, 1.0f);
        eQuantImpl::delta = savedDelta_;
    }
    // The table's file alone in the repository; none for an empty text.
    void Mount(const std::string& xml)
    {
        xIo::xRepository::Clear();
        if (xml.empty())
            return;
        Write("res/GameData/Music/Ducking.xml", xml);
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
    }
    void Load(const Rows& rows)
    {
        Mount(gameTest::WorkbookText("ducking", rows));
        ducking.Load();
    }
    // The volumes set since the last call.
    Strings Volumes()
    {
        Strings volumes;
        for (const std::string& call : music.calls)
            if (call.rfind("volume ", 0) == 0)
                volumes.push_back(call);
        for (const std::string& call : sound.calls)
            if (call.rfind("volume ", 0) == 0)
                volumes.push_back("scene " + call);
        music.calls.clear();
        sound.calls.clear();
        return volumes;
    }

    gameSound::RecordingMusicFront music;
    gameSound::RecordingFront sound;
    ReportRecorder reports;
    SoundDucking ducking;

private:
    float savedDelta_;
};

TEST_F(SoundDuckingTest, TheTableIsReadFromTheHeaderAndItsRows)
{
    // A cell that is no number, or is missing, counts as 1; names are lower-cased.
    Load({{"", "Main_Music", "message", "sound"}, {"x", "1", "0.3", "zz"}, {"x", "0.5"}, {"x", "0.2", "0.4", "0.6"}});
    ASSERT_EQ(ducking.GetChannels().size(), 3u);
    EXPECT_EQ(ducking.GetChannels()[0].tag, eTag("main_music"));
    EXPECT_EQ(std::vector<float>(ducking.GetFactors().begin(), ducking.GetFactors().end()),
              (std::vector<float>{1, 0.3f, 1, 0.5f, 1, 1, 0.2f, 0.4f, 0.6f}));
    // The sound effects play for good; the music channels wait to be told.
    EXPECT_FALSE(ducking.GetChannels()[0].playing);
    EXPECT_TRUE(ducking.GetChannels()[2].playing);
    EXPECT_EQ(ducking.DuckFactor(0), 1.0f);
    EXPECT_EQ(ducking.DuckFactor(2), 0.6f);
    ducking.SetChannelPlaying(eTag("main_music"), true);
    EXPECT_EQ(ducking.DuckFactor(1), 0.5f);
    EXPECT_EQ(ducking.DuckFactor(2), 0.2f);
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(SoundDuckingTest, ATableThatDoesNotReadIsReportedAndLeavesItEmpty)
{
    struct Case {
        std::string file;   // empty: none
        std::string report;
    };
    const Case cases[] = {
        {"", "Cannot load \"/gameData/music/ducking.xml\" document."},
        {gameTest::WorkbookText("other", kMessageDucksMusic), "Cannot find sheet \"ducking\""},
        {"<Workbook", "Cannot load xml data"},
        // Three rows ask for two channels: the header names one.
        {gameTest::WorkbookText("ducking", {{"", "main_music"}, {"main_music", "1"}, {"x", "1"}}), "row #1"},
    };
    for (const Case& c : cases) {
        Load(kMessageDucksMusic);
        ASSERT_EQ(ducking.GetChannels().size(), 2u);
        Mount(c.file);
        reports.lines.clear();
        ducking.Load();
        EXPECT_TRUE(ducking.GetChannels().empty()) << c.report;
        EXPECT_TRUE(ducking.GetFactors().empty()) << c.report;
        ASSERT_EQ(reports.lines.size(), 1u) << c.report;
        EXPECT_NE(reports.lines[0].find(c.report), std::string::npos) << reports.lines[0];
    }
}

TEST_F(SoundDuckingTest, ASixthChannelIsReportedAndTheFirstFiveKept)
{
    // Six channels whose header names only six: nothing past it is read.
    Rows rows = {{"", "a", "b", "c", "d", "e", "f"}};
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        rows.push_back({name, "0.5", "0.5", "0.5", "0.5", "0.5", "0.5"});
    Load(rows);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("StackArray<5>: overflow 6"), std::string::npos) << reports.lines[0];
    ASSERT_EQ(ducking.GetChannels().size(), 5u);
    EXPECT_EQ(ducking.GetChannels()[4].tag, eTag("e"));
    EXPECT_EQ(ducking.GetFactors().size(), 25u);
}

TEST_F(SoundDuckingTest, TheSmallestFactorOfThePlayingChannelsWins)
{
    Load({{"", "main_music", "message", "log", "ambience"},
          {"main_music", "1", "0.5", "0.2", "1.5"},
          {"message", "1", "1", "1", "1"},
          {"log", "1", "1", "1", "1"},
          {"ambience", "1", "1", "1", "1"}});
    struct Case {
        std::vector<const char*> playing;
        float factor;
    };
    const Case cases[] = {
        {{}, 1.0f},
        {{"message"}, 0.5f},
        {{"message", "log"}, 0.2f},
        // A factor above 1 never raises the channel.
        {{"ambience"}, 1.0f},
        // A channel the table does not have changes nothing.
        {{"nowhere"}, 1.0f},
    };
    for (const Case& c : cases) {
        for (const char* name : {"message", "log", "ambience"})
            ducking.SetChannelPlaying(eTag(name), false);
        for (const char* name : c.playing)
            ducking.SetChannelPlaying(eTag(name), true);
        EXPECT_EQ(ducking.DuckFactor(0), c.factor) << c.playing.size();
    }
    EXPECT_EQ(ducking.DuckFactor(7), 1.0f);
}

TEST_F(SoundDuckingTest, AVoiceDucksTheMusicOverTheDownTimeAndItRisesOverTheUpTime)
{
    Load(kMessageDucksMusic);
    Game::Sound::SetDuckTimes(1.0f, 2.0f);
    ducking.Update(0.5f);
    EXPECT_EQ(Volumes(), Strings{});

    ducking.SetChannelPlaying(eTag("message"), true);
    // The new target is applied at once, then the ramp's first step.
    ducking.Update(0.5f);
    EXPECT_EQ(Volumes(), (Strings{"volume main_music 1", "volume main_music 0.65"}));
    ducking.Update(0.5f);
    ducking.Update(0.5f);
    EXPECT_EQ(Volumes(), (Strings{"volume main_music 0.3"}));
    EXPECT_FLOAT_EQ(ducking.GetChannels()[0].level, 0.3f);

    ducking.SetChannelPlaying(eTag("message"), false);
    for (int i = 0; i < 4; ++i)
        ducking.Update(0.5f);
    EXPECT_EQ(Volumes(), (Strings{"volume main_music 0.3", "volume main_music 0.475", "volume main_music 0.65",
                                  "volume main_music 0.825", "volume main_music 1"}));
    ducking.Update(0.5f);
    EXPECT_EQ(Volumes(), Strings{});
}

TEST_F(SoundDuckingTest, ReloadedVolumesAreAllAppliedAtTheNextUpdate)
{
    Load({{"", "main_music", "sound"}, {"main_music", "1", "0.5"}, {"sound", "1", "1"}});
    ducking.Update(0.5f);
    ducking.Update(0.5f);
    Volumes();
    ducking.ReloadVolumes();
    EXPECT_TRUE(ducking.ForceApply());
    // Without options the sound channels' base volumes are 0.5.
    for (const Game::Sound::Group& group : Game::Sound::Groups())
        EXPECT_EQ(group.factor, 0.5f) << group.tag.c_str();

    // Without a scene "sound" goes to the music manager.
    ducking.Update(0.5f);
    EXPECT_EQ(Volumes(), (Strings{"volume main_music 0.5", "volume sound 1"}));
    EXPECT_FALSE(ducking.ForceApply());
    ducking.Update(0.5f);
    EXPECT_EQ(Volumes(), Strings{});

    // In a scene with its sound extender the four channels take their base volume times it.
    sound.soundScene = true;
    ducking.ReloadVolumes();
    ducking.Update(0.5f);
    EXPECT_EQ(Volumes(), (Strings{"volume main_music 0.5", "scene volume sfx 0.5", "scene volume environment 0.5",
                                  "scene volume voice 0.5", "scene volume interface 0.5"}));
}

TEST_F(SoundDuckingTest, TheMusicPlayerDrivesTheDuckingEveryFrame)
{
    Load(kMessageDucksMusic);
    Game::Sound::VhMusic& player = *Game::Application::Instance().GetMusic();
    eQuantImpl::delta = 0.05f;
    player.Init(&ducking);
    EXPECT_EQ(ducking.GetChannels().size(), 2u);
    EXPECT_TRUE(ducking.ForceApply());

    Game::Sound::VhMusic::PlayMainTrack(Game::Sound::MusicTrack{eTag("/music/won_music"), 0.1f, 0.1f, eTag()});
    player.FindChannel(eTag("message"))->PlaySingle(Game::Sound::MusicTrack{eTag("/music/voice/#hi"), 0.1f, 0.1f, eTag()});
    Game::Sound::VhMusic::AdvanceSoundTime(0.05f);
    EXPECT_TRUE(ducking.GetChannels()[1].playing);
    // The first frame applies every volume and starts the ramp down.
    EXPECT_NE(Volumes(), Strings{});
    Game::Sound::VhMusic::AdvanceSoundTime(0.1f);
    EXPECT_FLOAT_EQ(ducking.GetChannels()[0].level, 0.3f);

    // 10020 applies every volume at the next frame, without a ramp.
    Volumes();
    eEvent(Game::Sound::VhMusic::kVolumesEvent).Send(&player);
    Game::Sound::VhMusic::AdvanceSoundTime(0.05f);
    const Strings volumes = Volumes();
    EXPECT_EQ(Strings(volumes.end() - 2, volumes.end()), (Strings{"volume main_music 0.3", "volume message 1"}));

    // The table read anew forgets what plays: the next frame tells it again
    // and the music goes down once more.
    ducking.Load();
    EXPECT_FALSE(ducking.GetChannels()[1].playing);
    Game::Sound::VhMusic::AdvanceSoundTime(0.05f);
    EXPECT_TRUE(ducking.GetChannels()[1].playing);
    Game::Sound::VhMusic::AdvanceSoundTime(0.1f);
    EXPECT_FLOAT_EQ(ducking.GetChannels()[0].level, 0.3f);

    music.channels.clear();
    player.Init(nullptr);
    player.ForgetCalls();
}

}  // namespace
