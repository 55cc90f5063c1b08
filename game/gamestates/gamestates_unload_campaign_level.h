#pragma once
// Leaving a campaign level: entered on evDone (to the campaign map),
// evBackToMainMenu (to the menu) or evLoadSelectedMission (to another
// level); it closes the main game window at once and, on the next frame,
// every window and the scene, then sends where to go.
//
//     GameStates::GameStateUnloadCampaignLevel unload(path);   // a child of the campaign
#include <cstdint>

#include "game/gamestates/gamestates_state.h"
#include "scene/scene/scene_location.h"

namespace GameStates {

class GAME_API GameStateUnloadCampaignLevel : public State {
public:
    enum WhereToGo : int32_t {
        GOTO_MAIN_MENU = 0,
        GOTO_MISSION_SELECT = 1,
        GOTO_LOAD_LEVEL = 2,
        GOTO_SOMEWHERE = 3,  // not known: the value at rest
    };

    explicit GameStateUnloadCampaignLevel(const string& name) : State(name) {}

    // The game window closed, the target taken from the event.
    bool OnActivate(eEvent& event) override;
    // The frame while active: the windows and the scene closed, the
    // target's event sent.
    bool ReceiveEvent(eEvent& event) override;
    // The frame.
    void SubscribeEvents(EventSubscription& subscription) override;

    WhereToGo Target() const { return whereToGo; }

private:
    WhereToGo whereToGo = GOTO_SOMEWHERE;
    xScene::eLocation location;
};

}  // namespace GameStates
