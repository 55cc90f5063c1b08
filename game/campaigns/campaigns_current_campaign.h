#pragma once
// The campaign manager: the campaign graph's campaigns (at most four) read
// at start, the index of the current one, and the campaign being played,
// as the campaigns' flow sets it (null while no campaign is played).
//
//     Game::CampaignsManager& campaigns = *Game::Application::Instance().GetCampaignsManager();
//     campaigns.LoadGraph();                        // nothing without the graph's file
//     campaigns.SetCurrentCampaignIndex(-1);        // the main menu: none is current
//     if (const Game::CurrentCampaign* campaign = Game::CampaignsManager::GetCurrentCampaignPtr())
//         statistics.GetCampaign(campaign->name);
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/xml/xml_name_list.h"

namespace Game {

// The campaign being played.
struct GAME_API CurrentCampaign {
    string name;
};

class GAME_API CampaignsManager {
public:
    static constexpr int kMaxCampaigns = 4;
    static constexpr const char* kGraphFile = "/gameData/Campaigns/CampaignGraph.xml";

    // The current campaign, or null.
    static CurrentCampaign* GetCurrentCampaignPtr();
    // Null: no campaign is played.
    static void SetCurrentCampaign(CurrentCampaign* campaign);

    // When the graph's file exists, reads its campaigns' names (each child
    // of the root by its "name"; past four reported and skipped); a graph
    // without campaigns is allowed. Without the file, nothing changes.
    void LoadGraph();
    // The campaigns' names in the graph's order.
    const std::vector<string>& Campaigns() const { return campaigns_.Names(); }
    // The current campaign's index, -1 for none.
    int32_t GetCurrentCampaignIndex() const { return currentIndex_; }
    void SetCurrentCampaignIndex(int32_t index) { currentIndex_ = index; }

private:
    DXML::NameList campaigns_{kMaxCampaigns};
    int32_t currentIndex_ = -1;
};

}  // namespace Game
