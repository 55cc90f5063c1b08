// Leaving a campaign level.
#include "game/gamestates/gamestates_unload_campaign_level.h"

#include "base/console.h"
#include "base/event_value.h"
#include "game/gamestates/gamestates_event_data.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_unload_level.h"
#include "game/gui/gui_window_stack.h"
#include "game/stdlib/stdlib_debug.h"

namespace GameStates {

// Only notes the target and closes the game window; the windows and the scene wait for the frame
// event in ReceiveEvent.
bool GameStateUnloadCampaignLevel::OnActivate(eEvent& event)
{
    State::OnActivate(event);
    CloseGameWindow();
    switch (static_cast<uint32_t>(event)) {
    case evDone:
        whereToGo = GOTO_MISSION_SELECT;
        break;
    case evBackToMainMenu:
        whereToGo = GOTO_MAIN_MENU;
        break;
    case evLoadSelectedMission:
        whereToGo = GOTO_LOAD_LEVEL;
        // The location has to be taken now, as the frame event that triggers the unloading is a
        // different event.
        location = CarriedLocation(event);
        break;
    default:
        whereToGo = GOTO_SOMEWHERE;
        break;
    }
    Assert(whereToGo != GOTO_SOMEWHERE);
    return true;
}

bool GameStateUnloadCampaignLevel::ReceiveEvent(eEvent& event)
{
    if (event != kEventGameFrame || !IsActive())
        return false;
    if (whereToGo == GOTO_SOMEWHERE) {
        xConsole::eWriter(3) << "GameStateUnloadCampaignLevel::whereToGo has undefined value!" << xConsole::endl;
        Assert(whereToGo != GOTO_SOMEWHERE);
        return false;
    }
    Game::Ui::CloseAllWindows(false);
    UnloadScene();
    // The target is copied and reset before anything is sent, so if a send activates this state
    // again, the new target is not wiped afterwards.
    const WhereToGo target = whereToGo;
    whereToGo = GOTO_SOMEWHERE;
    switch (target) {
    case GOTO_MISSION_SELECT:
        // Unlike the other two targets, this one does not repeat its cause: evDone came in and
        // evSelectCampaignMission goes out.
        eEvent(evSelectCampaignMission).Send();
        break;
    case GOTO_MAIN_MENU:
        eEvent(evBackToMainMenu).Send();
        break;
    // Only GOTO_LOAD_LEVEL gets here, since GOTO_SOMEWHERE has returned above.
    default: {
        // The event is given a local copy, so a new activation during Send can overwrite the
        // member without changing it.
        xScene::eLocation next = location;
        eEventValue<xScene::eLocation> data(&next);
        eEvent(evLoadSelectedMission, &data).Send();
        break;
    }
    }
    return true;
}

void GameStateUnloadCampaignLevel::SubscribeEvents(EventSubscription& subscription)
{
    subscription.Subscribe(kEventGameFrame);
}

}  // namespace GameStates
