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
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/xml/xml_name_list.h"

namespace Game {

// The campaign being played.
struct GAME_API CurrentCampaign {
    string name;
};

}  // namespace Game

namespace Campaigns {
struct Campaign;
class CampaignStateList;
}  // namespace Campaigns

namespace Game {

class GAME_API CampaignsManager {
public:
    static constexpr int kMaxCampaigns = 4;
    static constexpr const char* kGraphFile = "/gameData/Campaigns/CampaignGraph.xml";

    // The current campaign, or null.
    static CurrentCampaign* GetCurrentCampaignPtr();
    // Null: no campaign is played.
    static void SetCurrentCampaign(CurrentCampaign* campaign);

    // When the graph's file exists, reads its campaigns' names (each child
    // of the root by its "name"; past four reported and skipped) and makes
    // the graph of them, none current; a graph without campaigns is
    // allowed. Without the file, nothing changes.
    void LoadGraph();
    // The campaigns' names in the graph's order.
    const std::vector<string>& Campaigns() const { return campaigns_.Names(); }
    // The current campaign's index, -1 for none.
    int32_t GetCurrentCampaignIndex() const { return currentIndex_; }
    // The campaign of the index becomes the one played (an index outside
    // the graph: none).
    void SetCurrentCampaignIndex(int32_t index);

    // The graph's campaigns, one for each name read (at most four).
    std::vector<Campaigns::Campaign>& Graph() { return graph_; }
    const std::vector<Campaigns::Campaign>& Graph() const { return graph_; }
    // The current campaign, or null.
    Campaigns::Campaign* GetCurrentCampaign();
    // The campaign of the name becomes current; false (and none current)
    // when the graph has none of the name.
    bool MakeCurrent(const string& name);
    // The campaign the front end offers first.
    const string& DefaultCampaignName() const { return defaultName_; }
    void DefaultCampaignName(const string& name) { defaultName_ = name; }
    // The level being played; empty between levels.
    const string& CurrentLevelName() const { return levelName_; }
    void CurrentLevelName(const string& name) { levelName_ = name; }

    // Every campaign's finished flag cleared and its levels' states reset.
    void ResetCampaigns();
    // Validates, then every campaign's finished flag and level states into
    // the list by its name.
    void SaveCampaignStates(Campaigns::CampaignStateList& states);
    // Validates; every campaign's levels reset and, when the list names it,
    // its level states replayed and its finished flag set when the list
    // says so (never cleared); validates again.
    void LoadCampaignStates(const Campaigns::CampaignStateList& states);
    // Whether the graph holds together: the current index inside it and
    // every campaign's record valid; the assertions report a break.
    bool Validate() const;
    // A dump of the graph into the file of the profile folder: "Write dump:
    // '<path>'" on the console, or "Cannot write dump: '<path>'".
    void SaveGraph(const string& fileName) const;

    CampaignsManager();
    ~CampaignsManager();
    CampaignsManager(const CampaignsManager&) = delete;
    CampaignsManager& operator=(const CampaignsManager&) = delete;

private:
    DXML::NameList campaigns_{kMaxCampaigns};
    std::vector<Campaigns::Campaign> graph_;
    CurrentCampaign currentName_;  // what the current pointer shows of the current campaign
    int32_t currentIndex_ = -1;
    string defaultName_;
    string levelName_;
};

}  // namespace Game
