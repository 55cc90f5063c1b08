#pragma once
// The game's application object. This first slice holds the campaign
// statistics it owns.
//
//     Game::Application::Instance().Statistics().GetCampaign("north");
#include "game/campaigns/campaigns_campaign_statistics.h"
#include "game/game_api.h"

namespace Game {

class GAME_API Application {
public:
    static Application& Instance();
    CampaignStatistics& Statistics() { return statistics_; }

private:
    CampaignStatistics statistics_;
};

}  // namespace Game
