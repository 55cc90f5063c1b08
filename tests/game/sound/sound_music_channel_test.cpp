// A music channel through a recording music front: its playlist with
// random pauses, the single track that interrupts it, songs that cannot
// play, and the countdown under its pauses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/sound/sound_fader.h"
#include "game/sound/sound_music_channel.h"
#include "loombase/randomizer.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/recording_music_front.h"

namespace {

using Game::Sound::MusicChannel;
using Strings = std::vector<std::string>;

TEST(FaderTest, ItFlipsTowardTheOtherEndAndLandsOnIt)
{
    Game::Sound::Fader fader;
    fader.Start(2.0f);
    EXPECT_FLOAT_EQ(fader.target, 1.0f);
    fader.Run(0.5f);
    EXPECT_FLOAT_EQ(fader.value, 0.25f);
    EXPECT_FLOAT_EQ(fader.remaining, 1.5f);
    EXPECT_TRUE(fader.Running());
    fader.Run(5.0f);
    EXPECT_EQ(fader.value, 1.0f);
    EXPECT_FALSE(fader.Running());
    // Without a time it flips at once.
    fader.Start(0.0f);
    EXPECT_EQ(fader.value, 0.0f);
    fader.Start(-1.0f);
    EXPECT_EQ(fader.value, 1.0f);
    EXPECT_FALSE(fader.Running());
    // A last sliver below the epsilon no longer runs.
    fader.Start(1e-7f);
    EXPECT_FALSE(fader.Running());
}

class MusicChannelTest : public ::testing::Test {
protected:
    MusicChannelTest() : saved_(xRnd::std) { channel.tag = eTag("main_music"); }
    ~MusicChannelTest() override { xRnd::std = saved_; }

    static Game::Sound::MusicPlaylist Playlist(std::vector<const char*> songs, float pausemin = 0.0f,
                                               float pausemax = 0.0f)
    {
        Game::Sound::MusicPlaylist list;
        for (const char* song : songs)
            list.songs.TryPushBack(eTag(song));
        list.pausemin = pausemin;
        list.pausemax = pausemax;
        return list;
    }
    // Frames of 50 ms for the seconds given.
    void Run(float seconds)
    {
        for (int i = 0; i < int(seconds * 20.0f + 0.5f); ++i)
            channel.Update(0.05f);
    }

    MusicChannel channel;
    gameSound::RecordingMusicFront music;
    ReportRecorder reports;

private:
    xRnd::eRandomizer saved_;
};

TEST_F(MusicChannelTest, OneSongRepeatsWithARandomPauseOfTwoToFourSeconds)
{
    xRnd::std = xRnd::eRandomizer{12345, 0};
    channel.SetPlaylist(Playlist({"/music/theme"}, 2.0f, 4.0f));
    channel.Update(0.05f);
    ASSERT_EQ(music.calls, Strings{"play /music/theme 0.1 -> 0"});
    EXPECT_EQ(channel.current, "/music/theme.mp3");
    std::vector<int> gaps;
    for (int play = 0; play < 6; ++play) {
        channel.OnMusicStopped(channel.handle);
        const size_t before = music.calls.size();
        int frames = 0;
        while (music.calls.size() == before && frames < 200) {
            channel.Update(0.05f);
            ++frames;
        }
        gaps.push_back(frames);
    }
    bool differ = false;
    for (int frames : gaps) {
        // The advancing frame, then the pause in frames of 50 ms.
        EXPECT_GE(frames, 1 + 40);
        EXPECT_LE(frames, 1 + 80);
        differ |= frames != gaps[0];
    }
    EXPECT_TRUE(differ);
    EXPECT_EQ(xRnd::std.count, 6u);
    EXPECT_EQ(music.calls.back(), "play /music/theme 0.1 -> 6");
}

TEST_F(MusicChannelTest, ThePlaylistHeldAlreadyChangesNothingEvenDuringAPause)
{
    channel.SetPlaylist(Playlist({"/music/a", "/music/b"}, 1.0f, 1.0f));
    channel.Update(0.05f);
    channel.OnMusicStopped(channel.handle);
    channel.Update(0.05f);
    ASSERT_TRUE(channel.pause.Running());
    const float remaining = channel.pause.remaining;
    channel.SetPlaylist(Playlist({"/music/a", "/music/b"}, 1.000001f, 1.0f));
    EXPECT_EQ(channel.pause.remaining, remaining);
    EXPECT_EQ(channel.playposi, 2);
    // Another order is another playlist: it starts again from its first.
    channel.SetPlaylist(Playlist({"/music/b", "/music/a"}, 1.0f, 1.0f));
    EXPECT_EQ(channel.playposi, 1);
}

TEST_F(MusicChannelTest, ASingleTrackFadesTheSongOutAndThePlaylistResumesFromItsFirstSong)
{
    channel.SetPlaylist(Playlist({"/music/a", "/music/b"}));
    Run(0.05f);
    channel.OnMusicStopped(channel.handle);
    Run(0.1f);
    ASSERT_EQ(music.calls.back(), "play /music/b 0.1 -> 1");
    Game::Sound::MusicTrack won{eTag("/music/won"), 0.5f, 0.25f, eTag()};
    channel.PlaySingle(won);
    EXPECT_EQ(music.calls.back(), "stop /music/b.mp3 0.1");
    // The fade-out runs out, then the track starts with its own fade-in.
    Run(0.05f);
    EXPECT_EQ(music.calls.size(), 3u);
    Run(0.1f);
    EXPECT_EQ(music.calls.back(), "play /music/won 0.5 -> 2");
    channel.PlaySingle(won);
    EXPECT_EQ(music.calls.size(), 4u);
    channel.OnMusicStopped(7);
    EXPECT_TRUE(channel.IsPlaying());
    channel.OnMusicStopped(2);
    Run(0.1f);
    EXPECT_TRUE(channel.current == "/music/a.mp3");
    EXPECT_EQ(music.calls.back(), "play /music/a 0.1 -> 3");

    // The same request finds its track held: nothing plays it again.
    channel.PlaySingle(won);
    EXPECT_EQ(music.calls.size(), 5u);
    // An empty track stops the song with the playlist's fade, and the
    // playlist goes on after it.
    channel.PlaySingle(Game::Sound::MusicTrack{});
    EXPECT_EQ(music.calls.back(), "stop /music/a.mp3 0.1");
    Run(0.2f);
    EXPECT_EQ(music.calls.back(), "play /music/a 0.1 -> 4");
}

TEST_F(MusicChannelTest, SongsThatCannotPlayAreSkippedAtTheNextFrame)
{
    music.missing = {"/music/gone.mp3"};
    channel.SetPlaylist(Playlist({"/music/gone", "", "/music/here"}));
    Run(0.15f);
    EXPECT_EQ(music.calls, Strings{"play /music/here 0.1 -> 0"});
    channel.OnMusicStopped(0);
    music.refuse = true;
    Run(1.0f);
    // Refused: the channel goes round its songs, a step a frame.
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_TRUE(channel.current.empty());

    MusicChannel silent;
    silent.SetPlaylist(Playlist({""}));
    for (int i = 0; i < 10; ++i)
        silent.Update(0.05f);
    EXPECT_FALSE(silent.IsPlaying());
}

TEST_F(MusicChannelTest, APlaylistBeyondSixSongsKeepsSixAndIsReported)
{
    channel.SetPlaylist(Playlist({"1", "2", "3", "4", "5", "6", "7"}));
    ASSERT_EQ(channel.songs.size(), 7u);
    EXPECT_EQ(channel.songs[6], eTag("6"));
    EXPECT_EQ(reports.lines, Strings{"Sound/MusicChannel(0) : StackArray<7>: overflow 8"});
}

}  // namespace
