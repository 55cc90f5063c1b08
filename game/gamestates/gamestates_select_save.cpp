// The save dialogs.
#include "game/gamestates/gamestates_select_save.h"

#include "base/event_value.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gui/gui_flow_windows.h"
#include "game/guikit/guikit_window_registrator.h"
#include "game/stdlib/stdlib_debug.h"

namespace GameStates {
namespace {

// The mode a dialog event carries; undefined without one.
int32_t CarriedMode(const eEvent& event)
{
    // The cast is unchecked, so an event passed here must carry an eEventValue<int32_t> or no
    // data; a null value pointer inside the data also gives GDOM_UNDEFINED.
    const auto* data = static_cast<const eEventValue<int32_t>*>(event.Data());
    return data && data->value ? *data->value : GDOM_UNDEFINED;
}

void ShowSaveWindow(int32_t mode, bool singleMission)
{
    if (auto* window = GUI::LogicWindowRegistrator<Game::Ui::MissionLoadWindow>::Get())
        window->Show(mode, singleMission);
}

void SendBack()
{
    // The event data points at this local text, which lives only until Send returns.
    string empty;
    eEventValue<string> data(&empty);
    eEvent(evBack, &data).Send();
}

}  // namespace

bool GameStateSelectSingleMissionSave::OnActivate(eEvent& event)
{
    State::OnActivate(event);
    GameStateForOfWarInitHelper::ActivateHelper(false);
    return true;
}

// The window is shown here and not in OnActivate, because the mode arrives with the event.
// Answering false even after acting lets the enclosing container look for a transition on the same
// event.
bool GameStateSelectSingleMissionSave::ReceiveEvent(eEvent& event)
{
    if (event == evLoadMissionDlg) {
        mode = CarriedMode(event);
        ShowSaveWindow(mode, true);
    } else if (event == evBackToPreviousState) {
        ToPreviousState();
    }
    return false;
}

void GameStateSelectSingleMissionSave::ToPreviousState()
{
    switch (mode) {
    case GDOM_FROM_LEVEL:
        SendBack();
        break;
    case GDOM_FROM_MENU:
        eEvent(evSelectMission).Send();
        break;
    default:
        // Fails for a mode never set or already forgotten; a value outside the enum, such as 3,
        // passes the assertion and sends nothing.
        Assert(GDOM_UNDEFINED != mode);
        break;
    }
}

void GameStateSelectSingleMissionSave::SubscribeEvents(EventSubscription& subscription)
{
    subscription.Subscribe(evLoadMissionDlg);
    subscription.Subscribe(evBackToPreviousState);
}

void GameStateSelectSingleMissionSave::OnDeactivate()
{
    State::OnDeactivate();
    GameStateForOfWarInitHelper::DeactivateHelper();
    if (Game::Ui::MissionLoadWindow* window = Game::Ui::MissionLoadWindow::GetCurrent())
        window->Close();
    // Entering again therefore needs a new evLoadMissionDlg before going back can work.
    mode = GDOM_UNDEFINED;
}

bool GameStateSelectCampaignSave::OnActivate(eEvent& event)
{
    State::OnActivate(event);
    GameStateForOfWarInitHelper::ActivateHelper(false);
    // Uses the mode stored by an earlier dialog event, or GDOM_UNDEFINED if none has come yet.
    ShowSaveWindow(mode, false);
    return true;
}

bool GameStateSelectCampaignSave::ReceiveEvent(eEvent& event)
{
    if (event == evLoadCampaignDlg || event == evLoadMissionDlg) {
        mode = CarriedMode(event);
        // Only the mode is noted; false leaves the event free to fire a container transition.
        return false;
    }
    if (event != evBackToPreviousState)
        return false;
    // GDOM_UNDEFINED takes this branch too, so a dialog without a known origin returns to the
    // game.
    if (mode != GDOM_FROM_MENU) {
        if (GUI::LogicWindow* menu = GUI::LogicWindow::Find(Game::Ui::IngameMenuWindow::kWindowName))
            menu->Close();
        eEvent(evBackToGame).Send();
        return true;
    }
    // From the menu, an open strategic map means the dialog was laid over the campaign:
    // evSelectCampaignMission is sent and the event counts as handled. With the map missing or
    // closed, evBack goes out and the answer is false.
    const GUI::LogicWindow* map = GUI::LogicWindow::Find(Game::Ui::StrategicMapWindow::kWindowName);
    if (map != nullptr && map->IsOpened()) {
        eEvent(evSelectCampaignMission).Send();
        return true;
    }
    SendBack();
    return false;
}

void GameStateSelectCampaignSave::SubscribeEvents(EventSubscription& subscription)
{
    subscription.Subscribe(evBackToPreviousState);
    subscription.Subscribe(evLoadCampaignDlg);
}

// The mode is left untouched, so the next OnActivate shows the window for the same origin.
void GameStateSelectCampaignSave::OnDeactivate()
{
    GameStateForOfWarInitHelper::DeactivateHelper();
    State::OnDeactivate();
}

}  // namespace GameStates
