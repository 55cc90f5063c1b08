// The application's music player over a recording music manager: its
// channels, its events, the static operations and the frames of
// AdvanceSoundTime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/music_info.h"
#include "base/event.h"
#include "game/gamestates/gamestates_application.h"
#include "game/sound/sound_vh_music.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/recording_music_front.h"

namespace {

using Game::Sound::VhMusic;
using Strings = std::vector<std::string>;

// Counts the frame events it hears.
class FrameCounter : public eEventable {
public:
    // The handler is set for the frame event alone, so frames counts nothing else.
    FrameCounter() { SetHandler(VhMusic::kFrameEvent); }
    void HandleEvent(eEvent&) override { ++frames; }
    int frames = 0;
};

class VhMusicTest : public ::testing::Test {
protected:
    // The globals are saved before the body overwrites them. A fixed seed and a fixed quant make
    // every run the same.
    VhMusicTest() : savedRnd_(xRnd::std), savedDelta_(eQuantImpl::delta)
    {
        xRnd::std = xRnd::eRandomizer{12345, 0};
        eQuantImpl::delta = 0.05f;
        music.Init(nullptr);
        music.ForgetCalls();
        reports.lines.clear();
    }
    ~VhMusicTest() override
    {
        // The application's player goes on without channels.
        front.channels.clear();
        music.Init(nullptr);
        music.ForgetCalls();
        eQuantImpl::delta = savedDelta_;
        xRnd::std = savedRnd_;
    }
    Game::Sound::MusicChannel& Channel(const char* tag) { return *music.FindChannel(eTag(tag)); }
    // Sends the player the event that a piece of music has ended. The event carries only the
    // address of the local data, which therefore has to live until Send returns.
    void Ended(bool finished, int handle)
    {
        const xAudio::xMusic::eFinished data(finished, handle);
        eEvent(VhMusic::kMusicEndedEvent, &data).Send(&music);
    }
    static Game::Sound::MusicPlaylist Playlist(const char* song)
    {
        Game::Sound::MusicPlaylist list;
        list.songs.TryPushBack(eTag(song));
        return list;
    }

    gameSound::RecordingMusicFront front;
    ReportRecorder reports;
    VhMusic& music = *Game::Application::Instance().GetMusic();

private:
    xRnd::eRandomizer savedRnd_;
    float savedDelta_;
};

TEST_F(VhMusicTest, ItKeepsTheManagersChannelsInOrderAndAnUnknownNameFindsTheFirst)
{
    ASSERT_EQ(music.GetChannels().size(), 4u);
    EXPECT_EQ(music.GetChannels()[2].tag, eTag("message"));
    // A fresh channel stands at -1, before any of its songs.
    EXPECT_EQ(music.GetChannels()[3].playposi, -1);
    EXPECT_EQ(music.FindChannel(eTag("log")), &music.GetChannels()[3]);
    EXPECT_EQ(music.FindChannel(eTag("nowhere")), &music.GetChannels()[0]);
    // A fifth channel is reported and the first four kept.
    front.channels.push_back(eTag("extra"));
    music.Init(nullptr);
    EXPECT_EQ(music.GetChannels().size(), 4u);
    ASSERT_FALSE(reports.lines.empty());
    EXPECT_NE(reports.lines[0].find("StackArray<4>: overflow 5"), std::string::npos) << reports.lines[0];
}

TEST_F(VhMusicTest, ASingleTrackFadesThePlaylistOutAndThePlaylistResumesFromItsFirstSongAfterIt)
{
    VhMusic::PlayMainPlaylist(Playlist("/music/theme"));
    VhMusic::AdvanceSoundTime(0.05f);
    ASSERT_EQ(front.calls, Strings{"play /music/theme 0.1 -> 0"});
    // The same playlist again changes nothing.
    VhMusic::PlayMainPlaylist(Playlist("/music/theme"));
    // The track cannot start at once. The song first fades out over 0.1 s, which is two frames of
    // 0.05 s: after the first there are still two calls, and the second starts the track with its
    // own fade-in of 0.5.
    VhMusic::PlayMainTrack(Game::Sound::MusicTrack{eTag("/music/won_music"), 0.5f, 0.3f, eTag()});
    VhMusic::AdvanceSoundTime(0.05f);
    EXPECT_EQ(front.calls.size(), 2u);
    VhMusic::AdvanceSoundTime(0.05f);
    EXPECT_EQ(front.calls, (Strings{"play /music/theme 0.1 -> 0", "stop /music/theme.mp3 0.1",
                                    "play /music/won_music 0.5 -> 1"}));
    // An end without its flag changes nothing; with it the playlist follows.
    Ended(false, 1);
    EXPECT_TRUE(Channel("main_music").IsPlaying());
    Ended(true, 1);
    VhMusic::AdvanceSoundTime(0.1f);
    EXPECT_EQ(front.calls.back(), "play /music/theme 0.1 -> 2");
    // The repeated playlist is in this list although it changed nothing in the channel, because
    // the player notes the request itself.
    EXPECT_EQ(music.Calls(), (std::vector<string>{"PlayMainPlaylist 1", "PlayMainPlaylist 1",
                                                  "PlayMainTrack /music/won_music"}));
}

TEST_F(VhMusicTest, StopMusicStopsTheChannelsOfItsBits)
{
    struct Case {
        uint32_t mask;
        Strings stops;
        bool mainPlaylistSilent;
    };
    // Each bit has its own target: 1 the main channel's single track, 2 its playlist, 4 the
    // ambience, 8 the message and 16 the log. Mask 2 stops nothing audible, since the single track
    // is playing, but it empties the playlist. Mask 28 is 4 + 8 + 16 and stops those three in
    // channel order. The track fades with its own 0.3, the others with 0.1.
    const Case cases[] = {
        {1, {"stop /music/won_music.mp3 0.3"}, false},
        {2, {}, true},
        {4, {"stop wind.mp3 0.1"}, false},
        {8, {"stop /music/voice/hello.mp3 0.1"}, false},
        {16, {"stop /music/voice/log.mp3 0.1"}, false},
        {28, {"stop wind.mp3 0.1", "stop /music/voice/hello.mp3 0.1", "stop /music/voice/log.mp3 0.1"}, false},
    };
    for (const Case& c : cases) {
        // Every case starts from fresh channels, so nothing stopped or emptied by the mask before
        // it remains.
        music.Init(nullptr);
        VhMusic::PlayMainPlaylist(Playlist("/music/theme"));
        // The track is requested before any frame has run, so the first frame starts it and not
        // the theme.
        VhMusic::PlayMainTrack(Game::Sound::MusicTrack{eTag("/music/won_music"), 0.1f, 0.3f, eTag()});
        VhMusic::PlayAmbience("Wind");
        Channel("message").PlaySingle(Game::Sound::MusicTrack{eTag("/music/voice/hello"), 0.1f, 0.1f, eTag()});
        Channel("log").PlaySingle(Game::Sound::MusicTrack{eTag("/music/voice/log"), 0.1f, 0.1f, eTag()});
        VhMusic::AdvanceSoundTime(0.05f);
        for (const char* tag : {"main_music", "ambience", "message", "log"})
            ASSERT_TRUE(Channel(tag).IsPlaying()) << tag << " mask " << c.mask;
        // The play calls are dropped, so that the list holds only what StopMusic causes.
        front.calls.clear();
        VhMusic::StopMusic(c.mask);
        EXPECT_EQ(front.calls, c.stops) << "mask " << c.mask;
        EXPECT_EQ(Channel("main_music").songs[1] == eTag(), c.mainPlaylistSilent) << "mask " << c.mask;
    }
}

TEST_F(VhMusicTest, TheMenuSongStaysUntilItsPlaylistIsStoppedAndTheSceneEndSilencesTheAmbience)
{
    // The tag folds "Menu" to lower case before the player sees it, while PlayAmbience takes a
    // plain string. That is why the call list below shows "menu" but keeps "Forest/Birds" as
    // written.
    VhMusic::PlayMusicGroup(eTag("Menu"));
    VhMusic::PlayAmbience("Forest/Birds");
    EXPECT_EQ(Channel("main_music").songs[1], eTag("menu"));
    EXPECT_EQ(Channel("ambience").songs[1].str(), "forest/birds");
    // Only the bit of the single track is given, so the playlist with the menu song stays.
    VhMusic::StopMusic(VhMusic::kStopMainTrack);
    EXPECT_EQ(Channel("main_music").songs[1], eTag("menu"));
    // The end of the scene asks for an empty ambience, which is the "PlayAmbience " without a name
    // in the list below.
    eEvent(VhMusic::kSceneDestroyedEvent).Send(&music);
    EXPECT_EQ(Channel("ambience").songs[1], eTag());
    // All five bits together make 31, and the playlist's bit among them is what finally removes
    // the menu song.
    VhMusic::StopMusic(VhMusic::kStopAll);
    EXPECT_EQ(Channel("main_music").songs[1], eTag());
    EXPECT_EQ(music.Calls(), (std::vector<string>{"PlayMusicGroup menu", "PlayAmbience Forest/Birds", "StopMusic 1",
                                                  "PlayAmbience ", "StopMusic 31"}));
}

TEST_F(VhMusicTest, AdvanceSoundTimeRunsTheFramesThatFitAndNoneForNoTime)
{
    struct Case {
        float delta;
        float seconds;
        int frames;
    };
    // A part of a frame counts as a whole one: 0.12 s at 0.05 s a frame is 2.4 and runs 3. No time
    // or negative time runs none. A delta of 0 does not divide by zero or loop forever: 0.001 s
    // then gives 10 frames, about 0.0001 s each.
    for (const Case& c : {Case{0.05f, 0.0f, 0}, Case{0.05f, -1.0f, 0}, Case{0.05f, 0.1f, 2}, Case{0.05f, 0.12f, 3},
                          Case{0.0f, 0.001f, 10}}) {
        eQuantImpl::delta = c.delta;
        // Each case has its own counter, which starts at 0 and listens only for that one advance.
        FrameCounter counter;
        VhMusic::AdvanceSoundTime(c.seconds);
        EXPECT_EQ(counter.frames, c.frames) << c.delta << " " << c.seconds;
    }
}

}  // namespace
