// The RPG module's perks: applying them through the immunities of those on
// the unit, removing them with deferred deletion, the questions asked of
// them, and their timers' calls.
#include <algorithm>
#include <cmath>

#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_action_static_data.h"
#include "game/inventoryitems/inventoryitems_action_static_data.h"
#include "game/magic/magic_perk_access.h"
#include "game/magic/magic_rpg_module.h"
#include "game/world/world_effect_appliers.h"

namespace Game {
namespace {

// A live time this near 0 makes an instant perk.
constexpr float kLeastLiveTime = 1e-5f;
// The comparison in IsMagicBlocked is strict, so an action costing this much or less counts as
// free and is never blocked.
constexpr float kLeastManaCost = 1e-6f;

}  // namespace

// Bundles what perk effects act on: the owner, the cash and the three counts. Only ApplyPerk
// passes a taunter; removal and reactivation pass null.
PerkEffectContext RPGModule::Context(xEntity::eEntity* taunter)
{
    return MakePerkEffectContext(Owner(), cash, magicBlockers, aiLocks, fearlessCount, taunter);
}

// A perk already on the unit does not stack: its removal timer restarts, and neither its effects
// nor the new taunter are applied.
void RPGModule::ApplyPerk(const eTag& perk, xEntity::eEntity* taunter)
{
    if (PerkInstance* on = PerkInstanceList::FindByName(perks, perk)) {
        on->RestartRemoveTimer();
        return;
    }
    // Those held apply first, so that the next quant does not apply the
    // new one a second time.
    ApplyPendingEffects();
    std::unique_ptr<PerkInstance> fresh = CreatePerkInstance(perk, *this);
    const PerkEffectContext context = Context(taunter);
    // The perks on the unit must act on the new one before its effects are applied, since they may
    // leave it inert, in which case it never joins the list.
    for (const auto& existing : perks)
        ApplyImmunities(*fresh, *existing);
    if (fresh->IsInert()) {
        RemovePerkEffects(*fresh, context);
        fresh->StopTimers();
        return;
    }
    ApplyPerkEffects(*fresh, context);
    // The absolute value makes a negative live time count as lasting: -1 is kept in the list, 0 is
    // instant.
    if (std::fabs(fresh->Description().liveTime) >= kLeastLiveTime) {
        perks.push_back(std::move(fresh));
        return;
    }
    // Instant: what has no removal (health, mana, resurrection) stays.
    RemovePerkEffects(*fresh, context);
    fresh->StopTimers();
}

// Stops at the first match, which is enough because ApplyPerk does not add a name twice. A perk
// that is not on the unit is ignored.
void RPGModule::RemovePerk(const eTag& perk)
{
    for (size_t place = 0; place < perks.size(); ++place)
        if (perks[place]->Description().name == perk) {
            RemoveInstanceAt(place);
            return;
        }
}

// The instance may be the one whose timer is calling, through OnPerkExpired, so it is moved to
// pendingDeletion instead of being destroyed here. It leaves the list before its effects are
// removed, so code run by that removal no longer finds it through HasPerk.
void RPGModule::RemoveInstanceAt(size_t place)
{
    if (place >= perks.size())
        return;
    perks[place]->StopTimers();
    pendingDeletion.push_back(std::move(perks[place]));
    perks.erase(perks.begin() + std::ptrdiff_t(place));
    SetQuantUse(!pendingDeletion.empty());
    RemovePerkEffects(*pendingDeletion.back(), Context(nullptr));
}

bool RPGModule::HasPerk(const eTag& perk) const { return PerkInstanceList::FindByName(perks, perk) != nullptr; }

// Tries the immunities on a shared probe instead of creating an instance. A perk with no probe
// answers false.
bool RPGModule::CanBeAffectedBy(const eTag& perk) const
{
    PerkInstance* probe = GetSharedPerkInstance(perk);
    if (!probe)
        return false;
    for (const auto& existing : perks)
        ApplyImmunities(*probe, *existing);
    return !probe->IsInert();
}

bool RPGModule::CanBeKnockedBack() const { return CanBeAffectedBy(eTag("test_knockback")); }

bool RPGModule::CanBeTaunted() const { return CanBeAffectedBy(eTag("test_taunt")); }

bool RPGModule::IsMagicBlocked(const UnitActions::ActionStaticData& action) const
{
    return IsMagicBlocked(action.manaCost);
}

bool RPGModule::IsMagicBlocked(float manaCost) const { return magicBlockers > 0 && manaCost > kLeastManaCost; }

// Unlike RemoveInstanceAt, this destroys the instances at once, so it must not be reached from a
// perk's own timer call.
void RPGModule::DropBuildingTerminatedPerks()
{
    const PerkEffectContext context = Context(nullptr);
    std::erase_if(perks, [&context](const std::unique_ptr<PerkInstance>& instance) {
        if (!instance->Description().isInBuildingTerminated)
            return false;
        instance->StopTimers();
        RemovePerkEffects(*instance, context);
        return true;
    });
}

void RPGModule::PreviewPerk(EffectorParams& params, const eTag& perk)
{
    params.ResetBoth();
    PerkInstance* probe = GetSharedPerkInstance(perk);
    if (!probe)
        return;
    // Throwaway counts and a null owner keep the preview off any unit; the result is what lands in
    // params. An unknown perk leaves params reset.
    int32_t magicBlockers = 0;
    int32_t aiLocks = 0;
    int32_t fearless = 0;
    ApplyPerkEffects(*probe,
                     MakePerkEffectContext(nullptr, params, magicBlockers, aiLocks, fearless, nullptr));
}

// Matches by address, not by name, so a call for an instance that has already left the list does
// nothing.
void RPGModule::OnPerkExpired(PerkInstance& instance)
{
    for (size_t place = 0; place < perks.size(); ++place)
        if (perks[place].get() == &instance) {
            RemoveInstanceAt(place);
            return;
        }
}

void RPGModule::OnPerkReactivate(PerkInstance& instance) { ApplyPerkEffects(instance, Context(nullptr)); }

}  // namespace Game
