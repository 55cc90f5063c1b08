// Leaving a level.
#include "game/gamestates/gamestates_unload_level.h"

#include "base/event_value.h"
#include "game/gamestates/gamestates_event_data.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gui/gui_main_game_window.h"
#include "scene/scene/scene_manager.h"

namespace GameStates {

void CloseGameWindow()
{
    if (Game::Ui::MainGameWindow* window = Game::Ui::MainGameWindow::Get())
        window->CloseWithCleanup();
}

void UnloadScene()
{
    // A loading manager given an empty location would close the scene and
    // make a new empty one; the menus run without a scene, so it is closed.
    xScene::Close();
}

bool GameStateUnloadLevel::OnActivate(eEvent& event)
{
    State::OnActivate(event);
    cause = event;
    if (event == evLoadSelectedMission)
        location = CarriedLocation(event);
    else
        storedEvent = event;
    CloseGameWindow();
    return true;
}

bool GameStateUnloadLevel::ReceiveEvent(eEvent& event)
{
    if (event != kEventGameFrame || !IsActive())
        return false;
    UnloadScene();
    const uint32_t sent = cause;
    cause = uint32_t(-1);
    if (sent == evLoadSelectedMission) {
        xScene::eLocation next = location;
        eEventValue<xScene::eLocation> data(&next);
        eEvent(evLoadSelectedMission, &data).Send();
    } else {
        eEvent(storedEvent).Send();
    }
    return true;
}

void GameStateUnloadLevel::SubscribeEvents(EventSubscription& subscription)
{
    subscription.Subscribe(kEventGameFrame);
}

}  // namespace GameStates
