// The delayed upgrade: the step that replaces the unit, and its stored form.
#include "game/extenders/extenders_delayed_unit_upgrade.h"

#include <cctype>

#include "base/console.h"
#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/user/user_campaign_statistics.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_current_kingdom.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/extenders/extenders_name.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_select_entity.h"
#include "game/units/units_knockback.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_describe.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_tags.h"
#include "game/utility/utility_stored_entity.h"

namespace Game {
namespace {

constexpr xConsole::eMode kWarning = 3;

// Lower-cases the id so that spellings differing only in case share one record: "Sir_Tom" gives
// "sir_tom". The cast to unsigned char is needed because tolower is undefined for negative char
// values. An empty id gives the empty tag.
eTag LordTag(const string& lordId)
{
    string lower = lordId;
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower.empty() ? eTag() : eTag(lower.c_str());
}

// Hands the lord id to the upgraded unit and renews the lord's record in the current campaign's
// statistics. Without a current campaign the id is still carried, but no record is touched.
void CarryLord(const Unit& old, Unit& upgraded, xEntity::eEntity* unit)
{
    if (!old.HasLordId())
        return;
    upgraded.lordId = old.lordId;
    CampaignsManager* campaigns = Application::Instance().GetCampaignsManager();
    const Campaigns::Campaign* campaign = campaigns ? campaigns->GetCurrentCampaignPtr() : nullptr;
    if (!campaign)
        return;
    CampaignStatistics::CampaignStatisticInfo& statistics =
        Application::Instance().Statistics().GetCampaign(campaign->GetName());
    const eTag lord = LordTag(old.lordId);
    // The record goes before it is looked up again, so StoreUnit fills a newly added one instead
    // of writing over the old unit's data.
    CampaignStatistics::RemoveUnitRecord(statistics, lord);
    if (CampaignStatistics::UnitRecord* record = CampaignStatistics::FindOrAddUnitRecord(statistics, lord))
        CampaignStatistics::StoreUnit(*record, unit);
}

}  // namespace

// The console variable "vhDefaultUpgradedUnitTreasures" (the extenders' table registers it).
float DelayedUnitUpgrade::defaultTreasures = 100.0f;

// The id is drawn once, on the first call, and stays the same for the rest of the run.
int DelayedUnitUpgrade::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void DelayedUnitUpgrade::Set(float delay, const xEntity::xRaw::eId& target, xEntity::eEntity* guild)
{
    delay_ = delay;
    elapsed_ = 0.0f;
    target_ = target;
    ownerGuild_ = guild;
}

void DelayedUnitUpgrade::OnNotify(xEntity::eNotify& notify)
{
    if (Notify<xEntity::NC_Quant>())
        Update();
}

// Runs at every quant and counts time even while the guild is missing, so an overdue upgrade
// happens as soon as the other conditions hold. With a delay of 5 and quants of 0.5, the tenth
// call reaches 5.0 and goes on, since only a smaller elapsed time waits.
void DelayedUnitUpgrade::Update()
{
    if (dropped_)
        return;
    elapsed_ += eQuantImpl::delta;
    xEntity::eEntity* old = Owner();
    if (elapsed_ < delay_ || !old || !ownerGuild_.Get())
        return;
    // Each cause is told once, when it begins; a dead unit is not upgraded
    // at all.
    if (Knockback::IsActive(old)) {
        // Knockback only postpones: elapsed_ stays past the delay, so the next quant tests again,
        // and blocked_ keeps the warning from repeating each time. As this test precedes the one
        // for death, a unit dead during knockback is dropped once the knockback ends.
        if (blocked_ != Blocked::kKnockback)
            xConsole::eWriter(kWarning) << "Can not upgrade unit because knockback is active . "
                                        << Utility::DescribeEntity(old) << xConsole::endl;
        blocked_ = Blocked::kKnockback;
        return;
    }
    if (IsDead(old)) {
        xConsole::eWriter(kWarning) << "Can not upgrade unit because it's dead. " << Utility::DescribeEntity(old)
                                    << xConsole::endl;
        blocked_ = Blocked::kDead;
        // Final, unlike knockback: the first test of Update now returns at every later quant.
        dropped_ = true;
        return;
    }
    blocked_ = Blocked::kNone;
    // A failed spawn gives null, so no event is sent and the next quant tries again.
    if (xEntity::eEntity* upgraded = Upgrade(old)) {
        const eUnitUpgraded event(old, upgraded);
        eEvent(EVENT_UNIT_UPGRADED, &event).Send();
    }
}

// Spawns the target at the old unit's position, moves over what the player knows the unit by, and
// deletes the old one midway. The spawn comes first so that a failure leaves the old unit
// untouched.
xEntity::eEntity* DelayedUnitUpgrade::Upgrade(xEntity::eEntity* old)
{
    xEntity::eEntity* upgraded = xEntity::eSpawn(target_).Manager(xScene::eManagerType(0)).Position(old->Position());
    if (!upgraded)
        return nullptr;
    if (const EntityNationality* from = Extender<EntityNationality>(old)) {
        // The upgraded entity may come without a nationality extender, so one is created; if the
        // old unit has none, the new one keeps what it was spawned with.
        auto* to = Extender<EntityNationality>(upgraded);
        if (!to)
            to = dynamic_cast<EntityNationality*>(upgraded->ExtenderCreate("entitynationality"));
        if (to)
            to->SetNationality(from->FatherLand());
    }
    Unit::SetOwnerBuilding(upgraded, ownerGuild_.Get());
    NameExtender* newName = Extender<NameExtender>(upgraded);
    if (const NameExtender* oldName = Extender<NameExtender>(old); oldName && newName)
        newName->LocalizedName().CopyNameFrom(oldName->LocalizedName());
    // What the rest needs of the old unit, before it goes.
    const int level = Level::LevelOf(old);
    const std::vector<eTag> tags = xEntity::Tags(old);
    const Unit* oldUnit = Extender<Unit>(old);
    // A copy by value, as CarryLord reads the lord id after the old entity is deleted; an old
    // entity without a Unit gives a default one. This extender belongs to the old entity too, so
    // past the deletion only locals and the static defaultTreasures are used.
    const Unit carried = oldUnit ? *oldUnit : Unit();
    xEntity::Delete(old, xEntity::DM_PLAIN);
    // A negative level is not carried over; the new unit then keeps its own.
    if (Level* newLevel = Level::FromEntity(upgraded); newLevel && level >= 0)
        newLevel->SetLevel(level);
    xEntity::Tags(upgraded, tags);
    if (IsOfCurrentPlayer(upgraded))
        Ui::SelectEntity(upgraded, 2, 2, false);
    if (Unit* unit = Extender<Unit>(upgraded)) {
        // The purse is set, not carried over: the old unit's amount is not read. The conversion to
        // int cuts fractions, so 100.0 gives 100 and 99.9 would give 99.
        unit->purse.SetUsed(0, true);
        unit->purse.Set(0, int(defaultTreasures));
        CarryLord(carried, *unit, upgraded);
    }
    return upgraded;
}

void DelayedUnitUpgrade::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    writer["delay"] << delay_;
    writer["elapsed"] << elapsed_;
    writer["target"] << target_;
    // The block is left out when the guild is gone; loaded without it, the upgrade has no guild
    // from the entry and Update waits.
    if (ownerGuild_.Get()) {
        xIo::xSdl::eWriter::eBlock block(writer, "owner_guild");
        xEntity::Store(ownerGuild_.Get(), writer);
    }
}

void DelayedUnitUpgrade::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const DelayedUnitUpgrade*>(prototype);
    if (!source)
        return;
    // The elapsed time is copied as well, so an instance goes on from the prototype's count
    // instead of starting at zero.
    delay_ = source->delay_;
    elapsed_ = source->elapsed_;
    target_ = source->target_;
    ownerGuild_ = source->ownerGuild_;
}

void DelayedUnitUpgrade::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // Opening and closing steps go to the base before any key is compared; an unknown entry is
    // offered to the base and then skipped.
    if (item.Flags() & (xIo::xSdl::eReaderIterator::opening | xIo::xSdl::eReaderIterator::closing)) {
        eExtender::LoadIt(item);
    } else if (item.IsKey("delay")) {
        item >> delay_;
    } else if (item.IsKey("elapsed")) {
        item >> elapsed_;
    } else if (item.IsKey("target")) {
        item >> target_;
    } else if (item.IsKey("owner_guild")) {
        Utility::LoadEntityLink(item, ownerGuild_);
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

}  // namespace Game
