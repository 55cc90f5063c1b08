// The campaign graph's campaigns from their file.
#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "io/repository.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kGraph{"Campaigns/CampaignsManager", 0};

}  // namespace

void CampaignsManager::LoadGraph()
{
    bool exists = false;
    OutsideData::Run(kGraph, kGraphFile, [&] {
        exists = xIo::xRepository::Exist(xIo::eName<xIo::eResourceNameTag>(kGraphFile));
    });
    if (!exists)
        return;
    campaigns_.Load(kGraphFile, kGraph);
    SetCurrentCampaignIndex(-1);
    graph_.clear();
    for (const string& name : campaigns_.Names()) {
        Campaigns::Campaign& campaign = graph_.emplace_back();
        campaign.name = campaign.charPool.Intern(name);
    }
}

}  // namespace Game
