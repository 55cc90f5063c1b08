// The unit modifier commands' target walks.
#include "game/triggerssystem/commands/commands_unit_modifier_walks.h"

#include <vector>

#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/units/units_units_observer.h"
#include "game/utility/utility_text.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_script_values.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zone.h"

namespace Game::TriggerSystem {
namespace {

// The listed units of the kingdom whose prototype is the raw id, inside the
// zone if any. By place, as a modifier may change the list under the walk.
void VisitUnitsOf(const KingdomDescriptor& kingdom, const xEntity::xRaw::eId& raw, const xHelper::eZone* zone,
                  const EntityVisit& visit)
{
    const UnitsObserver* observer = UnitsObserver::Get();
    const Utility::EntitySmartVector* list = observer ? observer->GetKingdomEntry(kingdom) : nullptr;
    if (!list)
        return;
    // The size is read again at each step, so a list that shrinks during a visit still ends the
    // loop within its bounds; null places are skipped.
    for (size_t at = 0; at < list->entities.size(); ++at) {
        xEntity::eEntity* unit = list->entities[at];
        if (unit && unit->RawId() == raw && InZone(zone, unit))
            visit(unit);
    }
}

}  // namespace

void VisitByTag(const string& tag, const string& zoneName, const EntityVisit& visit)
{
    const xHelper::eZone* zone = FindZone(zoneName);
    // The tag is lower-cased before the lookup, so "Raiders" and "raiders" pick the same entities.
    for (xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(Utility::ToLower(tag))))
        if (InZone(zone, entity))
            visit(entity);
}

void VisitByName(const string& name, const string& zoneName, const EntityVisit& visit)
{
    xEntity::eEntity* entity = NamedEntity(name);
    // The zone is looked up only once an entity bears the name, which is passed on as written,
    // without lower-casing.
    if (entity && InZone(FindZone(zoneName), entity))
        visit(entity);
}

void VisitInZone(const string& zoneName, const string& kingdom, const EntityVisit& visit)
{
    const xHelper::eZone* zone = FindZone(zoneName);
    const UnitsObserver* observer = UnitsObserver::Get();
    // Here the zone is required: without one the list stays null and the walk ends below, which is
    // why the loop can call zone->Inside without testing the zone.
    const Utility::EntitySmartVector* list =
        zone && observer ? observer->GetKingdomEntry(DescriptorOf(kingdom)) : nullptr;
    if (!list)
        return;
    for (size_t at = 0; at < list->entities.size(); ++at) {
        xEntity::eEntity* unit = list->entities[at];
        if (unit && zone->Inside(unit))
            visit(unit);
    }
}

void VisitByRawIds(const string& raw, const string& kingdom, const string& zoneName, const EntityVisit& visit,
                   RawIds form)
{
    // "knight archer" becomes two ids in the set form, but a single id containing a blank in the
    // other form. A repeated id in a set walks its units again.
    const std::vector<string> ids = form == RawIds::eSet ? SplitSet(raw) : std::vector<string>{raw};
    const xHelper::eZone* zone = FindZone(zoneName);
    const Kingdoms* kingdoms = Kingdoms::Get();
    for (const string& id : ids) {
        // The one-id form passes an empty text through as its only element, so it is dropped here
        // before a prototype is looked up.
        if (id.empty())
            continue;
        const xEntity::xRaw::eId prototype = RawOf(id);
        // One kingdom is walked when it is named, or in the one-id form even when it is empty.
        // Only an empty kingdom in the set form goes on to the loop over every kingdom, so
        // "knight" with "" visits the knights of each kingdom in turn.
        if (!NoKingdom(kingdom) || form == RawIds::eOneId) {
            VisitUnitsOf(DescriptorOf(kingdom), prototype, zone, visit);
            continue;
        }
        // Without the kingdoms' record there is nothing to expand an empty kingdom into, and the
        // id visits no unit.
        if (kingdoms)
            for (const auto& each : kingdoms->List())
                VisitUnitsOf(each->Descriptor(), prototype, zone, visit);
    }
}

void VisitScriptEntity(const EntityVisit& visit)
{
    // The entity comes from the script context at the time of the call, so this must run while
    // that script is still current.
    if (xEntity::eEntity* entity = xEntity::ScriptContextEntity())
        visit(entity);
}

}  // namespace Game::TriggerSystem
