// "Health lock": the lock step and the buildings passes of its zone and
// class keywords.
#include "game/triggerssystem/commands/commands_health_lock.h"

#include <vector>

#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_health_locker.h"
#include "game/extenders/extenders_extender.h"
#include "game/triggerssystem/commands/commands_unit_modifier_walks.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_describe.h"
#include "base/console.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_zone.h"

namespace Game::TriggerSystem {
namespace {

// Each listed building the test accepts, by place, as a lock step may
// change the list under the pass.
template <class Accepts>
void LockBuildings(const HealthLockModifier& modifier, const Accepts& accepts)
{
    BuildingObserver* observer = BuildingObserver::Get();
    if (!observer)
        return;
    // The list is asked for again on each turn, so a building appended by a lock step is still
    // visited, and a list that has become shorter ends the loop instead of being read past its
    // end.
    for (size_t at = 0; at < observer->Buildings().size(); ++at) {
        xEntity::eEntity* building = observer->Buildings()[at];
        if (building && accepts(building))
            modifier.ApplyTo(building);
    }
}

}  // namespace

const char* SC_HealthLock::IR_Id() const { return info.key; }

void HealthLockModifier::ApplyTo(xEntity::eEntity* entity) const
{
    // The mode has to be settled before the console line: everything below knows two cases only,
    // so any value other than kModeLock would be reported and handled as an unlock.
    if (!entity || (mode != kModeLock && mode != kModeUnlock))
        return;
    xConsole::eWriter(0) << (mode == kModeLock ? "Health locked to " : "Health unlocked to ")
                         << Utility::DescribeEntity(entity) << xConsole::endl;
    if (mode == kModeLock) {
        HealthLocker::Lock(entity);
    } else {
        // Unlocking reaches further than locking: the entity's share of the global lock goes too,
        // so a lock followed by an unlock does not bring back a global lock that held before.
        HealthLocker::Unlock(entity);
        HealthLocker::ClearGlobalLock(entity);
    }
}

void SC_HealthLock::ByTag(const int& mode, const string& tag, const string& zone)
{
    ApplyByTag(tag, zone, HealthLockModifier(mode));
}

void SC_HealthLock::ByName(const int& mode, const string& name, const string& zone)
{
    ApplyByName(name, zone, HealthLockModifier(mode));
}

void SC_HealthLock::InZone(const int& mode, const string& zoneName, const string& kingdom)
{
    // Looked up ahead of the unit pass, so a missing zone stops both passes and the buildings test
    // can use the pointer unchecked.
    const xHelper::eZone* zone = FindZone(zoneName);
    if (!zone)
        return;
    const HealthLockModifier modifier(mode);
    ApplyInZone(zoneName, kingdom, modifier);
    const KingdomDescriptor wanted = DescriptorOf(kingdom);
    LockBuildings(modifier, [&](xEntity::eEntity* building) {
        // An empty kingdom is no wildcard here, as it is in ByClass: a building without a
        // nationality or without a fatherland is left out whatever was asked for. The fatherland
        // is read only once both are known to exist.
        const auto* nation = Extender<EntityNationality>(building);
        return nation && nation->IsHaveFatherLand() && nation->FatherLand() == wanted && zone->Inside(building);
    });
}

void SC_HealthLock::ByClass(const int& mode, const string& entities, const string& kingdom, const string& zoneName)
{
    const HealthLockModifier modifier(mode);
    ApplyByRawIds(entities, kingdom, zoneName, modifier);
    // A zone that is not found does not end the step, unlike in InZone; the null pointer goes on
    // to the buildings test, which then sets no limit by place.
    const xHelper::eZone* zone = FindZone(zoneName);
    const KingdomDescriptor wanted = DescriptorOf(kingdom);
    // Each id makes a full pass over the buildings, so the order follows the set: "tower gate"
    // handles the towers first and then the gates, however they are mixed in the list.
    for (const string& id : SplitSet(entities)) {
        const xEntity::xRaw::eId prototype = RawOf(id);
        LockBuildings(modifier, [&](xEntity::eEntity* building) {
            if (building->RawId() != prototype)
                return false;
            const KingdomDescriptor& owner = EntityKingdomDescriptor(building);
            // The namespace is spelled out because the static member InZone hides the free
            // function of that name inside this class.
            return (NoKingdom(kingdom) || owner == wanted) && TriggerSystem::InZone(zone, building);
        });
    }
}

}  // namespace Game::TriggerSystem
