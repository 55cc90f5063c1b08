// The music channels' state in a scene's state file: the blocks written for
// the channels that differ from fresh ones, and their load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gamestates/gamestates_application.h"
#include "game/sound/sound_music_storer.h"
#include "game/sound/sound_vh_music.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/recording_music_front.h"

namespace {

using Game::Sound::MusicChannel;
using Game::Sound::VhMusic;

// The fixture runs the application's own music player over a recording front, stores its channels
// into a string and loads them back from one. The player is shared and outlives each test, so both
// ends of the fixture call Init on it.
class MusicStorerTest : public ::testing::Test {
protected:
    MusicStorerTest()
    {
        // One quant is fixed at 0.05 s, so AdvanceSoundTime(0.05f) in the tests runs a single
        // frame.
        eQuantImpl::delta = 0.05f;
        // The members are already built here, so Init takes its channels from the recording front.
        // Whatever was reported up to now is dropped, and the tests see only their own lines.
        music.Init(nullptr);
        reports.lines.clear();
    }
    ~MusicStorerTest() override
    {
        // Init with an emptied front leaves the shared player without channels.
        front.channels.clear();
        music.Init(nullptr);
        music.ForgetCalls();
    }
    // FindChannel answers an unknown tag with the first channel, so a misspelt tag here quietly
    // gives "main_music" and not a null pointer.
    MusicChannel& Channel(const char* tag) { return *music.FindChannel(eTag(tag)); }
    std::string Stored()
    {
        // The inner block ends the writer before the stream's buffer is copied into the string.
        xIo::eMemoryStream stream(256, 256);
        {
            xIo::xSdl::eWriter writer(&stream);
            storer->Store(writer, nullptr);
        }
        return std::string(reinterpret_cast<const char*>(stream.Buffer()), size_t(stream.Size()));
    }
    void Load(const std::string& text)
    {
        xIo::eBufferStream stream(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        xIo::xSdl::eReader reader(&stream);
        storer->Load(reader);
    }

    ExtenderScene scene;
    gameSound::RecordingMusicFront front;
    ReportRecorder reports;
    VhMusic& music = *Game::Application::Instance().GetMusic();
    Game::Sound::VhMusicStorer* storer = Game::Sound::VhMusicStorer::Get();
};

TEST_F(MusicStorerTest, OnlyChannelsThatDifferAreWrittenWithTheirDifferingValuesAndAlwaysTheirSongs)
{
    ASSERT_NE(storer, nullptr);
    EXPECT_EQ(storer->StorePlace(), xScene::ESP_State);
    EXPECT_EQ(Stored(), "");
    // Playlist songs start at index 1, and slot 0 lies outside the playlist. That is why the
    // stored list opens with an empty song before "wind".
    Channel("ambience").songs[1] = eTag("wind");
    EXPECT_EQ(Stored(), "{playlist \"ambience\"\r\n\t {songs \"\" \"wind\"}\r\n}\r\n");
    Channel("ambience").songs[1] = eTag();
    // Differences of about a millionth are too small to make a channel count as changed, so no
    // block is written for "log".
    Channel("log").fadeout = 0.100001f;
    Channel("log").pause.value = 0.000001f;
    EXPECT_EQ(Stored(), "");
    Channel("log").playposi = 1;
    Channel("log").fadein = 2.0f;
    // The keys come in the writer's order, not in the order the test set them. The fadeout of
    // 0.100001 is still left out, while the songs are written although both are empty.
    EXPECT_EQ(Stored(), "{playlist \"log\"\r\n\t {fadein 2}\r\n\t{playposi 1}\r\n\t{songs \"\" \"\"}\r\n}\r\n");
}

TEST_F(MusicStorerTest, ARoundTripRestoresEachChannel)
{
    Game::Sound::MusicPlaylist list;
    list.songs.TryPushBack(eTag("/music/a"));
    list.songs.TryPushBack(eTag("/music/b"));
    list.pausemin = 2.0f;
    list.pausemax = 4.0f;
    VhMusic::PlayMainPlaylist(list);
    VhMusic::AdvanceSoundTime(0.05f);
    Channel("message").PlaySingle(Game::Sound::MusicTrack{eTag("/music/voice/x"), 0.5f, 0.25f, eTag()});
    const std::string text = Stored();
    // These must be copies: Channel returns a reference into the player, and the Init below resets
    // what it refers to.
    const MusicChannel main = Channel("main_music");
    const MusicChannel message = Channel("message");
    // Fresh channels make sure that the values compared below can come only from the loaded text.
    music.Init(nullptr);
    reports.lines.clear();
    Load(text);
    // The pause's value is not stored: the pause runs on toward its target.
    for (const auto& [tag, saved] : {std::pair{"main_music", &main}, std::pair{"message", &message}}) {
        const MusicChannel& loaded = Channel(tag);
        EXPECT_TRUE(loaded.songs == saved->songs) << tag;
        EXPECT_EQ(loaded.playposi, saved->playposi) << tag;
        EXPECT_FLOAT_EQ(loaded.fadein, saved->fadein) << tag;
        EXPECT_FLOAT_EQ(loaded.fadeout, saved->fadeout) << tag;
        EXPECT_FLOAT_EQ(loaded.pausemin, saved->pausemin) << tag;
        EXPECT_FLOAT_EQ(loaded.pausemax, saved->pausemax) << tag;
        EXPECT_FLOAT_EQ(loaded.pause.target, saved->pause.target) << tag;
        EXPECT_FLOAT_EQ(loaded.pause.remaining, saved->pause.remaining) << tag;
    }
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(MusicStorerTest, ALoadStopsTheTrackAndTakesAnUnknownTagIntoTheFirstChannelPastTheOldKeys)
{
    // A playing song is needed first, so that the load has something to stop. The recorded calls
    // are then cleared, which leaves the stop as the only one expected.
    VhMusic::PlayMusicGroup(eTag("/music/a"));
    VhMusic::AdvanceSoundTime(0.05f);
    front.calls.clear();
    // The keys "music_v1", "tag_v2", "advance" and "vol" are passed over without a report.
    // "Nowhere" matches no channel, so its values land in "main_music". The second number of
    // "pause" is the time remaining, 0.5 s.
    Load("{music_v1 1 2} {tag_v2 \"x\"} {playlist \"Nowhere\" {advance 3} {vol 0.5} {pausemax 6} {playposi 2} "
         "{pause 1 0.5} {songs \"\" \"/Music/C\" \"/music/d\"}}");
    EXPECT_EQ(front.calls, (std::vector<std::string>{"stop /music/a.mp3 0.1"}));
    const MusicChannel& main = Channel("main_music");
    ASSERT_EQ(main.songs.size(), 3u);
    // The stored "/Music/C" reads back in lower case, because tags fold their case.
    EXPECT_EQ(main.songs[1].str(), "/music/c");
    EXPECT_EQ(main.playposi, 2);
    EXPECT_FLOAT_EQ(main.pausemax, 6.0f);
    EXPECT_FLOAT_EQ(main.pause.remaining, 0.5f);
    EXPECT_TRUE(main.pause.Running());
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(MusicStorerTest, AStoredSongListPastSevenKeepsSevenAnEmptyOneKeepsTwoEmptySongsAndTheIndexStaysInTheArray)
{
    Load("{playlist \"ambience\" {playposi 2147483647}} {playlist \"log\" {songs \"1\" \"2\" \"3\" \"4\" \"5\" \"6\" \"7\" \"8\" \"9\"}} {playlist \"message\" {songs}}");
    EXPECT_EQ(Channel("log").songs.size(), 7u);
    EXPECT_EQ(Channel("log").songs[6].str(), "7");
    // Songs 8 and 9 are both too many, yet only one overflow is reported, at the eighth.
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "Sound/VhMusicStorer(0) : StackArray<7>: overflow 8");
    EXPECT_EQ(Channel("message").songs.size(), 2u);
    // A stored index past the song array is held at its end; the next one wraps.
    EXPECT_EQ(Channel("ambience").playposi, 6);
    VhMusic::AdvanceSoundTime(0.1f);
    // The wrap goes to 1 and not to 0, since slot 0 is no part of the playlist.
    EXPECT_EQ(Channel("ambience").playposi, 1);
    // The channel still takes a single track.
    Channel("message").PlaySingle(Game::Sound::MusicTrack{eTag("/music/voice/x"), 0.1f, 0.1f, eTag()});
    VhMusic::AdvanceSoundTime(0.05f);
    EXPECT_TRUE(Channel("message").IsPlaying());
}

}  // namespace
