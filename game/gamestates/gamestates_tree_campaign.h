#pragma once
// The campaign's part of the tree: its save dialog, loading, unloading, the
// map between levels and the level being played. The campaign container
// keeps the campaign graph and the profile in step: entering a new
// campaign resets every campaign and saves the profile's fresh states, any
// other entry restores the campaigns from the profile; leaving a level
// forgets the current level's name; evUpdateProfile (after a won level)
// saves the campaigns' states into the profile, with a dump of the graph
// before and after.
//
//     auto* campaign = new GameStates::GameStateCampaignGame(path);   // entered on evCampaign...
#include "game/gamestates/gamestates_state_container.h"

namespace GameStates {

class GAME_API GameStateCampaignGame : public StateContainer {
public:
    // Five children and twenty transitions.
    explicit GameStateCampaignGame(const string& name);

    // The graph's dump, the campaigns reset or restored, then the base.
    void Activate(eEvent& event) override;
    // Its own events first, then the base's answer.
    bool ReceiveEvent(eEvent& event) override;
    // evUpdateProfile, evBackToMainMenu, evSelectCampaignMission, then the
    // base's.
    void SubscribeEvents(EventSubscription& subscription) override;
};

class GAME_API GameStateCampaignIntermission : public StateContainer {
public:
    // The map and its options: two children and nine transitions.
    explicit GameStateCampaignIntermission(const string& name);
};

class GAME_API GameStatePlayCampaignGame : public StateContainer {
public:
    // The level, its aftermath, options and credits: four children and
    // twelve transitions.
    explicit GameStatePlayCampaignGame(const string& name);
};

}  // namespace GameStates
