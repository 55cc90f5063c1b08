// The campaigns manager's look-ups, the checkers it hands out, and the
// current campaign chosen by name.
#include "base/format.h"
#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_report.h"

namespace Game {
namespace {

// Finds campaigns by name, by the main flag or as the current one, and gives each campaign the
// checker that its levels ask about extra conditions. Look-ups returning a reference report a
// failure and hand out a shared empty campaign; those returning a pointer can give null.
constexpr xDebug::eWhere kManager{"Campaigns/CampaignsManager", 0};

// What an unknown name or no current campaign answers: callers use the
// campaign unchecked.
Campaigns::Campaign& EmptyCampaign()
{
    // One object serves every failed look-up, so anything a caller writes into it is seen by the
    // next.
    static Campaigns::Campaign empty;
    return empty;
}

}  // namespace

bool CampaignsManager::LevelConditionsChecker::IsLevelComplete(const StdLib::RefString& levelName)
{
    Assert(campaign);
    if (!campaign)
        return true;
    const Campaigns::Level* level = campaign->FindLevel(levelName);
    // A name the campaign lacks counts as complete, so it cannot keep a level locked.
    return level == nullptr || level->state == Campaigns::LEVEL_COMPLETED;
}

bool CampaignsManager::LevelConditionsChecker::IsQuestDone(const Campaigns::Level::QuestCompleteType&)
{
    AssertEx(false, "Not completed!");
    return false;
}

void CampaignsManager::SetLevelConditionsCheckers()
{
    // Checker i holds the address of campaign i, and the campaigns keep the address of the
    // checker. After graph_ changes, this has to run again.
    checkers_.clear();
    for (Campaigns::Campaign& campaign : graph_)
        checkers_.TryPushBack(LevelConditionsChecker(&campaign), kManager);
    // Handed out once the list is whole: the checkers never move afterwards.
    for (size_t i = 0; i < checkers_.size(); ++i)
        graph_[i].SetConditionsChecker(&checkers_[i]);
}

Campaigns::Campaign* CampaignsManager::GetMainCampaign()
{
    for (Campaigns::Campaign& campaign : graph_)
        if (campaign.main)
            return &campaign;
    return nullptr;
}

bool CampaignsManager::IsMainCampaignStarted()
{
    // Looks at every main campaign, whereas GetMainCampaign stops at the first.
    for (Campaigns::Campaign& campaign : graph_)
        if (campaign.main && !campaign.GetCompletedLevels().empty())
            return true;
    return false;
}

Campaigns::Campaign& CampaignsManager::GetCampaign(const string& name)
{
    for (Campaigns::Campaign& campaign : graph_)
        if (campaign.GetName() == name)
            return campaign;
    ReportError(kManager, format("CampaignGraph::GetCampaign():\nCampaign '%s' not found") % name);
    return EmptyCampaign();
}

Campaigns::Campaign* CampaignsManager::SelectCampaign(const string& name)
{
    MakeCurrent(name);
    // The pointer is read back after the switch, so callers must be ready for null.
    return GetCurrentCampaignPtr();
}

Campaigns::Campaign& CampaignsManager::GetCurrentCampaign()
{
    if (Campaigns::Campaign* campaign = GetCurrentCampaignPtr())
        return *campaign;
    ReportError(kManager, format("Current campaign not set (%i)") % currentIndex_);
    return EmptyCampaign();
}

}  // namespace Game
