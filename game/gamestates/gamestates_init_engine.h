#pragma once
// The first state of the game: the engine's start-up. Entered on the
// start-up event; on the first frame after it, it sends evBackToMainMenu.
// A console request to load a level loads it at once.
//
//     if (g_engineInitialised) ...       // the start-up has run to its end
#include "game/gamestates/gamestates_state.h"

// False until the start-up state's activation has run to its end.
GAME_API extern bool g_engineInitialised;

namespace GameStates {

class GAME_API GameStateInitEngine : public State {
public:
    explicit GameStateInitEngine(const string& name) : State(name) {}

    // The start-up; the flag that it finished.
    bool OnActivate(eEvent& event) override;
    // The frame event sends evBackToMainMenu; a console load request loads
    // the level. Never handled.
    bool ReceiveEvent(eEvent& event) override;
    // The frame event, then the console load request.
    void SubscribeEvents(EventSubscription& subscription) override;
};

}  // namespace GameStates
