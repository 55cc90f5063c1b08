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

CampaignsManager::CampaignsManager()
{
    // The campaigns' levels point into their records: no growth may move them.
    graph_.reserve(kMaxCampaigns);
}

CampaignsManager::~CampaignsManager()
{
    if (current == &currentName_)
        current = nullptr;
}

void CampaignsManager::SetCurrentCampaignIndex(int32_t index)
{
    const bool inside = index >= 0 && size_t(index) < graph_.size();
    if (current == &currentName_)
        current = nullptr;
    currentIndex_ = index;
    if (inside) {
        currentName_.name = graph_[size_t(index)].GetName();
        current = &currentName_;
    }
}

Campaigns::Campaign* CampaignsManager::GetCurrentCampaign()
{
    return currentIndex_ >= 0 && size_t(currentIndex_) < graph_.size() ? &graph_[size_t(currentIndex_)] : nullptr;
}

bool CampaignsManager::MakeCurrent(const string& name)
{
    for (size_t i = 0; i < graph_.size(); ++i) {
        if (graph_[i].GetName() == name) {
            SetCurrentCampaignIndex(int32_t(i));
            return true;
        }
    }
    SetCurrentCampaignIndex(-1);
    return false;
}

}  // namespace Game
