/*
 * Keeps the campaign records in memory: finding, adding, resetting and removing them. Campaigns
 * are reached through an order table rather than by slot number, and only the first count_ entries
 * of it are in use, so every search stops there. The finders answer pointers into the fixed
 * arrays, with null for no match. The adding methods search first, so a name or a mission gets one
 * record, and they report when the capacity is reached.
 */
#include "game/user/user_campaign_statistics.h"

#include <algorithm>

#include "base/text.h"
#include "game/stdlib/stdlib_report.h"
#include "game/user/internal/user_statistics_where.h"

namespace Game {

// The names are added behind whatever out already holds, so a caller reusing a vector clears it
// itself. A crown with an empty hidden list shows in every mission.
void CampaignStatistics::CampaignStatisticInfo::VisibleCrowns(const eTag& mission, std::vector<eTag>& out) const
{
    for (const CrownRecord& crown : crowns)
        if (std::find(crown.hideInMission.begin(), crown.hideInMission.end(), mission) == crown.hideInMission.end())
            out.push_back(crown.name);
}

void CampaignStatistics::CampaignStatisticInfo::Reset()
{
    name.clear();
    id = StdLib::UID();
    completed = false;
    levels.clear();
    lords.clear();
    crowns.clear();
}

CampaignStatistics::UnitRecord* CampaignStatistics::CampaignStatisticInfo::FindLord(const eTag& mission)
{
    for (UnitRecord& lord : lords)
        if (lord.mission == mission)
            return &lord;
    return nullptr;
}

CampaignStatistics::LevelRecord* CampaignStatistics::CampaignStatisticInfo::FindLevel(const string& levelName)
{
    for (LevelRecord& level : levels)
        if (EqualNoCase(level.name, levelName))
            return &level;
    return nullptr;
}

CampaignStatistics::CrownRecord* CampaignStatistics::CampaignStatisticInfo::FindCrown(const eTag& crown)
{
    for (CrownRecord& each : crowns)
        if (each.name == crown)
            return &each;
    return nullptr;
}

CampaignStatistics::CampaignStatistics()
{
    // All five slots get an id here, the scratch slot included. HasCampaign looks at used slots
    // only, so the ids of unused ones never match.
    for (CampaignStatisticInfo& slot : slots_)
        slot.id.Create();
}

CampaignStatistics::CampaignStatisticInfo& CampaignStatistics::GetCampaign(const char* name)
{
    const char* wanted = name ? name : "";
    for (size_t i = 0; i < count_; ++i)
        if (Slot(i).name == wanted)
            return Slot(i);
    if (count_ == kMaxCampaigns) {
        // The last slot goes on serving, so a caller never holds nothing.
        ReportError(xInternal::kTooMuchCampaigns, "Too much campaigns");
        return Slot(kMaxCampaigns - 1);
    }
    // The slot may still hold an old campaign, because Load drops campaigns by setting the count
    // alone; hence the reset. Reset also blanks the id, so Create has to come after it.
    CampaignStatisticInfo& added = Slot(count_++);
    added.Reset();
    added.id.Create();
    added.name = wanted;
    return added;
}

const CampaignStatistics::CampaignStatisticInfo* CampaignStatistics::FindCampaign(const string& name) const
{
    for (size_t i = 0; i < count_; ++i)
        if (Campaign(i).name == name)
            return &Campaign(i);
    return nullptr;
}

CampaignStatistics::CampaignStatisticInfo* CampaignStatistics::FindCampaign(const string& name)
{
    // The static_cast selects the const overload; without it this method would call itself without
    // end. Casting const away is valid because the object is not const here.
    return const_cast<CampaignStatisticInfo*>(static_cast<const CampaignStatistics*>(this)->FindCampaign(name));
}

bool CampaignStatistics::HasCampaign(const StdLib::UID& id) const
{
    for (size_t i = 0; i < count_; ++i)
        if (Campaign(i).id == id)
            return true;
    return false;
}

void CampaignStatistics::Clear()
{
    // The loop needs the old count, so the count is zeroed last.
    for (size_t i = 0; i < count_; ++i)
        Slot(i).Reset();
    count_ = 0;
}

CampaignStatistics::UnitRecord* CampaignStatistics::FindOrAddUnitRecord(CampaignStatisticInfo& campaign,
                                                                        const eTag& mission)
{
    if (UnitRecord* found = campaign.FindLord(mission))
        return found;
    if (campaign.lords.full()) {
        // The 28 in the text is written out by hand and has to follow any change of kMaxLords.
        ReportError(xInternal::kLordsFull, "Campaign \"" + campaign.name + "\" carries 28 lords already; the lord of \"" +
                                               mission.str() + "\" is not recorded");
        return nullptr;
    }
    // The new record has only its mission set; StoreUnit fills in the rest. The push finds room
    // because a full list has already returned above, so the last element is the new lord.
    UnitRecord added;
    added.mission = mission;
    campaign.lords.TryPushBack(std::move(added));
    return &campaign.lords[campaign.lords.size() - 1];
}

void CampaignStatistics::RemoveUnitRecord(CampaignStatisticInfo& campaign, const eTag& mission)
{
    for (size_t i = 0; i < campaign.lords.size(); ++i)
        if (campaign.lords[i].mission == mission) {
            // Pointers got earlier from FindLord or FindOrAddUnitRecord may name a different lord
            // after this, since the later records have moved.
            campaign.lords.erase(i);
            return;
        }
}

}  // namespace Game
