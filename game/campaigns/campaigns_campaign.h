#pragma once
// A campaign of the campaign graph as the game flow uses it: its name, its
// finished flag, its intro play list, all its levels and three further
// lists (at most 28 levels each), and the levels completed so far; and the
// per-campaign states a profile keeps.
//
//     Campaigns::Campaign& north = manager.Graph().emplace_back();
//     north.name = "North";
//     north.levels.push_back({"n01", true, false});
//     Campaigns::CampaignStateList states;          // the profile's
//     manager.SaveCampaignStates(states);           // keyed by the campaign's name
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/game_api.h"

namespace Campaigns {

// One level: its name and the two flags that decide whether the map
// focuses it.
struct Level {
    string name;
    bool selectable = false;  // may be played now
    bool completed = false;   // played to its end
};

struct GAME_API Campaign : Game::CurrentCampaign {
    static constexpr size_t kMaxListLevels = 28;
    enum List { LIST_NEW, LIST_OPEN, LIST_DONE, LIST_COUNT };

    bool completed = false;               // the finished flag
    string introPlayList;                 // a video play list, or empty
    std::vector<Level> levels;            // all its levels
    std::vector<Level> lists[LIST_COUNT];  // the further lists, each at most 28
    std::vector<string> completedLevels;  // the level states

    const std::vector<Level>& GetAllLevels() const { return levels; }
    const std::vector<string>& GetCompletedLevels() const { return completedLevels; }
    // The list, cut to its 28 levels.
    std::vector<Level> GetLevelList(List list) const;
};

// What a profile keeps of a campaign.
struct CampaignState {
    string name;
    bool completed = false;
    std::vector<string> completedLevels;
};

class GAME_API CampaignStateList {
public:
    // Every entry reset and the count zero.
    void Clear() { entries_.clear(); }
    // The state of the campaign, or null.
    const CampaignState* Find(const string& name) const;
    // The state of the campaign, added when missing.
    CampaignState& Put(const string& name);
    const std::vector<CampaignState>& Entries() const { return entries_; }

private:
    std::vector<CampaignState> entries_;
};

}  // namespace Campaigns
