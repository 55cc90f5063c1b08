// The engine's start-up inside the application's start, on a manual clock:
// its lines (one to begin, one a step in their order, the total), the
// preloading only with heavy operations, the seeds from the clock, the fog
// map's size told only when it changes, the "vhStartup" script after the
// window activity, and the way to the main menu on the first frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <string>
#include <vector>

#include "app/msw_window_std.h"
#include "base/event_value.h"
#include "base/global_module.h"
#include "base/hr_time.h"
#include "base/set.h"
#include "game/campaigns/campaigns_heavy_op.h"
#include "game/filesystem/filesystem_folder_mounter.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_command_line.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_init_engine.h"
#include "game/gui/gui_registry.h"
#include "game/stdlib/stdlib_log.h"
#include "loombase/randomizer.h"
#include "render/device/screen.h"
#include "support/manual_clock.h"
#include "support/setting_guard.h"
#include "level_flow_fixture.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "ui/cursor.h"

namespace {

constexpr uint32_t kEventActivity = 18;
constexpr uint32_t kEventMinimumSize = 11024;
constexpr uint32_t kEventAppInitialized = 7000067;
constexpr uint32_t kEventBackToMainMenu = 7000109;

// The labels of the steps' lines, in their order.
const char* const kLabels[] = {
    "__super::OnActivate", "Splash window", "MountFiles", "Creating device", "InitGUI", "Init global registry",
    "startup exec", "main window", "xHid", "GlobalCreate(app)", "Common textures", "Common sounds",
    "CampaignManager", "Init options", "profileManager", "GetUnitActionsDB", "GetRPGParamsDB",
    "InitGlobalSpellLibrary", "UnitDecour", "LoadDynamicGUIOnce", "GetInventionsDB", "GetPerksDB", "GetElixirsDB",
    "GetArtefactsDB", "GetEnchantsDB", "GetEmotionsDB", "GetGlobalSpawnProgsDB", "GetGlobalCSSDataBase",
    "GetTrajectoriesDB", "GetVisualPatchesDB", "Setup windows", "LoadGUITextures", "xUi::Init", "Show main page",
    "CalculateHeroInfo", "Reset HID", "PatchLoomDontStoreFlag", "GamePreloadManager", "evAppInitialized().Send()",
    "vhStartup exec", "StartupSetEditorMode", "cursor"};

// What the start and the first frames send, in their order, and what held
// when they came.
class StartupProbe : public eEventable {
public:
    StartupProbe()
    {
        for (uint32_t id : {kEventActivity, kEventMinimumSize, kEventAppInitialized, kEventBackToMainMenu,
                            Game::Application::EVENT_GAME_FRAME})
            SetHandler(id);
    }
    void HandleEvent(eEvent& event) override
    {
        switch (static_cast<uint32_t>(event)) {
        case kEventActivity:
            order.push_back(string("18 ") + (*static_cast<const eEventValue<bool>*>(event.Data())->value ? "1" : "0") +
                            (Game::ProgramCursorWanted() ? " cursor" : ""));
            break;
        case kEventMinimumSize:
            if (seeded)
                break;
            seeded = true;
            stdSeed = xRnd::std.state;
            syncedSeed = xRnd::synced.state;
            break;
        case kEventAppInitialized: {
            order.push_back("initialised");
            const auto* main = dynamic_cast<const xApp::xMsw::eWindowStd*>(xApp::xMsw::Find(xRender::screen.HWnd()));
            mainStyle = main != nullptr ? main->WindowedStyle() : 0;
            campaign = g_currentCampaignName;
            if (clock != nullptr)
                clock->AdvanceMs(250);
            break;
        }
        case kEventBackToMainMenu:
            order.push_back(g_engineInitialised ? "back to the menu" : "back to the menu, not started");
            break;
        default:
            if (order.empty() || order.back() != "frame")
                order.push_back("frame");
            if (++frames == 3)
                eEvent(16).Send();
            break;
        }
    }

    xTest::eManualClock* clock = nullptr;
    std::vector<std::string> order;
    int frames = 0;
    bool seeded = false;
    uint32_t stdSeed = 0;
    uint32_t syncedSeed = 0;
    uint32_t mainStyle = 0;
    std::string campaign;
};

// Counts the change notices of a setting while it lives.
class ChangeCounter {
public:
    explicit ChangeCounter(const char* name) : set_(xSet::Search(name, &typeid(int))) { set_->NotifyAdd(this, &Count); }
    ~ChangeCounter() { set_->NotifyRemove(this); }
    ChangeCounter(const ChangeCounter&) = delete;
    ChangeCounter& operator=(const ChangeCounter&) = delete;
    int count = 0;

private:
    static void Count(void* self) { ++static_cast<ChangeCounter*>(self)->count; }
    xSet::eAbstract* set_;
};

class InitEngineTest : public ::testing::Test {
protected:
    // The manual clock counts nanoseconds; the windows live on the desktop
    // that needs no display.
    InitEngineTest() : savedRate_(eHRTimeImpl::tickPerMSec)
    {
        eHRTimeImpl::tickPerMSec = 1000000;
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WriteFileBytes(data / "Interface/CS/vhStartup.con", "vhprogramCursor 1\n");
    }
    ~InitEngineTest() override
    {
        g_commandLine.edition = 0;
        xUi::xCursor::Show(0);
        // What the test environment and the other tests expect to find.
        xDebug::InitHandler(handler_);
        GlobalCreate("app.start");
        app_.CreateGlobalObjects();
        eHRTimeImpl::tickPerMSec = savedRate_;
    }

    // The application from its start to its end on the third frame, over
    // the test's data.
    void Run()
    {
        FileSystem::FolderMounterRes(data.Path()).MountAll();
        probe.clock = &clock;
        probe.frames = 0;
        app_.Run(nullptr);
    }

    // The start-up's own lines, each from its message on.
    std::vector<std::string> StartupLines() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines()) {
            const size_t at = line.find("[Startup][OnActivate()] ");
            if (line.find("gamestates_init_engine.cpp(") == std::string::npos || at == std::string::npos)
                continue;
            std::string text = line.substr(at + 24);
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                text.pop_back();
            lines.push_back(text);
        }
        return lines;
    }

    int64_t savedRate_;
    xDebug::eErrorHandler* handler_ = xDebug::CurrentErrorHandler();
    xTest::eManualClock clock;
    xTest::eSetting<string> device{"v_device", "headless"};
    xTest::eSetting<bool> cursor{"vhprogramCursor", false};
    TempFolder data;
    // The GUI is made once a process: a second start's assertion goes on,
    // headless.
    OutputFlagsGuard outputs{Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG};
    LogCapture log{StdLib::LogManager::CHANNEL_STD};
    StartupProbe probe;
    Game::Application& app_ = Game::Application::Instance();
};

// Whether the line is the head, then seconds with four decimals, then " s".
bool TimedLine(const std::string& line, const std::string& head)
{
    if (line.compare(0, head.size(), head) != 0 || line.size() < head.size() + 8)
        return false;
    const std::string seconds = line.substr(head.size(), line.size() - head.size() - 2);
    const size_t point = seconds.find('.');
    if (point == 0 || point == std::string::npos || seconds.size() - point != 5 || line.substr(line.size() - 2) != " s")
        return false;
    return seconds.find_first_not_of("0123456789.") == std::string::npos;
}

TEST_F(InitEngineTest, OneLineToBeginOneAStepInTheirOrderAndTheTotal)
{
    Run();
    const std::vector<std::string> lines = StartupLines();
    ASSERT_EQ(lines.size(), std::size(kLabels) + 2);
    // Inside the application's own group: one level in, the steps two.
    EXPECT_EQ(lines.front(), "    >>>> GameStateInitEngine starting...");
    for (size_t i = 0; i < std::size(kLabels); ++i)
        EXPECT_TRUE(TimedLine(lines[1 + i], std::string("        >> ") + kLabels[i] + " started in ")) << lines[1 + i];
    EXPECT_TRUE(TimedLine(lines.back(), "    >>>> GameStateInitEngine started in ")) << lines.back();
    EXPECT_TRUE(g_engineInitialised);
}

TEST_F(InitEngineTest, WithoutHeavyOperationsThePreloadWritesNoLineAndTheNextStepCountsOn)
{
    const bool saved = Game::vhHeavyOpAllowed;
    Game::vhHeavyOpAllowed = false;
    Run();
    Game::vhHeavyOpAllowed = saved;
    const std::vector<std::string> lines = StartupLines();
    ASSERT_EQ(lines.size(), std::size(kLabels) + 1);
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("GamePreloadManager"), std::string::npos) << line;
    // The flag's patch is followed at once by the event's step, which is
    // timed from the patch's mark.
    EXPECT_EQ(lines[37], "        >> PatchLoomDontStoreFlag started in 0.0000 s");
    EXPECT_EQ(lines[38], "        >> evAppInitialized().Send() started in 0.2500 s");
}

TEST_F(InitEngineTest, TheMenuComesOnTheFirstFrameAndVhStartupRunsAfterTheWindowActivity)
{
    Run();
    // Right after the started event the window's activity is told, before
    // the script: its setting is not on yet; the cursor step saw it on.
    const std::vector<std::string>& order = probe.order;
    const auto initialised = std::find(order.begin(), order.end(), "initialised");
    ASSERT_NE(initialised, order.end());
    ASSERT_LT(initialised + 1, order.end());
    EXPECT_EQ(initialised[1].substr(0, 3), "18 ");
    EXPECT_EQ(initialised[1].find("cursor"), std::string::npos) << initialised[1];
    EXPECT_TRUE(xUi::xCursor::Shown());
    const auto frame = std::find(initialised, order.end(), "frame");
    ASSERT_NE(frame, order.end());
    const auto back = std::find(order.begin(), order.end(), "back to the menu");
    ASSERT_NE(back, order.end());
    EXPECT_EQ(back, frame + 1);
    EXPECT_EQ(std::count(order.begin(), order.end(), "back to the menu"), 1);
}

TEST_F(InitEngineTest, TheSeedsComeFromTheClock)
{
    clock.Set(7654321000000ull);
    Run();
    // The clock's milliseconds, and those since the program was loaded.
    ASSERT_TRUE(probe.seeded);
    EXPECT_EQ(probe.syncedSeed, 7654321u);
    EXPECT_EQ(probe.stdSeed, 7654321u - StdLib::LogManager::GetStartTicks());
}

TEST_F(InitEngineTest, TheFogMapSizeIsToldOnlyWhenItChanges)
{
    auto* size = static_cast<xSet::eSet<int>*>(xSet::Search("r_fogmapSize", &typeid(int)));
    const int saved = size->Value();
    struct Case {
        int before;
        int notices;
    };
    for (const Case& c : {Case{1024, 1}, Case{256, 0}}) {
        size->Value() = c.before;
        ChangeCounter changes("r_fogmapSize");
        Run();
        EXPECT_EQ(size->Value(), 256) << c.before;
        EXPECT_EQ(changes.count, c.notices) << c.before;
    }
    size->Value() = saved;
}

TEST_F(InitEngineTest, TheEditionNamesTheCampaignAndTheMainWindowHasNoSizingFrame)
{
    g_commandLine.edition = 2;
    Run();
    EXPECT_EQ(probe.campaign, "Campaign_Exp_02");
    EXPECT_EQ(probe.mainStyle, 0x00CA0000u);
}

// A frame reaching the start-up state while it is not the active one is a
// report, and the menu is still asked for: the game goes on.
TEST(InitEngineFrameTest, AFrameWhileInactiveIsReportedAndStillAsksForTheMenu)
{
    GameStates::GameStateInitEngine state("GameStateInitEngine");
    EventCounter menu({GameStates::evBackToMainMenu});
    ReportRecorder reports;
    eEvent frame(7000064);
    EXPECT_FALSE(state.ReceiveEvent(frame));
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Achtung!"), std::string::npos) << reports.lines[0];
    EXPECT_EQ(menu.Count(GameStates::evBackToMainMenu), 1);
}

}  // namespace
