// Choosing a single mission.
#include "game/gamestates/gamestates_select_mission.h"

#include "base/event_value.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_event_data.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_main_menu.h"
#include "game/gui/gui_flow_windows.h"
#include "game/gui/gui_window_stack.h"
#include "game/guikit/guikit_window_registrator.h"
#include "game/user/user_profile_manager.h"

namespace GameStates {
// Remembers the location carried by a mission-chosen event and passes it on as
// evLoadSelectedMission when the start event arrives, while two derived states switch the windows
// shown around that. Choosing has to come before starting, because the start event sends whatever
// location is stored at that moment. Each state object stores its own location, so a choice
// received by one is not seen by the other.
bool MissionChoice::ReceiveEvent(eEvent& event)
{
    if (event == kEventMissionChosen) {
        location = CarriedLocation(event);
        return true;
    }
    if (event == kEventStartMission) {
        // The event data points at this local copy, not at the member, so a receiver must not keep
        // the pointer after Send returns.
        xScene::eLocation chosen = location;
        eEventValue<xScene::eLocation> data(&chosen);
        eEvent(evLoadSelectedMission, &data).Send();
        return true;
    }
    return false;
}

void MissionChoice::SubscribeEvents(EventSubscription& subscription)
{
    subscription.Subscribe(kEventMissionChosen);
    subscription.Subscribe(kEventStartMission);
}

bool GameStateSelectMission::OnActivate(eEvent& event)
{
    GameStateMainMenu::StartMenuMedia();
    State::OnActivate(event);
    Game::Ui::CloseAllWindows(false);
    // Both flags stay false without a profile manager, and the menu then opens as Open(false,
    // false).
    bool saves = false;
    bool lastSave = false;
    if (ProfileManager* profiles = Game::Application::Instance().GetProfileManager()) {
        const Game::SaveLoad::SaveLoadManager& list = profiles->GetSaveLoadManager();
        saves = list.HasSaves(false);
        lastSave = !Game::SaveLoad::SaveLoadManager::LastSaveName(false).empty();
    }
    // Continuing needs both facts: with saves but no last save name the call is Open(false, true).
    if (auto* menu = GUI::LogicWindowRegistrator<Game::Ui::SingleMenuWindow>::Get())
        menu->Open(saves && lastSave, saves);
    return true;
}

bool GameStateSelectMissionDialog::OnActivate(eEvent& event)
{
    if (GUI::LogicWindow* menu = GUI::LogicWindow::Find(Game::Ui::SingleMenuWindow::kWindowName))
        menu->Close();
    if (auto* missions = GUI::LogicWindowRegistrator<Game::Ui::MissionSingleWindow>::Get())
        missions->Open();
    return State::OnActivate(event);
}

void GameStateSelectMissionDialog::OnDeactivate()
{
    if (GUI::LogicWindow* missions = GUI::LogicWindow::Find(Game::Ui::MissionSingleWindow::kWindowName))
        missions->Close();
    State::OnDeactivate();
}

}  // namespace GameStates
