// The main menu state: the start-up videos before the menu, the menu window
// kept on top unless a message box or the campaign menu is, one profile
// request, the idle videos after the idle period, and the least screen.
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "base/event_value.h"
#include "base/hr_time.h"
#include "base/set.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_main_menu.h"
#include "game/gamestates/gamestates_registry.h"
#include "game/gui/gui_init.h"
#include "game/gui/gui_menu_windows.h"
#include "game/gui/gui_vh_options.h"
#include "game/gui/gui_video.h"
#include "game/gui/internal/video_player_seam.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_message_box.h"
#include "game/sound/sound_vh_music.h"
#include "io/repository.h"
#include "render/device/screen.h"
#include "support/console_capture.h"
#include "support/manual_clock.h"
#include "tests/game/support/bound_message_box.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

using GameStates::GameStateMainMenu;
using GameStates::MainMenuSettings;

// The id the probe listens for. The profile test takes one delivery of this event as one request.
constexpr uint32_t kEvProfiles = 7000104;

// Counts the profile requests.
class ProfilesProbe : public eEventable {
public:
    // The probe listens from its construction to its destruction, so a test must make it before
    // the frames whose requests it counts.
    ProfilesProbe() { SetHandler(kEvProfiles); }
    ~ProfilesProbe() override { RemoveHandlers(); }
    void HandleEvent(eEvent&) override { ++requests; }
    int requests = 0;
};

// The settings, the window stack, the started-video record and the tick rate live outside the
// fixture. The constructor brings them to a known start and the destructor cleans up after tests
// that leave the menu active or videos held.
class MainMenuTest : public RepositoryTest {
protected:
    // savedRate_ is the first member declared, so the rate is read before the clock and the menu
    // are constructed. The body runs once they exist.
    MainMenuTest() : savedRate_(eHRTimeImpl::tickPerMSec)
    {
        eHRTimeImpl::tickPerMSec = 1000000;  // the manual clock's nanoseconds
        GameStates::RegisterGameStates();
        // The GUI outlives a single fixture, so it is set up once per process and later tests find
        // it ready.
        if (!Game::IsGUIInitialized())
            Game::InitGUI(false);
        Game::VhOptions::Create();
        // The number of entries fixes how many frames the tests run: two start-up videos need two
        // frames to pass, while the menu and idle lists hold one video apiece.
        Write("d/Video/Startup.playlist", "/video/logo.bik\n/video/intro.bik\n");
        Write("d/Video/MainMenu.playlist", "/video/menu.bik\n");
        Write("d/Video/MainMenuIdle.playlist", "/video/idle.bik\n");
        // Mounting folder d at the root makes d/Video/Startup.playlist reachable as
        // /video/startup.playlist, the spelling one test uses to delete it. The lists are written
        // before the mount.
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        MainMenuSettings::playStartupVideo = true;
        // The frame times of the idle tests belong to this value: with 180 here they expect the
        // idle videos at 90000 ms, reached as 89990 + 10.
        MainMenuSettings::mainMenuIdleVideoPeriod = 180;
        g_firstProfileCheck = true;
        // Videos are stopped and windows closed before the two records are emptied, so whatever
        // this clean-up itself writes down is dropped as well.
        GameStateMainMenu::StopMenuVideos();
        stack.CloseAllWindows();
        stack.ForgetCalls();
        Game::Ui::Video::ForgetStartedVideos();
    }
    ~MainMenuTest() override
    {
        // Most tests end with the menu still active. It is left while its windows are still there,
        // before the stack is emptied.
        if (menu.IsActive())
            menu.Deactivate();
        GameStateMainMenu::StopMenuVideos();
        // One test holds its videos, and a failed ASSERT would leave its body early. The
        // destructor still runs then, so the hold is lifted here and does not reach the next test.
        Game::Ui::Video::Internal::HoldStartedVideos(false);
        Game::Ui::Video::StopFullScreen();
        stack.CloseAllWindows();
        GUI::ForgetMessageBoxes();
        MainMenuSettings::playStartupVideo = true;
        eHRTimeImpl::tickPerMSec = savedRate_;
    }

    // Drives the state directly. The campaign test passes 7000151 in place of the default to come
    // in by the other way.
    void Activate(uint32_t event = 7000109)
    {
        eEvent activation(event);
        menu.Activate(activation);
    }
    // One game frame, the given milliseconds after the last.
    void Frame(int64_t milliseconds = 20)
    {
        // The clock moves before the frame is sent, so code reading the time during the frame sees
        // the new moment. 20 ms also travels as 0.02 s in the event.
        clock.AdvanceMs(milliseconds);
        float seconds = float(milliseconds) * 0.001f;
        eEventValue<float> data(&seconds);
        eEvent frame(7000064, &data);
        // The event first goes to the registered handlers and is then handed to the menu by hand,
        // because the fixture has no state manager that would pass it on.
        frame.Send();
        menu.ReceiveEvent(frame);
    }
    // Looks through the names recorded since the last ForgetStartedVideos(). The match is exact,
    // so a test spells the path as the playlist does.
    static bool Started(const string& video)
    {
        for (const string& name : Game::Ui::Video::StartedVideos())
            if (name == video)
                return true;
        return false;
    }
    // Has to come before Activate(), where the option is carried over into the setting.
    static void StartupVideosOff() { Game::VhOptions::Get()->startup_video = false; }

    int64_t savedRate_;
    xTest::eManualClock clock;
    xTest::eConsoleCapture console;
    GUI::Application& stack = GUI::Application::Instance();
    GameStateMainMenu menu{"."};
};

// Activation starts the first video, frame one moves to the second and frame two brings the menu.
// The second activation is what clears the setting.
TEST_F(MainMenuTest, TheStartupVideosPlayBeforeTheMenuAndAreSwitchedOffOnceAllHavePlayed)
{
    // Capturing starts before Activate(), since the load line is expected as the first one written
    // there.
    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    Activate();
    EXPECT_TRUE(g_mainMenuActivated);
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_FALSE(log.Lines().empty());
    const std::string& loaded = log.Lines().front();
    EXPECT_NE(loaded.find("[Startup][OnActivate()] **** GameStateMainMenu - MAIN MENU LOADED in "), std::string::npos)
        << loaded;
    EXPECT_NE(loaded.find(" seconds"), std::string::npos);
    EXPECT_EQ(menu.GetStartupVideos().GetEntries().size(), 2u);

    // Without a player each start-up video is over on the next frame.
    Frame();
    EXPECT_FALSE(stack.GetTopWindowName() == "MENU_MAIN");
    Frame();
    EXPECT_TRUE(GameStateMainMenu::HasPlayedAll(menu.GetStartupVideos()));
    EXPECT_EQ(stack.GetTopWindowName(), "MENU_MAIN");
    EXPECT_TRUE(Started("/video/menu.bik"));
    // Both videos have played, yet the setting is still on: it changes at the next activation and
    // not at the end of the list.
    EXPECT_TRUE(MainMenuSettings::playStartupVideo);

    menu.Deactivate();
    EXPECT_FALSE(GUI::LogicWindow::Find("MENU_MAIN")->IsOpened());
    Activate();
    EXPECT_FALSE(MainMenuSettings::playStartupVideo);
    // With the setting off a single frame is enough for the menu, where the first visit took two.
    Frame();
    EXPECT_EQ(stack.GetTopWindowName(), "MENU_MAIN");
}

// The notification takes a plain function without arguments, so its count has to live outside the
// test body.
int changes = 0;
void CountChange() { ++changes; }

TEST_F(MainMenuTest, TheOptionOffSwitchesTheStartupVideosOffAndTellsTheSetting)
{
    xSet::eAbstract* set = xSet::Search("playStartupVideo", &typeid(bool));
    set->NotifyAdd(&CountChange);
    // Zeroed after the registration, so the count covers the activation alone.
    changes = 0;
    StartupVideosOff();
    Activate();
    // Removed before the fixture's destructor writes the setting again and before other tests
    // change it, as the callback would otherwise stay registered.
    set->NotifyRemove(&CountChange);
    EXPECT_FALSE(MainMenuSettings::playStartupVideo);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(menu.GetStartupVideos().GetEntries().empty());
    Frame();
    EXPECT_EQ(stack.GetTopWindowName(), "MENU_MAIN");
    EXPECT_FALSE(Started("/video/logo.bik"));
}

TEST_F(MainMenuTest, AStartupListThatCannotStartIsWarnedAndCountsAsPlayed)
{
    // The constructor has already written and mounted the list, so it is taken away before
    // activation to make the start fail.
    xIo::xRepository::Delete(xIo::eResourceName("/video/startup.playlist"));
    Activate();
    EXPECT_NE(console.Text().find("can not play startup videos (maybe the videos list is empty)"), string::npos)
        << console.Text();
    EXPECT_FALSE(MainMenuSettings::playStartupVideo);
    // The menu comes up on the first frame, not never.
    Frame();
    EXPECT_EQ(stack.GetTopWindowName(), "MENU_MAIN");
}

TEST_F(MainMenuTest, AProfileIsAskedForOnceOnAFrameWithoutAMessageBoxOnTop)
{
    StartupVideosOff();
    ProfilesProbe probe;
    Activate();
    // No profile can be loaded in this slice.
    EXPECT_TRUE(menu.IsProfileMissing());
    BoundMessageBox bound;
    // The box is shown after activation and before the first frame, so that frame finds it on top
    // and must hold the request back.
    GUI::ShowLocalizedMessageBox("#errNoServer", "#uiTitleError", nullptr);
    Frame();
    EXPECT_EQ(probe.requests, 0);
    EXPECT_EQ(stack.GetTopWindowName(), "SYSTEM_MSG");
    GUI::LogicWindow::Find("SYSTEM_MSG")->Close();
    Frame();
    EXPECT_EQ(probe.requests, 1);
    EXPECT_EQ(stack.GetTopWindowName(), "MENU_MAIN");
    Frame();
    // A further frame with the menu on top adds no second request.
    EXPECT_EQ(probe.requests, 1);

    menu.Deactivate();
    Activate();
    // No profile was loaded in between, but the second activation no longer reports one missing,
    // so the count stays at 1.
    EXPECT_FALSE(menu.IsProfileMissing());
    Frame();
    EXPECT_EQ(probe.requests, 1);
}

TEST_F(MainMenuTest, TheReturnFromTheCampaignsOpensTheCampaignMenuWhichStaysOnTop)
{
    StartupVideosOff();
    Activate(7000151);
    EXPECT_EQ(stack.GetTopWindowName(), "MENU_CAMPAIGN");
    // Drops the calls made while opening the campaign menu, leaving those of the five frames. None
    // of them may touch MENU_MAIN, not even to raise and lower it again.
    stack.ForgetCalls();
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(stack.GetTopWindowName(), "MENU_CAMPAIGN");
    for (const GUI::WindowCall& call : stack.GetCalls())
        EXPECT_NE(call.window, "MENU_MAIN");
    // The index is checked where a manager exists; without one the test still covers the windows.
    if (Game::CampaignsManager* campaigns = Game::Application::Instance().GetCampaignsManager()) {
        EXPECT_EQ(campaigns->GetCurrentCampaignIndex(), -1);
    }

    menu.Deactivate();
    EXPECT_TRUE(stack.GetWindows().empty());
}

TEST_F(MainMenuTest, TheIdleVideosStartNinetySecondsAfterTheMenuBecameIdle)
{
    StartupVideosOff();
    Activate();
    // Ten milliseconds short of the limit: 89990 must not start the idle videos, and the 10 added
    // below reach 90000 exactly.
    Frame(89990);
    EXPECT_FALSE(g_idleVideos.IsStarted());
    EXPECT_TRUE(g_menuVideos.IsStarted());
    // The menu's music plays its one group.
    const Game::Sound::VhMusic* music = Game::Application::Instance().GetMusic();
    ASSERT_NE(music, nullptr);
    ASSERT_FALSE(music->Calls().empty());
    EXPECT_EQ(music->Calls().back(), "PlayMusicGroup /music/main_menu_music");
    Frame(10);
    EXPECT_TRUE(g_idleVideos.IsStarted());
    EXPECT_TRUE(Started("/video/idle.bik"));
    // The idle videos silence it (every channel reset).
    EXPECT_EQ(music->Calls().back(), "StopMusic 31");
    // The idle list played out: the menu's videos come back.
    Frame();
    Frame();
    EXPECT_TRUE(g_menuVideos.IsStarted());
}

TEST_F(MainMenuTest, AVideoPlayingHoldsTheIdleCountUntilItEnds)
{
    // Held before activation, because that already starts the first start-up video.
    Game::Ui::Video::Internal::HoldStartedVideos(true);
    Activate();
    Frame(200000);  // the first start-up video for 200 s
    EXPECT_FALSE(g_idleVideos.IsStarted());
    Game::Ui::Video::Internal::EndVideo();
    // A frame of 0 ms lets the state move on without adding idle time. The 300 s spent under the
    // start-up videos must not count, so the full 90000 ms are still needed afterwards.
    Frame(0);        // the second one starts
    Frame(100000);
    Game::Ui::Video::Internal::EndVideo();
    Frame(0);        // all played, the menu's videos start
    EXPECT_TRUE(Started("/video/menu.bik"));
    Frame(89990);
    EXPECT_FALSE(g_idleVideos.IsStarted());
    Frame(10);
    EXPECT_TRUE(g_idleVideos.IsStarted());
}

TEST(MinScreenReqsTest, TheLeastSizeIsRaisedToThousandBySevenHundredTwentyFive)
{
    struct Case {
        ePoint2Generic<int> asked;
        ePoint2Generic<int> answered;
    };
    // The two sides are raised independently: 1200 x 600 becomes 1200 x 725. A negative width is
    // raised like a small one, and a height of exactly 725 stays.
    for (const Case& c : {Case{{0, 0}, {1000, 725}}, Case{{1280, 1024}, {1280, 1024}}, Case{{1200, 600}, {1200, 725}},
                          Case{{-5, 725}, {1000, 725}}}) {
        xRender::eScreenSize size;
        size.size = c.asked;
        // The answer comes back through the same object: the event points at size, and the handler
        // changes it before Send() returns.
        eEvent(11024, &size).Send();
        EXPECT_EQ(size.size.x, c.answered.x) << c.asked.x << " x " << c.asked.y;
        EXPECT_EQ(size.size.y, c.answered.y) << c.asked.x << " x " << c.asked.y;
    }
}

}  // namespace
