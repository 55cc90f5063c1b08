/*
 * Keeps the units that lords carry between levels, and the pointer to the campaign being played. A
 * caller gets a campaign by name, finds or adds the lord's record in it, then fills that record
 * with StoreUnit. Both look-ups give null when their list is full, so each result needs a check.
 * The current campaign is one pointer shared by the whole program and is not owned here.
 */
#include "game/campaigns/campaigns_campaign_statistics.h"

#include <algorithm>

#include "game/extenders/extenders_level.h"
#include "game/stdlib/stdlib_report.h"
#include "scene/entity/entity.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kRecordsFull{"Game/Campaigns/CampaignStatistics", 88};

CurrentCampaign* current = nullptr;

}  // namespace

CampaignStatistics::Campaign* CampaignStatistics::GetCampaign(const string& name)
{
    for (Campaign& campaign : campaigns_)
        if (campaign.name == name)
            return &campaign;
    if (campaigns_.size() == kMaxCampaigns)
        return nullptr;
    // Room for all campaigns is taken at once, so later additions do not move those already handed
    // out by pointer.
    campaigns_.reserve(kMaxCampaigns);
    campaigns_.push_back(Campaign{name, {}});
    return &campaigns_.back();
}

CampaignStatistics::UnitRecord* CampaignStatistics::FindOrAddUnitRecord(Campaign& campaign, const eTag& lord)
{
    for (UnitRecord& record : campaign.units)
        if (record.lord == lord)
            return &record;
    if (campaign.units.size() == kMaxUnitRecords) {
        ReportError(kRecordsFull, "Campaign \"" + campaign.name + "\" carries 28 units already; the unit of lord \"" +
                                      lord.str() + "\" is not recorded");
        return nullptr;
    }
    // Adding may move the other records, so a record pointer should not be kept across a later add
    // or removal.
    campaign.units.emplace_back(lord);
    return &campaign.units.back();
}

void CampaignStatistics::RemoveUnitRecord(Campaign& campaign, const eTag& lord)
{
    const auto found = std::find_if(campaign.units.begin(), campaign.units.end(),
                                    [&](const UnitRecord& record) { return record.lord == lord; });
    if (found != campaign.units.end())
        campaign.units.erase(found);
}

void CampaignStatistics::StoreUnit(UnitRecord& record, const xEntity::eEntity* unit)
{
    record.rawId = unit ? unit->RawId().Text() : string();
    record.level = Level::LevelOf(unit);
}

CurrentCampaign* CampaignsManager::GetCurrentCampaignPtr() { return current; }
void CampaignsManager::SetCurrentCampaign(CurrentCampaign* campaign) { current = campaign; }

}  // namespace Game
