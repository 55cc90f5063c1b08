// Play lists of full-screen videos: the file's lines, the modes, and the
// end of a video moving the list on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/event_value.h"
#include "game/guikit/binding/guikit_loom_mouse.h"
#include "game/gui/gui_video.h"
#include "game/gui/gui_video_play_list.h"
#include "game/gui/internal/video_player_seam.h"
#include "io/repository.h"
#include "render/device/screen.h"
#include "tests/support/repository_fixture.h"

namespace {

using Game::Ui::VideoPlayList;

// Drives play lists of full-screen videos frame by frame, without a real player. The fixture
// writes and mounts two list files, and Frame() sends the event that lets a list move on once its
// video is over. The record of started videos and the switch that holds them are shared between
// tests, so the constructor clears the record, while the destructor releases the hold and stops
// the video.
class VideoPlayListTest : public RepositoryTest {
protected:
    VideoPlayListTest()
    {
        // Mixes what the reader must cope with: spaces around a name, both kinds of line ending,
        // an empty line, a line with only a tab, and a last line without an ending. Three entries
        // remain.
        Write("d/Video/Intro.playlist", "  /video/a.bik \r\n\r\n/video/b.bik\n\t\n/video/c.bik");
        Write("d/Video/Blank.playlist", " \r\n\n");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        Game::Ui::Video::ForgetStartedVideos();
    }
    ~VideoPlayListTest() override
    {
        Game::Ui::Video::Internal::HoldStartedVideos(false);
        Game::Ui::Video::StopFullScreen();
    }

    static void Frame()
    {
        float seconds = 0.02f;
        eEventValue<float> data(&seconds);
        eEvent(7000064, &data).Send();
    }

    // A shuffled list starts its videos in no fixed order, so names are compared sorted. The copy
    // taken by value leaves the caller's list as it was.
    static std::vector<string> Sorted(std::vector<string> names)
    {
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(VideoPlayListTest, EveryNonBlankLineIsOneVideoAndAListWithoutVideosIsRefused)
{
    std::vector<string> entries;
    ASSERT_TRUE(Game::Ui::ReadVideoPlayList("/video/intro.playlist", entries));
    EXPECT_EQ(entries, (std::vector<string>{"/video/a.bik", "/video/b.bik", "/video/c.bik"}));
    // A blank file counts as read and empties the vector, which still held three entries; a
    // missing file gives false. Load() refuses both.
    EXPECT_TRUE(Game::Ui::ReadVideoPlayList("/video/blank.playlist", entries));
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(Game::Ui::ReadVideoPlayList("/video/missing.playlist", entries));

    VideoPlayList list;
    EXPECT_FALSE(list.Load("/video/blank.playlist", VideoPlayList::kOnceShuffled));
    EXPECT_FALSE(list.IsStarted());
    EXPECT_FALSE(list.Load("/video/missing.playlist", VideoPlayList::kRepeat));
    EXPECT_FALSE(list.IsStarted());
    EXPECT_TRUE(Game::Ui::Video::StartedVideos().empty());
}

TEST_F(VideoPlayListTest, PlayingOnceShuffledRemovesEachFinishedVideoUntilTheListIsEmpty)
{
    VideoPlayList list;
    ASSERT_TRUE(list.Load("/video/Intro.playlist", VideoPlayList::kOnceShuffled));
    EXPECT_TRUE(list.IsStarted());
    EXPECT_EQ(list.GetEntries().size(), 3u);
    // Without a player a started video is over at once: one a frame.
    Frame();
    Frame();
    // Load() started the first video, and each frame removed the finished one and started the
    // next: 3 - 2 = 1.
    EXPECT_EQ(list.GetEntries().size(), 1u);
    Frame();
    EXPECT_TRUE(list.GetEntries().empty());
    EXPECT_TRUE(list.IsStarted());
    // The list is empty but still started, and this extra frame must not add a fourth video to the
    // record.
    Frame();
    EXPECT_EQ(Sorted(Game::Ui::Video::StartedVideos()),
              (std::vector<string>{"/video/a.bik", "/video/b.bik", "/video/c.bik"}));
}

TEST_F(VideoPlayListTest, RepeatingPlaysInOrderForEverAndAPlayingVideoHoldsTheList)
{
    VideoPlayList list;
    ASSERT_TRUE(list.Load("/video/intro.playlist", VideoPlayList::kRepeat | VideoPlayList::kPlayerFlag));
    for (int i = 0; i < 3; ++i)
        Frame();
    // Load() starts a, and the three frames start b, c and then a again, which makes four starts
    // in file order.
    EXPECT_EQ(Game::Ui::Video::StartedVideos(),
              (std::vector<string>{"/video/a.bik", "/video/b.bik", "/video/c.bik", "/video/a.bik"}));
    EXPECT_FALSE(list.IsPlaying());

    // From here a started video lasts until EndVideo(). The next frame makes b the fifth start,
    // and the frame after it must start nothing.
    Game::Ui::Video::Internal::HoldStartedVideos(true);
    Frame();  // b starts and keeps playing
    EXPECT_TRUE(list.IsPlaying());
    Frame();
    EXPECT_EQ(Game::Ui::Video::StartedVideos().size(), 5u);
    Game::Ui::Video::Internal::EndVideo();
    Frame();
    EXPECT_EQ(Game::Ui::Video::StartedVideos().back(), "/video/c.bik");

    list.Stop();
    EXPECT_FALSE(list.IsStarted());
    EXPECT_FALSE(list.IsPlaying());
    Frame();  // a stopped list stays where it is
    // The sixth start was c, after EndVideo(); the frame after Stop() adds none.
    EXPECT_EQ(Game::Ui::Video::StartedVideos().size(), 6u);
    list.Clear();
    EXPECT_TRUE(list.GetEntries().empty());
}

TEST_F(VideoPlayListTest, AListPlaysAndStopsOnlyTheVideoItStarted)
{
    Game::Ui::Video::Internal::HoldStartedVideos(true);
    VideoPlayList idle;
    VideoPlayList menu;
    // Both lists read the same file, so a matching name cannot tell whose video is on the screen;
    // idle must know that it did not start this one.
    ASSERT_TRUE(idle.Load("/video/intro.playlist", VideoPlayList::kOnceShuffled));
    idle.Stop();
    ASSERT_TRUE(menu.Load("/video/intro.playlist", VideoPlayList::kRepeat));
    EXPECT_TRUE(menu.IsPlaying());
    // The stopped list keeps its entries but the video on the screen is not its.
    EXPECT_EQ(idle.GetEntries().size(), 3u);
    EXPECT_FALSE(idle.IsPlaying());
    // Stopping and clearing idle must leave the other list's video running; menu.Stop() is what
    // ends it.
    idle.Stop();
    idle.Clear();
    EXPECT_TRUE(menu.IsPlaying());
    EXPECT_TRUE(Game::Ui::Video::IsFullScreenPlaying());
    menu.Stop();
    EXPECT_FALSE(Game::Ui::Video::IsFullScreenPlaying());
}

TEST(GuiMouseTest, CentreOnScreenTakesTheTruncatedHalvesOfTheScreen)
{
    // The screen size is global, so it is put back at the end for later tests.
    const ePoint2Generic<int> saved = xRender::screen.Size();
    Game::GUI_LOOM_Mouse& mouse = Game::GUI_LOOM_Mouse::Instance();
    struct Case {
        ePoint2Generic<int> screen;
        ePoint2Generic<int> centre;
    };
    // Odd sizes round down: 1023 / 2 gives 511 and 767 / 2 gives 383, while a screen of 1 by 0
    // gives 0 and 0.
    for (const Case& c : {Case{{1024, 768}, {512, 384}}, Case{{1023, 767}, {511, 383}}, Case{{1, 0}, {0, 0}}}) {
        xRender::screen.Size(c.screen);
        mouse.CenterCursor();
        EXPECT_EQ(mouse.GetLastCursorMove().x, c.centre.x) << c.screen.x;
        EXPECT_EQ(mouse.GetLastCursorMove().y, c.centre.y) << c.screen.y;
        // Without an engine mouse the next update takes the centre.
        mouse.Update(0.0f);
        EXPECT_EQ(mouse.GetPosition().x, c.centre.x);
        EXPECT_EQ(mouse.GetPosition().y, c.centre.y);
    }
    xRender::screen.Size(saved);
}

}  // namespace
