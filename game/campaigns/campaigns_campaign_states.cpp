// The campaigns' states: reset, kept in the profile's campaign statistics
// and taken back, and the graph's consistency.
#include <string_view>

#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/user/user_campaign_statistics.h"

namespace Game {

void CampaignsManager::ResetCampaignStates()
{
    for (Campaigns::Campaign& campaign : graph_)
        campaign.ClearCompleted();
}

// GetLevelStates clears the list it fills, so a second save replaces the earlier entries instead
// of adding to them. The results of both Validate calls are ignored; they serve only to report.
void CampaignsManager::SaveCampaignStates(CampaignStatistics& statistics)
{
    Validate();
    for (const Campaigns::Campaign& campaign : graph_) {
        CampaignStatistics::CampaignStatisticInfo& state = statistics.GetCampaign(campaign.GetName());
        state.completed = campaign.completed;
        campaign.GetLevelStates(state.levels);
    }
    Validate();
}

void CampaignsManager::LoadCampaignStates(const CampaignStatistics& statistics)
{
    Validate();
    for (Campaigns::Campaign& campaign : graph_) {
        // Done before the look-up, so a campaign without a saved record also loses its level
        // progress. Its completed flag stays as it was.
        campaign.ResetLevelStates();
        const CampaignStatistics::CampaignStatisticInfo* state = statistics.FindCampaign(campaign.GetName());
        if (state == nullptr)
            continue;
        // The replay starts from a cleared flag; the flag is only ever set here.
        const bool completed = campaign.completed || state->completed;
        // LoadState clears the completed flag, which is why the old and the saved value were
        // combined beforehand. A campaign completed in memory but not in the statistics thus stays
        // completed.
        campaign.LoadState(state->levels);
        // The argument must be false: true would reset the level states just replayed.
        if (completed)
            campaign.SetCompleted(false);
    }
    Validate();
}

// A failed check does not end the run, so one call reports several problems. ValidateLinks does
// its own checking, and its outcome does not enter the returned value.
bool CampaignsManager::Validate() const
{
    // The size is cast to signed, so an index of -1 passes even for an empty graph, while index 0
    // needs at least one campaign.
    bool valid = currentIndex_ < int32_t(graph_.size());
    AssertEx(valid, "the campaign graph is inconsistent");
    for (const Campaigns::Campaign& campaign : graph_)
        campaign.ValidateLinks();
    const auto inGraphPool = [&](const StdLib::RefString& ref, const char* check) {
        if (!graphCharPool_.IsIn(ref)) {
            Debug::AssertFailed(check, __FILE__, __PRETTY_FUNCTION__, __LINE__);
            valid = false;
        }
    };
    for (const StdLib::RefString& name : splashScreens_)
        inGraphPool(name, "graphCharPool.IsIn(*nameIter)");
    for (const StdLib::RefString& tip : textInfo_)
        inGraphPool(tip, "graphCharPool.IsIn(*tipIter)");
    if (!levelName_.empty()) {
        // The level being played is one of a campaign's, under its own name.
        bool isFound = false;
        for (const Campaigns::Campaign& campaign : graph_) {
            if (const Campaigns::Level* level = campaign.FindLevel(levelName_.c_str())) {
                isFound = true;
                // Finding the level is not enough: its stored text must equal levelName_ in length
                // and in every byte.
                if (std::string_view(level->levelName.str, size_t(level->levelName.len)) != levelName_) {
                    Debug::AssertFailed("level->GetLevelName() == currentMission", __FILE__, __PRETTY_FUNCTION__,
                                        __LINE__);
                    valid = false;
                }
                // The first campaign that has the level decides; later ones are not searched.
                break;
            }
        }
        if (!isFound) {
            Debug::AssertExFailed("isFound", levelName_.c_str(), __FILE__, __PRETTY_FUNCTION__, __LINE__);
            valid = false;
        }
    }
    return valid;
}

}  // namespace Game
