// The campaigns' states: reset, kept in a profile's list and taken back,
// and the graph's consistency.
#include <algorithm>

#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/stdlib/stdlib_debug.h"

namespace Game {

void CampaignsManager::ResetCampaigns()
{
    for (Campaigns::Campaign& campaign : graph_) {
        campaign.completed = false;
        campaign.completedLevels.clear();
    }
}

void CampaignsManager::SaveCampaignStates(Campaigns::CampaignStateList& states)
{
    Validate();
    for (const Campaigns::Campaign& campaign : graph_) {
        Campaigns::CampaignState& state = states.Put(campaign.name);
        state.completed = campaign.completed;
        state.completedLevels = campaign.completedLevels;
    }
}

void CampaignsManager::LoadCampaignStates(const Campaigns::CampaignStateList& states)
{
    Validate();
    for (Campaigns::Campaign& campaign : graph_) {
        const Campaigns::CampaignState* state = states.Find(campaign.name);
        campaign.completed = state != nullptr && state->completed;
        campaign.completedLevels.clear();
        if (state == nullptr)
            continue;
        // A profile may name levels the graph no longer has: they are left out.
        for (const string& level : state->completedLevels) {
            const auto known = std::find_if(campaign.levels.begin(), campaign.levels.end(),
                                            [&](const Campaigns::Level& each) { return each.name == level; });
            if (known != campaign.levels.end())
                campaign.completedLevels.push_back(level);
        }
    }
    Validate();
}

bool CampaignsManager::Validate() const
{
    bool valid = currentIndex_ < int32_t(graph_.size());
    for (const Campaigns::Campaign& campaign : graph_) {
        for (const string& level : campaign.completedLevels) {
            valid = valid && std::any_of(campaign.levels.begin(), campaign.levels.end(),
                                         [&](const Campaigns::Level& each) { return each.name == level; });
        }
    }
    AssertEx(valid, "the campaign graph is inconsistent");
    return valid;
}

}  // namespace Game
