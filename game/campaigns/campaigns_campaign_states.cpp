// The campaigns' states: reset, kept in a profile's list and taken back,
// and the graph's consistency.
#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/stdlib/stdlib_debug.h"

namespace Game {

void CampaignsManager::ResetCampaigns()
{
    for (Campaigns::Campaign& campaign : graph_)
        campaign.ClearCompleted();
}

void CampaignsManager::SaveCampaignStates(Campaigns::CampaignStateList& states)
{
    Validate();
    for (const Campaigns::Campaign& campaign : graph_) {
        Campaigns::CampaignState& state = states.Put(campaign.GetName());
        state.completed = campaign.completed;
        campaign.GetLevelStates(state.levels);
    }
    Validate();
}

void CampaignsManager::LoadCampaignStates(const Campaigns::CampaignStateList& states)
{
    Validate();
    for (Campaigns::Campaign& campaign : graph_) {
        campaign.ResetLevelStates();
        const Campaigns::CampaignState* state = states.Find(campaign.GetName());
        if (state == nullptr)
            continue;
        // The replay starts from a cleared flag; the flag is only ever set here.
        const bool completed = campaign.completed || state->completed;
        campaign.LoadState(state->levels);
        if (completed)
            campaign.SetCompleted(false);
    }
    Validate();
}

bool CampaignsManager::Validate() const
{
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
    return valid;
}

}  // namespace Game
