// The menu and selection states: the single-mission menu's buttons from
// the save list, the options over a level, and where the save dialogs go
// back to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "base/event_value.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_event_data.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_front_end_states.h"
#include "game/gamestates/gamestates_select_mission.h"
#include "game/gamestates/gamestates_select_save.h"
#include "game/gui/gui_flow_windows.h"
#include "game/gui/gui_init.h"
#include "game/gui/gui_main_game_window.h"
#include "game/guikit/guikit_window_registrator.h"
#include "game/user/user_profile_manager.h"
#include "level_flow_fixture.h"
#include "scene/scene/scene_fog.h"

namespace {

using namespace GameStates;

// The events the states send back, each with the text it carries.
class Sent : public eEventable {
public:
    // Listening starts here and ends in the destructor, so a Sent must exist before the state
    // under test is asked to go back.
    Sent()
    {
        for (uint32_t id : {evBack, evSelectMission, evBackToGame, evSelectCampaignMission})
            SetHandler(id);
    }
    ~Sent() override { RemoveHandlers(); }
    void HandleEvent(eEvent& event) override
    {
        // The colon tells whether the event had data, even when the carried text is empty: evBack:
        // is an evBack with data and no text, while evSelectMission without a colon had none.
        events.push_back(std::string(TreeEventName(event)) + (event.Data() ? ":" + CarriedText(event) : ""));
    }
    std::vector<std::string> events;
};

// The windows, the save list and the last save's name belong to shared objects, so the destructor
// empties them for the next test. The GUI itself is set up once and kept.
class MenuStatesTest : public testing::Test {
protected:
    MenuStatesTest()
    {
        if (!Game::IsGUIInitialized())
            Game::InitGUI(false);
    }
    ~MenuStatesTest() override
    {
        GUI::Application::Instance().CloseAllWindows();
        // The first Saves() is the helper that fetches the manager, the second is the manager's
        // own list.
        Saves().Saves().clear();
        Game::SaveLoad::SaveLoadManager::SetLastSaveName(false, "");
    }
    static Game::SaveLoad::SaveLoadManager& Saves()
    {
        return Game::Application::Instance().GetProfileManager()->GetSaveLoadManager();
    }
    // Activates the state without a state manager. The events it sends are therefore observed by
    // the test and lead to no transition.
    template <class S>
    static void Enter(S& state, uint32_t id)
    {
        eEvent event(id);
        state.Activate(event);
    }
    // Hands over an event carrying a mode and returns the state's own answer. The event points at
    // the local parameter, which lives until ReceiveEvent() has returned.
    template <class S>
    static bool Deliver(S& state, uint32_t id, int32_t mode)
    {
        eEventValue<int32_t> data(&mode);
        eEvent event(id, &data);
        return state.ReceiveEvent(event);
    }
    // The same without data, as for the request to go back.
    template <class S>
    static bool Deliver(S& state, uint32_t id)
    {
        eEvent event(id);
        return state.ReceiveEvent(event);
    }
};

TEST_F(MenuStatesTest, TheSingleMissionMenusButtonsFollowTheSaveList)
{
    struct Row {
        std::vector<int32_t> kinds;
        const char* lastSave;
        bool continueEnabled;
        bool loadEnabled;
    };
    // Kind 0 is a single-mission save and any other kind a campaign save. Loading needs a
    // single-mission save in the list; continuing also needs a last name. So {1, 0} with an empty
    // name allows loading alone.
    const Row rows[] = {
        {{}, "", false, false},
        {{}, "Slot1", false, false},
        {{1}, "Slot1", false, false},
        {{1, 0}, "", false, true},
        {{0}, "Slot1", true, true},
    };
    for (const Row& row : rows) {
        // The rows share one manager, so the saves of the row before must go first.
        Saves().Saves().clear();
        for (int32_t kind : row.kinds) {
            Game::SaveLoad::SaveLoadInfo save;
            // The saves are called s while the last name is Slot1, and the final row still enables
            // continuing: the name does not have to be found in the list.
            save.name = "s";
            save.campaign = kind != 0;
            Saves().Saves().push_back(save);
        }
        Game::SaveLoad::SaveLoadManager::SetLastSaveName(false, row.lastSave);
        // A new state is entered after the list and the last name are in place, because the
        // buttons are read right after entry.
        GameStateSelectMission select(".");
        Enter(select, evSingleGame);
        const auto* menu = GUI::LogicWindowRegistrator<Game::Ui::SingleMenuWindow>::Get();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->IsOpened());
        EXPECT_EQ(menu->IsButtonEnabled("but_continue"), row.continueEnabled) << row.kinds.size() << row.lastSave;
        EXPECT_EQ(menu->IsButtonEnabled("but_load_mission"), row.loadEnabled) << row.kinds.size() << row.lastSave;
        select.Deactivate();
    }
}

TEST_F(MenuStatesTest, TheOptionsKeepTheFogOnOverALevelAndLeaveItAloneOverTheMenu)
{
    ExtenderScene scene;
    auto* game = GUI::LogicWindowRegistrator<Game::Ui::MainGameWindow>::Get();
    ASSERT_NE(game, nullptr);
    GameStateOptions options(".");

    // An open main game window stands for the level here; the same state is entered again below
    // with it closed.
    game->Open(0, 0);
    Enter(options, evOptions);
    EXPECT_TRUE(xScene::FogEnabled());
    EXPECT_TRUE(GUI::LogicWindow::Find("OPTIONS")->IsOpened());
    options.Deactivate();
    EXPECT_FALSE(xScene::FogEnabled());

    game->Close();
    Enter(options, evOptions);
    EXPECT_FALSE(xScene::FogEnabled());
    options.Deactivate();
    // Over the menu both starting values are tried. Fog off staying off would also pass if leaving
    // simply switched it off, so fog on must stay on too.
    xScene::FogEnable(true);
    Enter(options, evOptions);
    options.Deactivate();
    EXPECT_TRUE(xScene::FogEnabled());
}

TEST_F(MenuStatesTest, TheSingleMissionSaveDialogGoesBackByItsModeAndForgetsItWhenLeft)
{
    Sent sent;
    GameStateSelectSingleMissionSave dialog(".");
    Enter(dialog, evLoadMissionDlg);
    // Here the mode arrives after entry. It decides the way back: from a level evBack with data,
    // from the menu evSelectMission without.
    EXPECT_FALSE(Deliver(dialog, evLoadMissionDlg, GDOM_FROM_LEVEL));
    const Game::Ui::MissionLoadWindow* window = Game::Ui::MissionLoadWindow::GetCurrent();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsOpened());
    EXPECT_TRUE(window->SingleMission());
    EXPECT_FALSE(Deliver(dialog, evBackToPreviousState));
    // A second mode replaces the first while the dialog stays active, so one visit covers both
    // ways back.
    EXPECT_FALSE(Deliver(dialog, evLoadMissionDlg, GDOM_FROM_MENU));
    EXPECT_FALSE(Deliver(dialog, evBackToPreviousState));
    EXPECT_EQ(sent.events, (std::vector<std::string>{"evBack:", "evSelectMission"}));

    dialog.Deactivate();
    // Leaving clears the mode, unlike the campaign dialog below, which keeps it.
    EXPECT_EQ(dialog.Mode(), GDOM_UNDEFINED);
    EXPECT_FALSE(window->IsOpened());
}

TEST_F(MenuStatesTest, TheCampaignSaveDialogReturnsToTheLevelTheMapOrTheMenuAndKeepsItsMode)
{
    struct Row {
        int32_t mode;
        bool mapOpen;
        bool handled;
        const char* sent;
    };
    // For the level the mode alone decides. From the menu the open map chooses between
    // evSelectCampaignMission and evBack, and that last case is the one reported as not handled.
    const Row rows[] = {
        {GDOM_FROM_LEVEL, false, true, "evBackToGame"},
        {GDOM_FROM_MENU, true, true, "evSelectCampaignMission"},
        {GDOM_FROM_MENU, false, false, "evBack:"},
    };
    auto* map = GUI::LogicWindowRegistrator<Game::Ui::StrategicMapWindow>::Get();
    auto* ingame = GUI::LogicWindowRegistrator<Game::Ui::IngameMenuWindow>::Get();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(ingame, nullptr);
    for (const Row& row : rows) {
        // Made anew for each row, so its list holds the events of that row alone.
        Sent sent;
        GameStateSelectCampaignSave dialog(".");
        // The mode comes before entry here, the reverse of the single-mission test.
        Deliver(dialog, evLoadCampaignDlg, row.mode);
        Enter(dialog, evLoadCampaignDlg);
        EXPECT_FALSE(Game::Ui::MissionLoadWindow::GetCurrent()->SingleMission());
        if (row.mapOpen)
            map->Open();
        // Opened in each row to show that returning to the level closes it and the other two ways
        // leave it open.
        ingame->Open();
        EXPECT_EQ(Deliver(dialog, evBackToPreviousState), row.handled) << row.sent;
        EXPECT_EQ(sent.events, std::vector<std::string>{row.sent});
        EXPECT_EQ(ingame->IsOpened(), row.mode != GDOM_FROM_LEVEL) << row.sent;
        dialog.Deactivate();
        EXPECT_EQ(dialog.Mode(), row.mode);
        // The second row opens the map and the third needs it closed, so the windows cannot be
        // carried over.
        GUI::Application::Instance().CloseAllWindows();
    }
}

}  // namespace
