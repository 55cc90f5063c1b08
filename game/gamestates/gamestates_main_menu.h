#pragma once
// The main menu state: entered after the start-up, left for the games, the
// options and the end.
//
//     // a child of the root, entered on evBackToMainMenu
#include "game/gamestates/gamestates_state.h"

namespace GameStates {

class GAME_API GameStateMainMenu : public State {
public:
    explicit GameStateMainMenu(const string& name) : State(name) {}

    // Handles nothing yet.
    bool ReceiveEvent(eEvent& event) override;
    // Nothing yet.
    void SubscribeEvents(EventSubscription& subscription) override;
};

}  // namespace GameStates
