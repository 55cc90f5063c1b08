#pragma once
// The front end's simple screens: the choice of the multiplayer network
// ("MENU_MULTIPLAYER"), the profiles ("PROFILES", in its new-campaign form
// on evCampaignNewSelectProfile), the options ("OPTIONS"; over a running
// level the fog stays on while they are shown) and the credits ("CREDITS").
// None of them handles an event.
//
//     auto* options = new GameStates::GameStateOptions(path);   // entered on evOptions
#include "game/gamestates/gamestates_init_helpers.h"
#include "game/gamestates/gamestates_state.h"

namespace GameStates {

// A screen of the front end: its lines, no event handled or subscribed.
class GAME_API FrontEndState : public State {
public:
    explicit FrontEndState(const string& name) : State(name) {}
    bool ReceiveEvent(eEvent&) override { return false; }
    void SubscribeEvents(EventSubscription&) override {}
};

class GAME_API GameStateSelectMultiplayerType : public FrontEndState {
public:
    using FrontEndState::FrontEndState;
    // The menu's media, the windows closed (the stack kept once), the
    // multiplayer menu shown, the online service shut down.
    bool OnActivate(eEvent& event) override;
    // The multiplayer menu closed.
    void OnDeactivate() override;
};

class GAME_API GameStateProfile : public FrontEndState {
public:
    using FrontEndState::FrontEndState;
    // The profiles shown, in their new-campaign form for
    // evCampaignNewSelectProfile.
    bool OnActivate(eEvent& event) override;
};

class GAME_API GameStateOptions : public FrontEndState, public GameStateForOfWarInitHelper {
public:
    using FrontEndState::FrontEndState;
    // Over a level the fog on; the options prepared and shown.
    bool OnActivate(eEvent& event) override;
    // Over a level the fog off.
    void OnDeactivate() override;
};

class GAME_API GameStateCredits : public FrontEndState {
public:
    using FrontEndState::FrontEndState;
    // The credits opened.
    bool OnActivate(eEvent& event) override;
};

}  // namespace GameStates
