// The editor's branch entered by a test (the game itself never sends
// evEditor): a simulation without a human kingdom ends on its first frame
// and the finishing state puts the editor's scene back from the two profile
// files, which are then gone; a missing file restores nothing.
#include <gtest/gtest.h>

#include <string>

#include "base/event_value.h"
#include "game/gamestates/gamestates_editor_states.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_level.h"
#include "game/gamestates/gamestates_tree_editor.h"
#include "io/folders.h"
#include "io/repository.h"
#include "level_flow_fixture.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_state.h"
#include "tests/game/support/log_capture.h"

namespace {

using namespace GameStates;

const std::string kEditor = "editor\\GameStateEditor";
const std::string kSimulation = kEditor + "\\GameStatePlayGameSimulation";

// The editor's branch under a root of its own, entered on evEditor as the
// start-up would send it; the game's own tree waits at its main menu.
class EditorRoot : public StateContainer {
public:
    EditorRoot() : StateContainer(".")
    {
        auto* editor = new GameStateEditor("editor");
        AddState(editor);
        RegisterTransition(nullptr, evEditor, "evEditor", editor);
    }
};

class EditorStatesTest : public LevelFlowFixture {
protected:
    EditorStatesTest() { editorManager.Init(new EditorRoot); }
    std::string EditorActive()
    {
        string name;
        editorManager.GetActiveStateName(name);
        return std::string(name.c_str());
    }
    GameStates::StateManager editorManager;

    // The level in game mode, as the editor's play switch leaves it, and
    // (when asked) the editor's two files stored in the profile.
    void Simulate(bool storeFiles)
    {
        xScene::eManager(xScene::eManager::M_LOAD | xScene::eManager::M_GAME_MODE)
            .Prepare(xScene::eLocation("Map1:Mis"))
            .Process();
        ASSERT_TRUE(xScene::state.GameMode());
        if (storeFiles) {
            xScene::eManager store(xScene::eManager::M_STORE);
            store.MapFile(xIo::ProfileResource(kEditorMapFile));
            store.MissionFile(xIo::ProfileResource(kEditorMissionFile));
            store.Process();
        }
        Send(evEditor);
        ASSERT_EQ(EditorActive(), kEditor + "\\GameStateEditorMain");
        Send(evGameModeSet);
    }
    static bool FileThere(const char* name) { return xIo::xRepository::Exist(xIo::ProfileResource(name)); }
};

TEST_F(EditorStatesTest, ASimulationWithoutAHumanKingdomReturnsToTheEditorAndTheFilesAreGone)
{
    Simulate(true);
    ASSERT_TRUE(FileThere(kEditorMapFile));
    ASSERT_TRUE(FileThere(kEditorMissionFile));
    EXPECT_EQ(EditorActive(), kSimulation + "\\GameStateEditorSimulation");
    EventCounter counts({evFinishSimulation, kEventEditorRestoreBegins, evGameModeReset});
    Frame();
    EXPECT_EQ(counts.Count(evFinishSimulation), 1);
    EXPECT_EQ(EditorActive(), kSimulation + "\\GameStateFinishEditorSimulation");
    Frame();
    EXPECT_EQ(counts.Count(kEventEditorRestoreBegins), 1);
    EXPECT_EQ(counts.Count(evGameModeReset), 1);
    EXPECT_EQ(EditorActive(), kEditor + "\\GameStateEditorMain");
    EXPECT_FALSE(FileThere(kEditorMapFile));
    EXPECT_FALSE(FileThere(kEditorMissionFile));
    ASSERT_NE(xScene::eScene::the, nullptr);
    EXPECT_EQ(ToString(xScene::eScene::the->Location()), "map1:mis");
}

TEST_F(EditorStatesTest, AMissingEditorFileRestoresNothingButTheEditorComesBack)
{
    Simulate(false);
    ReportRecorder reports;
    EventCounter counts({evGameModeReset});
    Frame();
    const xScene::eScene* before = xScene::eScene::the;
    Frame();
    EXPECT_EQ(xScene::eScene::the, before);
    EXPECT_EQ(counts.Count(evGameModeReset), 1);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0],
              "GameStates/FinishEditorSimulation(1) : The editor's scene files are missing: nothing was restored");
    EXPECT_EQ(EditorActive(), kEditor + "\\GameStateEditorMain");
}

TEST_F(EditorStatesTest, OnlyTheEditorKeysSixtyAndSixtyOneSwitchTheViewBack)
{
    GameStateEditorSimulation simulation("sim");
    simulation.gameView = true;
    for (int32_t key : {59, 62, 0}) {
        eEventValue<int32_t> data(&key);
        eEvent event(kEventEditorSwitchKey, &data);
        simulation.ReceiveEvent(event);
        EXPECT_TRUE(simulation.gameView) << key;
    }
    int32_t key = 61;
    eEventValue<int32_t> data(&key);
    eEvent event(kEventEditorSwitchKey, &data);
    simulation.ReceiveEvent(event);
    EXPECT_FALSE(simulation.gameView);
    EXPECT_FALSE(simulation.switching);
    // The editor's play switch brings it back; while a key switch runs it
    // is ignored.
    bool backToEditing = false;
    eEventValue<bool> toPlay(&backToEditing);
    simulation.switching = true;
    eEvent ignored(kEventSimulationStop, &toPlay);
    simulation.ReceiveEvent(ignored);
    EXPECT_FALSE(simulation.gameView);
    simulation.switching = false;
    eEvent play(kEventSimulationStop, &toPlay);
    simulation.ReceiveEvent(play);
    EXPECT_TRUE(simulation.gameView);
}

}  // namespace
