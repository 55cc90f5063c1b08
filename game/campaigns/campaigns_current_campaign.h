#pragma once
// The campaign being played, as the campaigns' flow sets it; null while no
// campaign is played.
//
//     if (const Game::CurrentCampaign* campaign = Game::CampaignsManager::GetCurrentCampaignPtr())
//         statistics.GetCampaign(campaign->name);
#include "base/string.h"
#include "game/game_api.h"

namespace Game {

// The campaign being played.
struct GAME_API CurrentCampaign {
    string name;
};

class GAME_API CampaignsManager {
public:
    // The current campaign, or null.
    static CurrentCampaign* GetCurrentCampaignPtr();
    // Null: no campaign is played.
    static void SetCurrentCampaign(CurrentCampaign* campaign);
};

}  // namespace Game
