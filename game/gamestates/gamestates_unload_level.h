#pragma once
// Leaving a level: entered on the event that asks where to go next, it
// closes the main game window at once and, on the next frame, the scene;
// then it sends that event again (without data), or, for
// evLoadSelectedMission, sends it with the location to load.
//
//     GameStates::GameStateUnloadLevel unload(path);   // a child of the single game and the sessions
#include <cstdint>

#include "game/gamestates/gamestates_state.h"
#include "scene/scene/scene_location.h"

namespace GameStates {

// Closes the main game window with its per-level state.
GAME_API void CloseGameWindow();
// Closes the scene; no scene is left.
GAME_API void UnloadScene();

class GAME_API GameStateUnloadLevel : public State {
public:
    explicit GameStateUnloadLevel(const string& name) : State(name) {}

    // The cause and what it carries; the game window closed.
    bool OnActivate(eEvent& event) override;
    // The frame while active: the scene closed, the cause sent on.
    bool ReceiveEvent(eEvent& event) override;
    // The frame.
    void SubscribeEvents(EventSubscription& subscription) override;

    // The activating event's id; -1 at rest.
    uint32_t Cause() const { return cause; }

private:
    uint32_t cause = uint32_t(-1);
    xScene::eLocation location;
    uint32_t storedEvent = 0;
};

}  // namespace GameStates
