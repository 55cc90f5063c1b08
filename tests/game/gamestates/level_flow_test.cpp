// Playing a single mission through the whole tree: choosing it, loading it
// in one frame, the level's two updates, leaving it for the menu, returning
// to it from its options, and the ways a load goes back to the menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/camera_control.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_init_helpers.h"
#include "game/stdlib/stdlib_debug_trace.h"
#include "game/gamestates/gamestates_level.h"
#include "base/event_value.h"
#include "game/gamestates/gamestates_select_mission.h"
#include "game/gamestates/gamestates_select_save.h"
#include "game/saveload/saveload_manager.h"
#include "game/saveload/saveload_save_load_info.h"
#include "scene/scene/scene_manager.h"
#include "game/gamestates/gamestates_event_data.h"
#include "game/gui/gui_main_game_window.h"
#include "game/gui/gui_std_messages_queue.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/gamestates/gamestates_application.h"
#include "game/user/user_profile_manager.h"
#include "io/repository.h"
#include "io/sdl_writer.h"
#include "io/system.h"
#include "io/stream.h"
#include "support/manual_clock.h"
#include "level_flow_fixture.h"
#include "scene/scene/scene.h"
#include "support/console_capture.h"
#include "tests/game/support/log_capture.h"

namespace {

using namespace GameStates;

constexpr const char* kLevel = ".\\GameStateMain\\GameStateSingleGame\\GameStateLevel";
constexpr const char* kLoad = ".\\GameStateMain\\GameStateSingleGame\\GameStateLoadLevel";
constexpr const char* kMenu = ".\\GameStateMain\\GameStateMainMenu";

// Drives the state tree by events and frames over the small map, and offers a stored save of that
// map. Most tests check the active state by its full name after each step.
class LevelFlowTest : public LevelFlowFixture {
protected:
    // From the menu into the level, through its one loading frame.
    void EnterLevel()
    {
        Send(evSingleGame);
        SendLocation(kEventMissionChosen, "Map1:Mis");
        Send(kEventStartMission);
        // A failed ASSERT here leaves only this helper, not the test that called it, so the test's
        // later checks still run.
        ASSERT_EQ(Active(), kLoad);
        // The events only choose the mission and enter the loading state; the load itself happens
        // in this frame.
        Frame();
        ASSERT_EQ(Active(), kLevel);
    }
    // Must be called while the tree has the level's item: the result of Find is used without a
    // null check, and an item of another type throws std::bad_cast.
    GameStateLevel& Level() { return dynamic_cast<GameStateLevel&>(*Find(kLevel)); }

    // The loaded map stored as the single save "name" in the folder (a
    // "save<n>") of the application's save list, which lists it; the scene
    // is closed afterwards.
    static Game::SaveLoad::SaveLoadInfo ListedSave(const std::string& folder, const std::string& name)
    {
        const std::string root = "@/flow_saves/";
        Game::SaveLoad::SaveLoadManager& saves = Game::Application::Instance().GetProfileManager()->GetSaveLoadManager();
        saves.Init(root);
        // Loads the map first, because the store below writes out the scene that is current.
        xScene::eManager(xScene::eManager::M_LOAD).Prepare(xScene::eLocation("Map1:Mis")).Process();
        const std::string files = root + "singles/" + folder + "/";
        // The save's folder is made before the three files and the description are written into
        // it.
        xIo::xSystem::xPath::Create(xIo::xRepository::File(xIo::eResourceName(files)));
        {
            xScene::eManager store(xScene::eManager::M_STORE);
            store.MapFile(xIo::eResourceName(files + "map.sav"));
            store.MissionFile(xIo::eResourceName(files + "mission.sav"));
            store.StateFile(xIo::eResourceName(files + "state.sav"));
            store.Process();
        }
        // Closed only after the store has run, so the test begins without a scene and a later one
        // must come from the save.
        xScene::Close();
        Game::SaveLoad::SaveLoadInfo save;
        save.name = name;
        save.origin = xScene::eLocation("Map1:Mis");
        {
            // The writer lives in its own block, so it is destroyed before the list is read again
            // below.
            xIo::xSdl::eWriter info{xIo::eResourceName(files + "info.sav")};
            save.Store(info);
        }
        // The second Init reads the folder anew; the first one ran before the save was there.
        saves.Init(root);
        const auto found = saves.Find(name, false);
        // A save that is not listed comes back as built here, with no folder filled in. The
        // caller's check of save.folder tells the two apart.
        return found != saves.Saves().end() ? *found : save;
    }
    ~LevelFlowTest() override
    {
        Game::SaveLoad::SaveLoadManager& saves = Game::Application::Instance().GetProfileManager()->GetSaveLoadManager();
        // The manager belongs to the application and outlives the test. The root is compared
        // first, so that DeleteAll touches only the saves made by ListedSave; the list is then
        // taken off that folder.
        if (saves.Root() == "@/flow_saves/") {
            saves.DeleteAll();
            saves.Init(string());
        }
    }

    EventCounter updates{kEventLevelFirstUpdate, kEventLevelSecondUpdate};
};

TEST_F(LevelFlowTest, AChosenMissionLoadsInOneFrameAndItsUpdatesRunOnceEach)
{
    ASSERT_EQ(Active(), kMenu);
    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    Debug::g_MemoryLogEnabled = true;
    EnterLevel();
    ASSERT_NE(xScene::eScene::the, nullptr);
    EXPECT_TRUE(xScene::eScene::the->GameMode());
    // The loading frame itself sends no update; the first comes with the next frame.
    EXPECT_EQ(updates.Count(kEventLevelFirstUpdate), 0);

    Frame();
    EXPECT_EQ(updates.Count(kEventLevelFirstUpdate), 1);
    EXPECT_EQ(updates.Count(kEventLevelSecondUpdate), 0);
    Frame();
    // A third frame in the level, to show that neither update is sent a second time.
    Frame();
    EXPECT_EQ(updates.Count(kEventLevelFirstUpdate), 1);
    EXPECT_EQ(updates.Count(kEventLevelSecondUpdate), 1);
    Debug::g_MemoryLogEnabled = false;

    std::string text;
    for (const std::string& line : log.Lines())
        text += line + "\n";
    EXPECT_NE(text.find("**** GameStateLoadLevel - BEGIN LOADING LEVEL "), std::string::npos) << text;
    EXPECT_NE(text.find("**** GameStateLoadLevel - LEVEL LOADED in "), std::string::npos) << text;
    EXPECT_NE(text.find(">>>> GameStateLevel::FirstUpdate starting..."), std::string::npos) << text;
    EXPECT_NE(text.find(">>>> GameStateLevel::SecondUpdate started in "), std::string::npos) << text;
    // The load's line and two around each update.
    size_t memoryLines = 0;
    for (size_t at = text.find("Memory, used/total: "); at != std::string::npos; at = text.find("Memory, used/total: ", at + 1))
        ++memoryLines;
    EXPECT_EQ(memoryLines, 5u) << text;
    // The memory lines count from the last one: back to none for the tests after.
    Debug::LogMemoryUsage(Debug::MemoryStatus(), "", 0, "");
}

// The returning flag of each 7000098.
class InitialisedProbe : public eEventable {
public:
    InitialisedProbe() { SetHandler(kEventGameStateInitialised); }
    ~InitialisedProbe() override { RemoveHandlers(); }
    void HandleEvent(eEvent& event) override
    {
        // The flag is copied out now, since the event's data holds only a pointer to it.
        returning.push_back(*static_cast<const eEventValue<bool>*>(event.Data())->value);
    }
    std::vector<bool> returning;
};

TEST_F(LevelFlowTest, ReturningFromTheOptionsRunsBothUpdatesAgainAndKeepsTheCamera)
{
    // Made before the level is entered, so that it also hears the first start.
    InitialisedProbe initialised;
    EnterLevel();
    Frame();
    Frame();
    xSceneControl::eCameraControl* control = Level().CameraControl();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(xSceneControl::eCameraControl::Current(), control);
    control->Position(Vec3(12, 34, 0));
    // Read back instead of using the 12 and 34 asked for, so the test does not depend on whether
    // the control adjusts the position it is given.
    const Vec3 placed = control->Position();

    Send(evOptions);
    EXPECT_EQ(Active(), ".\\GameStateMain\\GameStateSingleGame\\GameStateOptions");
    // While the options are active the level's control is not the current one, so the later check
    // proves that the return puts it back.
    EXPECT_NE(xSceneControl::eCameraControl::Current(), control);
    Send(evBack);
    ASSERT_EQ(Active(), kLevel);
    Frame();
    Frame();
    // The counts include the first entry: one from entering and one from returning make two.
    EXPECT_EQ(updates.Count(kEventLevelFirstUpdate), 2);
    EXPECT_EQ(updates.Count(kEventLevelSecondUpdate), 2);
    // The same object and not a new one at the same place: the level keeps its control while the
    // options are open.
    EXPECT_EQ(Level().CameraControl(), control);
    EXPECT_EQ(xSceneControl::eCameraControl::Current(), control);
    EXPECT_EQ(control->Position().x, placed.x);
    EXPECT_EQ(control->Position().y, placed.y);
    // False for the fresh start, true for the return from the options.
    EXPECT_EQ(initialised.returning, (std::vector<bool>{false, true}));
}

TEST_F(LevelFlowTest, BackToTheMenuClosesTheSceneOneFrameLaterAndEndsInTheMenu)
{
    EnterLevel();
    Frame();
    Send(evBackToMainMenu);
    EXPECT_EQ(Active(), ".\\GameStateMain\\GameStateSingleGame\\GameStateUnloadLevel");
    // The event only moves the tree to the unloading state. The scene is still there until the
    // next frame, which closes it and goes on to the menu.
    EXPECT_NE(xScene::eScene::the, nullptr);
    Frame();
    EXPECT_EQ(xScene::eScene::the, nullptr);
    EXPECT_EQ(Active(), kMenu);
    // And the single game can be entered again.
    Send(evSingleGame);
    EXPECT_EQ(Active(), ".\\GameStateMain\\GameStateSingleGame\\GameStateSelectMission");
}

TEST_F(LevelFlowTest, ALevelThatCannotBeLoadedIsReportedAndGoesBackToTheMenu)
{
    ReportRecorder reports;
    Send(evSingleGame);
    // This event goes straight to the loading state, without the choice and start events that
    // EnterLevel sends.
    SendLocation(evLoadSelectedMission, "NoSuchMap:Mis");
    ASSERT_EQ(Active(), kLoad);
    Frame();
    EXPECT_EQ(Active(), kMenu);
    ASSERT_FALSE(reports.lines.empty());
    // Only the last report is checked, as the loader may tell its own reason before it.
    EXPECT_NE(reports.lines.back().find("The level could not be loaded"), std::string::npos) << reports.lines.back();
    // The single game opens on the mission choice again, so the failed load leaves nothing behind
    // that would block a new start.
    Send(evSingleGame);
    EXPECT_EQ(Active(), ".\\GameStateMain\\GameStateSingleGame\\GameStateSelectMission");
}

TEST_F(LevelFlowTest, ASavedGameAskedForWithoutItsDescriptionGoesBackToTheMenuOnTheNextFrame)
{
    // With these outputs the failed assertion is written to the error log and the run goes on, so
    // the way back to the menu can be followed.
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    Send(evSingleGame);
    SendValue(evLoadMissionDlg, GDOM_FROM_MENU);
    ASSERT_EQ(Active(), ".\\GameStateMain\\GameStateSingleGame\\GameStateSelectSingleMissionSave");
    // The event does carry data, but the value pointer inside it is null. This is the case the
    // state has to notice before it uses the description.
    eEventValue<Game::SaveLoad::SaveLoadInfo*> none(nullptr);
    eEvent(evLoadSelectedGame, &none).Send();
    // The loading state is entered even so; the return to the menu waits for the next frame.
    ASSERT_EQ(Active(), kLoad);
    std::string logged;
    for (const std::string& line : errors.Lines())
        logged += line;
    EXPECT_NE(logged.find("Assert failed, pSaveInfo, "), std::string::npos) << logged;
    Frame();
    EXPECT_EQ(Active(), kMenu);
    EXPECT_EQ(xScene::eScene::the, nullptr);
}

TEST_F(LevelFlowTest, TheLoadTimeSurvivesTheTickCountsWrap)
{
    // Ten milliseconds before the 32-bit tick count wraps.
    xTest::eManualClock clock((uint64_t(UINT32_MAX) - 10) * 1000000ull);
    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    Send(evSingleGame);
    SendLocation(evLoadSelectedMission, "Map1:Mis");
    // From 4294967285 ms the clock goes to 4294967325, which as a 32-bit count is 29. The unsigned
    // difference 29 - 4294967285 is 40 again, so the line reads 0.0400 seconds.
    clock.AdvanceMs(40);
    Frame();
    ASSERT_EQ(Active(), kLevel);
    std::string text;
    for (const std::string& line : log.Lines())
        text += line + "\n";
    EXPECT_NE(text.find("**** GameStateLoadLevel - LEVEL LOADED in 0.0400 seconds"), std::string::npos) << text;
}

TEST_F(LevelFlowTest, TheMenuKeyOpensAndClosesTheInGameMenuOrClosesTheShownMessage)
{
    EnterLevel();
    auto* game = Game::Ui::MainGameWindow::Get();
    ASSERT_NE(game, nullptr);
    // The game window is opened by hand, so that the menu key is tried with it on the screen.
    game->Open(Game::Ui::MainGameWindow::kLayer, 0);
    const GUI::LogicWindow* menu = GUI::LogicWindow::Find("MENU_INGAME");
    Send(kEventKeyMenu);
    EXPECT_TRUE(menu->IsTopWindow());
    Send(kEventKeyMenu);
    EXPECT_FALSE(menu->IsOpened());

    Game::Ui::StdMessagesQueue& messages = Game::Ui::StdMessagesQueue::Instance();
    messages.Push("#a", "#first", "");
    messages.Push("#b", "#second", "");
    messages.Push("#c", "#third", "");
    Send(kEventKeyMenu);
    // The shown message takes the key before the menu does: one of the three is gone, two are
    // left, and the menu stays closed.
    EXPECT_FALSE(menu->IsOpened());
    EXPECT_EQ(messages.Count(), 2u);
    Send(kEventKeyConfirm);
    // Checked right after the confirm key, with no frame run in between.
    EXPECT_FALSE(messages.IsShowing());
}

TEST_F(LevelFlowTest, ASavedGameLoadsItsThreeFilesInOneFrameAndTakesItsLocation)
{
    // The save is written through the scene manager from the loaded map.
    Game::SaveLoad::SaveLoadInfo save = ListedSave("save1", "Slot1");
    ASSERT_EQ(save.folder, "save1");
    // The event carries the address of a pointer, so the pointer needs a variable of its own. Both
    // it and the save live past the frame that does the loading.
    Game::SaveLoad::SaveLoadInfo* pSaveInfo = &save;
    eEventValue<Game::SaveLoad::SaveLoadInfo*> data(&pSaveInfo);

    Send(evSingleGame);
    // The save is chosen from the page of saves, so that page is opened before the save is sent.
    SendValue(evLoadMissionDlg, GDOM_FROM_MENU);
    eEvent(evLoadSelectedGame, &data).Send();
    ASSERT_EQ(Active(), kLoad);
    Frame();
    EXPECT_EQ(Active(), kLevel);
    ASSERT_NE(xScene::eScene::the, nullptr);
    EXPECT_EQ(xScene::eScene::the->Entities().size(), 5u);
    // The place is that of the map the save came from, not the path of the files it was read from.
    EXPECT_EQ(ToString(xScene::eScene::the->Location()), ToString(save.origin));

    // A save the list does not hold is refused and the scene stays.
    const xScene::eScene* scene = xScene::eScene::the;
    // A new manager with an empty description: Load answers false, and the same scene object is
    // still current afterwards.
    EXPECT_FALSE(Game::SaveLoad::SaveLoadManager().Load(Game::SaveLoad::SaveLoadInfo()));
    EXPECT_EQ(xScene::eScene::the, scene);
}

// A save whose state file was cut short is reported with the save and the
// load goes back to the menu it was asked from.
TEST_F(LevelFlowTest, ASavedGameCutShortIsReportedAndGoesBackToTheMenu)
{
    Game::SaveLoad::SaveLoadInfo save = ListedSave("save2", "Slot2");
    {
        // Two of the three braces are never closed, and the text ends on its second line, which is
        // the line number the report names.
        const std::string cut = "{base {active}\r\n\t{status";
        const std::unique_ptr<xIo::eStream> state(xIo::GetStream(xIo::eResourceName("@/flow_saves/singles/save2/state.sav"),
                                                                 xIo::eModeWrite | xIo::eModeCreate,
                                                                 xIo::defaultBufferSize));
        ASSERT_NE(state, nullptr);
        // The stream closes with this block, so the short text is in the file before the load
        // opens it.
        state->Write(cut.data(), int(cut.size()));
    }
    Game::SaveLoad::SaveLoadInfo* pSaveInfo = &save;
    eEventValue<Game::SaveLoad::SaveLoadInfo*> data(&pSaveInfo);

    ReportRecorder reports;
    Send(evSingleGame);
    SendValue(evLoadMissionDlg, GDOM_FROM_MENU);
    eEvent(evLoadSelectedGame, &data).Send();
    ASSERT_EQ(Active(), kLoad);
    Frame();
    EXPECT_EQ(Active(), kMenu);
    // The scene that was begun is gone too; no half-loaded one is left under the menu.
    EXPECT_EQ(xScene::eScene::the, nullptr);
    // Two reports in order: first the reader's, with file and line, then the loading state's own.
    ASSERT_EQ(reports.lines.size(), 2u);
    EXPECT_NE(reports.lines[0].find("/flow_saves/singles/save2/state.sav\", 2: SDL: "), std::string::npos)
        << reports.lines[0];
    EXPECT_NE(reports.lines[1].find("The level could not be loaded"), std::string::npos) << reports.lines[1];
}

// Three forms are told apart: no data at all, data that points to a text, and data whose pointer
// is null. The first and last both give the empty text, so a caller needs no check of its own.
TEST(FlowEventDataTest, AnEventSentAgainWithoutDataCarriesTheEmptyText)
{
    EXPECT_EQ(CarriedText(eEvent(evBack)), "");
    string reason = "lost connection";
    eEventValue<string> data(&reason);
    EXPECT_EQ(CarriedText(eEvent(evBack, &data)), "lost connection");
    eEventValue<string> none(nullptr);
    EXPECT_EQ(CarriedText(eEvent(evQuit, &none)), "");
}

}  // namespace
