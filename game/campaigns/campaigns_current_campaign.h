#pragma once
// The campaign manager: the campaign graph's campaigns (at most four, one
// "campaign.xml" each under "/map/") read at start with the graph's tips
// and splash screens, the checkers that answer their levels' conditions,
// the index of the current one and the level being played, and the
// campaigns' progress moved to and from the profile's campaign statistics.
//
//     Game::CampaignsManager& campaigns = *Game::Application::Instance().GetCampaignsManager();
//     campaigns.Load();                             // nothing without the graph's file
//     campaigns.SetCurrentCampaignIndex(-1);        // the main menu: none is current
//     if (const Campaigns::Campaign* campaign = campaigns.GetCurrentCampaignPtr())
//         statistics.GetCampaign(campaign->GetName());
//     campaigns.SaveCampaignStates(statistics);
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/campaigns/campaigns_char_pool.h"
#include "game/campaigns/campaigns_level.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_stack_array.h"

namespace Campaigns {
class Campaign;
}  // namespace Campaigns

namespace DXML {
class Node;
}

namespace Game {

class CampaignStatistics;

class GAME_API CampaignsManager {
public:
    static constexpr int kMaxCampaigns = 4;
    static constexpr const char* kGraphFile = "/gameData/Campaigns/CampaignGraph.xml";

    // Answers a campaign's level conditions: a level is complete when its
    // campaign has no such level or it is completed.
    class GAME_API LevelConditionsChecker final : public Campaigns::IExtraConditionsChecker {
    public:
        LevelConditionsChecker() = default;
        explicit LevelConditionsChecker(Campaigns::Campaign* bound) : campaign(bound) {}
        bool IsLevelComplete(const StdLib::RefString& levelName) override;
        // Quest conditions are not played: asserted, and false.
        bool IsQuestDone(const Campaigns::Level::QuestCompleteType& quest) override;
        Campaigns::Campaign* campaign = nullptr;
    };

    // When the graph's file exists, loads it (LoadFromNode); without it
    // nothing changes and nothing is reported.
    void Load();
    // Reads the graph's tips and splash screens, then every "campaign.xml"
    // under "/map/" (the first four in name order), checks the corpses,
    // hands out the checkers and writes the dump "0_LoadFromNode.md". A
    // campaign whose content is broken is reported ("Campaign graph loading
    // failed:\n" + the error) and left out; a graph node without its lists
    // is reported and loads no campaign.
    void LoadFromNode(const DXML::Node& root);
    // Every campaign gets the checker of its slot.
    void SetLevelConditionsCheckers();
    // The graph's tips and splash screen names.
    const Game::StackArray<StdLib::RefString, 8>& TextInfo() const { return textInfo_; }
    const Game::StackArray<StdLib::RefString, 4>& SplashScreens() const { return splashScreens_; }

    // The first main campaign, or null.
    Campaigns::Campaign* GetMainCampaign();
    // Whether a main campaign has a completed level reachable from its roots.
    bool IsMainCampaignStarted();
    // The campaign of the name; an unknown name is reported
    // ("CampaignGraph::GetCampaign():\nCampaign '%s' not found") and
    // answers one shared empty campaign.
    Campaigns::Campaign& GetCampaign(const string& name);
    // The campaign of the name becomes current (none for an unknown name).
    Campaigns::Campaign* SelectCampaign(const string& name);
    // The current campaign's index, -1 for none.
    int32_t GetCurrentCampaignIndex() const { return currentIndex_; }
    // The campaign of the index becomes the one played (an index outside
    // the graph: none).
    void SetCurrentCampaignIndex(int32_t index) { currentIndex_ = index; }

    // The graph's campaigns, one for each name read (at most four).
    std::vector<Campaigns::Campaign>& Graph() { return graph_; }
    const std::vector<Campaigns::Campaign>& Graph() const { return graph_; }
    // The current campaign, or null.
    Campaigns::Campaign* GetCurrentCampaignPtr();
    // The current campaign; without one it is reported ("Current campaign
    // not set (%i)", the index) and one shared empty campaign answers.
    Campaigns::Campaign& GetCurrentCampaign();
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
    void ResetCampaignStates();
    // Validates, then every campaign's finished flag and level states into
    // the statistics' campaign of its name (made when missing).
    void SaveCampaignStates(CampaignStatistics& statistics);
    // Validates; every campaign's levels reset and, when the statistics
    // hold its name, its level states replayed and its finished flag set
    // when they say so (never cleared); validates again.
    void LoadCampaignStates(const CampaignStatistics& statistics);
    // Whether the graph holds together: the current index inside it, every
    // campaign's record valid and the level being played one of a
    // campaign's; the assertions report a break.
    bool Validate() const;
    // A dump of the graph into the file of the profile folder: "Write dump:
    // '<path>'" on the console, or "Cannot write dump: '<path>'".
    void SaveGraph(const string& fileName) const;

    CampaignsManager();
    ~CampaignsManager();
    CampaignsManager(const CampaignsManager&) = delete;
    CampaignsManager& operator=(const CampaignsManager&) = delete;

private:
    std::vector<Campaigns::Campaign> graph_;
    Campaigns::CharPool graphCharPool_;
    Game::StackArray<StdLib::RefString, 8> textInfo_;
    Game::StackArray<StdLib::RefString, 4> splashScreens_;
    Game::StackArray<LevelConditionsChecker, kMaxCampaigns> checkers_;
    int32_t currentIndex_ = -1;
    string defaultName_;
    string levelName_;
    // The dumps' profile folder, taken again when the profile's name
    // changes, and the buffers a dump reuses.
    mutable string dumpProfile_;
    mutable string dumpFolder_;
    mutable string dumpPath_;
    mutable std::vector<uint8_t> dumpBytes_;
};

}  // namespace Game
