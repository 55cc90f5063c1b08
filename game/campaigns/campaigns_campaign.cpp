// Campaigns and the profile's campaign states.
#include "game/campaigns/campaigns_campaign.h"

#include <algorithm>

namespace Campaigns {

std::vector<Level> Campaign::GetLevelList(List list) const
{
    const std::vector<Level>& all = lists[list];
    return {all.begin(), all.begin() + std::min(all.size(), kMaxListLevels)};
}

const CampaignState* CampaignStateList::Find(const string& name) const
{
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const CampaignState& state) { return state.name == name; });
    return found == entries_.end() ? nullptr : &*found;
}

CampaignState& CampaignStateList::Put(const string& name)
{
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const CampaignState& state) { return state.name == name; });
    if (found != entries_.end())
        return *found;
    CampaignState& added = entries_.emplace_back();
    added.name = name;
    return added;
}

}  // namespace Campaigns
