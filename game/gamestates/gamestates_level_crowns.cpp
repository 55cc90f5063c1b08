// The crowns carried over from a campaign's earlier levels.
#include "game/gamestates/internal/gamestates_level_crowns.h"

#include <vector>

#include "game/campaigns/campaigns_campaign.h"
#include "game/gamestates/gamestates_application.h"
#include "game/world/world_player_manager.h"

namespace GameStates {

void GrantCarriedOverCrowns()
{
    Game::Application& application = Game::Application::Instance();
    Game::CampaignsManager* campaigns = application.GetCampaignsManager();
    const Campaigns::Campaign* campaign = campaigns ? campaigns->GetCurrentCampaignPtr() : nullptr;
    Game::PlayerManager* players = Game::PlayerManager::Get();
    Game::Player* player = players ? players->GetCurrentPlayer() : nullptr;
    if (application.GetProfileManager() == nullptr || campaign == nullptr || player == nullptr)
        return;
    const Game::CampaignStatistics& statistics = application.Statistics();
    const eTag level = campaigns->CurrentLevelName().empty() ? eTag() : eTag(campaigns->CurrentLevelName());
    std::vector<eTag> crowns;
    for (size_t i = 0; i < statistics.Count(); ++i) {
        if (statistics.Campaign(i).name == campaign->GetName())
            statistics.Campaign(i).VisibleCrowns(level, crowns);
    }
    // The book passes over a crown it holds and a name that is no spell.
    for (const eTag& crown : crowns)
        player->spellBook.AddSpell(crown);
}

}  // namespace GameStates
