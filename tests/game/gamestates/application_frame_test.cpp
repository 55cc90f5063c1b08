// The game's frame: time runs as the multiplayer layer grants it, at most 70
// ms a quant; the frame's duration stands while the game is paused; the
// cache thread starts once; the render order the game adds.
#include <gtest/gtest.h>

#include <vector>

#include "base/event_value.h"
#include "base/global_module.h"
#include "base/hr_time.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_init_engine.h"
#include "game/gamestates/gamestates_level_names.h"
#include "game/gamestates/gamestates_state_errors.h"
#include "game/gamestates/gamestates_state_manager.h"
#include "game/gui/gui_minimap.h"
#include "game/gui/gui_window_stack.h"
#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_message_box.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "io/file_cache.h"
#include "render/context/context.h"
#include "render/context/operation.h"
#include "scene/scene/scene_quant_control.h"
#include "support/console_capture.h"
#include "support/manual_clock.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"

namespace {

// The seconds of each game frame event, and the milliseconds of each of the
// shell's quant notices (10018).
class FrameProbe : public eEventable {
public:
    FrameProbe()
    {
        SetHandler(Game::Application::EVENT_GAME_FRAME);
        SetHandler(10018);
    }
    void HandleEvent(eEvent& event) override
    {
        if (static_cast<uint32_t>(event) == Game::Application::EVENT_GAME_FRAME)
            frames.push_back(*static_cast<const eEventValue<float>*>(event.Data())->value);
        else
            quants.push_back(*static_cast<const eEventValue<unsigned>*>(event.Data())->value);
    }
    std::vector<float> frames;
    std::vector<unsigned> quants;
};

class ApplicationFrameTest : public ::testing::Test {
protected:
    // The manual clock counts nanoseconds.
    ApplicationFrameTest() : savedRate_(eHRTimeImpl::tickPerMSec) { eHRTimeImpl::tickPerMSec = 1000000; }
    ~ApplicationFrameTest() override
    {
        Game::Multiplayer::SetGrant(-1);
        // The scheduler the frames made.
        GlobalDestroy("app");
        eHRTimeImpl::tickPerMSec = savedRate_;
    }

    // One frame that began the given milliseconds after the last.
    void Frame(int milliseconds)
    {
        clock.AdvanceMs(milliseconds);
        app.Working();
    }

    int64_t savedRate_;
    xTest::eManualClock clock;
    Game::Application& app = Game::Application::Instance();
};

TEST_F(ApplicationFrameTest, TimeRunsAsGrantedAndAtMostSeventyMilliseconds)
{
    Frame(10);
    FrameProbe probe;
    Game::Multiplayer::SetGrant(250);
    Frame(250);
    ASSERT_EQ(probe.frames.size(), 1u);
    EXPECT_FLOAT_EQ(probe.frames[0], 0.07f);
    EXPECT_EQ(probe.quants, (std::vector<unsigned>{70}));

    Game::Multiplayer::SetGrant(0);
    Frame(40);
    EXPECT_EQ(probe.frames.size(), 1u);
    EXPECT_EQ(probe.quants.size(), 1u);

    Game::Multiplayer::SetGrant(-1);
    Frame(40);
    ASSERT_EQ(probe.frames.size(), 2u);
    EXPECT_FLOAT_EQ(probe.frames[1], 0.04f);
}

TEST_F(ApplicationFrameTest, FrameDurationStandsWhilePaused)
{
    ExtenderScene scene;
    xScene::eQuantControl* control = xScene::eQuantControl::Get();
    Frame(10);
    Frame(30);
    const float running = app.FrameDuration();
    EXPECT_NEAR(running, 0.03f, 0.0005f);
    control->BeginPause(this);
    Frame(90);
    Frame(90);
    EXPECT_FLOAT_EQ(app.FrameDuration(), running);
    control->EndPause(this);
    Frame(20);
    EXPECT_NEAR(app.FrameDuration(), 0.02f, 0.0005f);
}

TEST_F(ApplicationFrameTest, CacheThreadStartsOnceAfterTheEngineStarted)
{
    const bool initialised = g_engineInitialised;
    g_engineInitialised = false;
    Frame(10);
    EXPECT_FALSE(app.CacheThreadStarted());
    g_engineInitialised = true;
    Frame(10);
    EXPECT_TRUE(app.CacheThreadStarted());
    EXPECT_EQ(app.CacheThreadStarts(), 1);
    xIo::StopCacheThread();
    Frame(10);
    Frame(10);
    EXPECT_EQ(app.CacheThreadStarts(), 1);
    g_engineInitialised = initialised;
}

// A state that cannot take the frame event it hears.
class RefusingState : public eEventable {
public:
    RefusingState() { SetHandler(Game::Application::EVENT_GAME_FRAME); }
    void HandleEvent(eEvent& event) override
    {
        throw GameStates::EInvalidEvent("GameStateTest::Activate", "event is NOT PROCESSED", event);
    }
};

TEST_F(ApplicationFrameTest, AStateErrorInAFrameIsReportedAndTheLoopGoesOn)
{
    Frame(10);
    ReportRecorder reports;
    {
        RefusingState refusing;
        EXPECT_TRUE(app.Working());
    }
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("GameStateTest::Activate; event is NOT PROCESSED; Event : "), std::string::npos);
    EXPECT_TRUE(app.Working());
    EXPECT_EQ(reports.lines.size(), 1u);
}

TEST_F(ApplicationFrameTest, RenderOrderBeginsWithTheGuiCacheAndEndsWithTheCutSceneLayer)
{
    const std::vector<xRender::eOperation*>& operations = app.RC().Operations();
    std::vector<std::string> names;
    for (const xRender::eOperation* operation : operations)
        names.push_back(operation->IR_Name());
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "sprite.gui_cache");
    const auto tail = std::find(names.begin(), names.end(), "alphazwrite");
    ASSERT_NE(tail, names.end());
    EXPECT_EQ(std::vector<std::string>(tail, names.end()),
              (std::vector<std::string>{"alphazwrite", "vhFlagLayerFirst", "vhFlagLayerSecond", "halo", "glow",
                                        "refraction", "fullscreen_video", "debug", "info", "pp_bloom",
                                        "pp_motion_blur", "dialog", "sprite.gui_batching", "gui_video",
                                        "pp_css_layer"}));
}

}  // namespace

namespace {

// The message of a log line, after the location and the function.
std::string Message(const std::string& line)
{
    const size_t start = line.find("()] ");
    std::string text = start == std::string::npos ? line : line.substr(start + 4);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

}  // namespace

// The level names each 7000197 carried.
class LevelEnteredProbe : public eEventable {
public:
    LevelEnteredProbe() { SetHandler(7000197); }
    void HandleEvent(eEvent& event) override
    {
        names.push_back(*static_cast<const eEventValue<GameStates::LevelNames>*>(event.Data())->value);
    }
    std::vector<GameStates::LevelNames> names;
};

TEST_F(ApplicationFrameTest, ALevelInGameModeAndAnErrorForThePlayerAreTold)
{
    {
        ExtenderScene scene;
        scene.scene.Location(xScene::eLocation("Map1:Mis"));
        LevelEnteredProbe entered;
        eEvent gameMode(13085);
        app.HandleEvent(gameMode);
        EXPECT_TRUE(Game::Minimap::InUse());
        ASSERT_EQ(entered.names.size(), 1u);
        EXPECT_EQ(entered.names[0].map, "map1");
        EXPECT_EQ(entered.names[0].mission, "mis");
    }

    GUI::ForgetMessageBoxes();
    // The box localises its texts first; the game's localizer may be left
    // without its code page by the tests before, and then throws.
    GUI::DriversRegistry::Instance().SetLocalizer("default_localizer");
    string text = "#errNoServer";
    eEventValue<string> data(&text);
    eEvent error(7100044, &data);
    for (const char* popup : {"SERVER_NAME_POPUP", "LOGIN_POPUP"}) {
        Game::Ui::SetTopWindow(popup);
        app.HandleEvent(error);
        EXPECT_EQ(GUI::LastMessageBox(), nullptr) << popup;
    }
    Game::Ui::SetTopWindow("GAME_WINDOW");
    app.HandleEvent(error);
    ASSERT_NE(GUI::LastMessageBox(), nullptr);
    EXPECT_EQ(GUI::LastMessageBox()->text, "#errNoServer");
    EXPECT_EQ(GUI::LastMessageBox()->titleKey, "#uiTitleError");
    Game::Ui::SetTopWindow("");
    GUI::ForgetMessageBoxes();
    GUI::DriversRegistry::Instance().SetLocalizer("Vh_Localizer");  // as the GUI's start-up selects it
}

namespace {

// A report of a loader that found no document to read.
bool MissingDocument(const std::string& report)
{
    for (const char* text : {"Cannot load \"", "can not load \"", "can't load playlists file \"", "can't load effect - playlists file \"",
                             "Bad stream assigned.", "no cut scenes in \"", "Cannot create input stream '",
                             "Can not find camera trajectoriesDB . File "})
        if (report.find(text) != std::string::npos)
            return true;
    return false;
}

// Reads the active state at each game frame and sends the quit event on the
// third.
class QuitOnThirdFrame : public eEventable {
public:
    QuitOnThirdFrame() { SetHandler(Game::Application::EVENT_GAME_FRAME); }
    void HandleEvent(eEvent&) override
    {
        string name;
        states.push_back(Game::Application::Instance().GetStateManager()->GetActiveStateName(name));
        if (++frames == 3)
            eEvent(16).Send();
    }
    int frames = 0;
    std::vector<std::string> states;
};

}  // namespace

// Last in the suite: the start leaves the engine started (the cache thread
// may then run), and the end tears down what the test environment made.
TEST_F(ApplicationFrameTest, RunLogsItsStepsEntersTheMenuAndEndsOnTheQuitEventWithDoneOnce)
{
    xDebug::eErrorHandler* handler = xDebug::CurrentErrorHandler();
    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    xTest::eConsoleCapture console;
    ReportRecorder reports;
    Game::Multiplayer::ResetCounts();
    QuitOnThirdFrame quit;
    app.Run(nullptr);

    std::vector<std::string> messages;
    for (const std::string& line : log.Lines())
        if (line.find("[Startup][Init()]") != std::string::npos || line.find("[Profile path: ]") != std::string::npos)
            messages.push_back(Message(line));
    ASSERT_EQ(messages.size(), 9u);
    EXPECT_EQ(messages[0], ">>>> Application::Init() starting...");
    EXPECT_EQ(messages[1].substr(0, 4), "    ");
    const char* steps[] = {"Loading splash", "init parent APP", "subscribe messages", "Global objects constructors",
                           "stateManager->Init", "evStartup().Send()"};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(messages[2 + i], std::string("    >> ") + steps[i] + " started in 0.0000 s");
    // The last step holds the engine's whole start-up, the splash window's
    // wait to come in front among it.
    const std::string startup = std::string("    >> ") + steps[5] + " started in ";
    ASSERT_EQ(messages[7].compare(0, startup.size(), startup), 0) << messages[7];
    EXPECT_EQ(messages[8], ">>>> Application::Init() started in " + messages[7].substr(startup.size()));
    EXPECT_TRUE(g_engineInitialised);
    EXPECT_NE(console.Text().find(".\\GameStateMain\\GameStateInitEngine activated on \"\""), std::string::npos);

    // The start-up leaves for the main menu on the first frame; the menu
    // finds the GUI's windows the start-up made and, without a profile,
    // asks for one on its first frame.
    EXPECT_EQ(quit.frames, 3);
    ASSERT_EQ(quit.states.size(), 3u);
    EXPECT_EQ(quit.states[1], ".\\GameStateMain\\GameStateMainMenu");
    EXPECT_EQ(quit.states[2], ".\\GameStateMain\\GameStateProfile");
    // The data bases find no documents in the test's empty data and say so;
    // nothing else is reported.
    for (const std::string& line : reports.lines)
        EXPECT_TRUE(MissingDocument(line)) << line;
    // Entering the menu ends any session, and so does the end.
    EXPECT_EQ(Game::Multiplayer::DoneCount(), 2);
    EXPECT_EQ(app.GetStateManager(), nullptr);
    EXPECT_EQ(app.GetProfileManager(), nullptr);
    // What the test environment and the other tests expect to find.
    xDebug::InitHandler(handler);
    GlobalCreate("app.start");
    app.CreateGlobalObjects();
}
