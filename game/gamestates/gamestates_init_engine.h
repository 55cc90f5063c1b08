#pragma once
// The first state of the game: the engine's start-up. Entered on the
// start-up event, it brings the engine up in one sequence of timed steps
// (splash window, resources, render device, GUI, registry, scripts, main
// window, input devices, modules, every data base, the first page), each
// written to the start-up log; on the first frame after it, it sends
// evBackToMainMenu. A console request to load a level loads it at once.
//
//     if (g_engineInitialised) ...       // the start-up has run to its end
//     if (campaign.GetName() == g_currentCampaignName) ...
#include "game/gamestates/gamestates_state.h"

// False until the start-up state's activation has run to its end.
GAME_API extern bool g_engineInitialised;
// The campaign of the edition the program runs; empty for an edition that
// has none. Set by the start-up.
GAME_API extern string g_currentCampaignName;

namespace GameStates {

class GAME_API GameStateInitEngine : public State {
public:
    explicit GameStateInitEngine(const string& name) : State(name) {}

    // The start-up's steps in their order; sets g_engineInitialised and
    // answers true.
    bool OnActivate(eEvent& event) override;
    // The frame event sends evBackToMainMenu; a console load request loads
    // the level. Never handled.
    bool ReceiveEvent(eEvent& event) override;
    // The frame event, then the console load request.
    void SubscribeEvents(EventSubscription& subscription) override;
};

}  // namespace GameStates
