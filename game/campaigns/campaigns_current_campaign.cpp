// The campaign being played.
#include "game/campaigns/campaigns_current_campaign.h"

#include "game/campaigns/campaigns_campaign.h"

namespace Game {
namespace {

// The current pointer of the campaigns' flow.
CurrentCampaign* current = nullptr;

}  // namespace

CurrentCampaign* CampaignsManager::GetCurrentCampaignPtr() { return current; }
void CampaignsManager::SetCurrentCampaign(CurrentCampaign* campaign) { current = campaign; }

CampaignsManager::CampaignsManager() = default;

CampaignsManager::~CampaignsManager()
{
    if (Campaigns::Campaign* campaign = GetCurrentCampaign(); campaign != nullptr && current == campaign)
        current = nullptr;
}

void CampaignsManager::SetCurrentCampaignIndex(int32_t index)
{
    const bool inside = index >= 0 && size_t(index) < graph_.size();
    if (Campaigns::Campaign* before = GetCurrentCampaign(); before != nullptr && current == before)
        current = nullptr;
    currentIndex_ = index;
    if (inside)
        current = &graph_[size_t(index)];
}

Campaigns::Campaign* CampaignsManager::GetCurrentCampaign()
{
    return currentIndex_ >= 0 && size_t(currentIndex_) < graph_.size() ? &graph_[size_t(currentIndex_)] : nullptr;
}

bool CampaignsManager::MakeCurrent(const string& name)
{
    for (size_t i = 0; i < graph_.size(); ++i) {
        if (graph_[i].name == name) {
            SetCurrentCampaignIndex(int32_t(i));
            return true;
        }
    }
    SetCurrentCampaignIndex(-1);
    return false;
}

}  // namespace Game
