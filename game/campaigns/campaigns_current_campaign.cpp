#include "game/campaigns/campaigns_current_campaign.h"

namespace Game {
namespace {

// The current pointer of the campaigns' flow.
CurrentCampaign* current = nullptr;

}  // namespace

CurrentCampaign* CampaignsManager::GetCurrentCampaignPtr() { return current; }
void CampaignsManager::SetCurrentCampaign(CurrentCampaign* campaign) { current = campaign; }

}  // namespace Game
