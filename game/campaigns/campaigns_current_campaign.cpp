// The campaign being played.
#include "game/campaigns/campaigns_current_campaign.h"

#include "game/campaigns/campaigns_campaign.h"

namespace Game {

CampaignsManager::CampaignsManager()
{
    // The campaigns' levels point into their records: no growth may move them.
    graph_.reserve(kMaxCampaigns);
}

CampaignsManager::~CampaignsManager() = default;

Campaigns::Campaign* CampaignsManager::GetCurrentCampaignPtr()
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
