// The entity commands' target lists.
#include "game/triggerssystem/commands/commands_entity_walks.h"

#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/units/units_units_observer.h"
#include "game/utility/utility_text.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zone.h"

namespace Game::TriggerSystem {
namespace {

// Appends to the list and keeps what is already there, so calls for several ids and kingdoms add
// up in call order. A kingdom without an entry in the observer adds nothing.
void CollectListed(const UnitsObserver& observer, const KingdomDescriptor& kingdom, const xEntity::xRaw::eId& raw,
                   const xHelper::eZone* zone, std::vector<xEntity::eEntity*>& units)
{
    if (const Utility::EntitySmartVector* list = observer.GetKingdomEntry(kingdom))
        for (xEntity::eEntity* unit : list->entities)
            if (unit && unit->RawId() == raw && InZone(zone, unit))
                units.push_back(unit);
}

}  // namespace

// The ids are the outer loop and the kingdoms the inner one: for "knight archer" and kingdoms A
// and B the list runs knights of A, knights of B, archers of A, archers of B.
void CollectUnits(const string& rawIds, const string& kingdom, const xHelper::eZone* zone,
                  std::vector<xEntity::eEntity*>& units)
{
    const UnitsObserver* observer = UnitsObserver::Get();
    if (!observer)
        return;
    // Needed just for the walk over all kingdoms; when a kingdom is given, its descriptor is
    // enough and a null here changes nothing.
    const Kingdoms* kingdoms = Kingdoms::Get();
    const bool every = NoKingdom(kingdom);
    const KingdomDescriptor given = DescriptorOf(kingdom);
    for (const string& id : SplitSet(rawIds)) {
        const xEntity::xRaw::eId raw = RawOf(id);
        if (!every)
            CollectListed(*observer, given, raw, zone, units);
        else if (kingdoms)
            for (const auto& each : kingdoms->List())
                CollectListed(*observer, each->Descriptor(), raw, zone, units);
    }
}

void CollectBuildings(const string& rawIds, const string& kingdom, const xHelper::eZone* zone,
                      std::vector<xEntity::eEntity*>& buildings)
{
    BuildingObserver* observer = BuildingObserver::Get();
    if (!observer)
        return;
    // An empty tag switches the kingdom test below off; otherwise tags are compared, not texts.
    // Unlike units, buildings come from one list for all kingdoms, walked again for each id.
    const eTag tag = DescriptorOf(kingdom).tag;
    for (const string& id : SplitSet(rawIds)) {
        const xEntity::xRaw::eId raw = RawOf(id);
        for (xEntity::eEntity* building : observer->Buildings())
            if (building && building->RawId() == raw &&
                (tag.empty() || EntityKingdomDescriptor(building).tag == tag) && InZone(zone, building))
                buildings.push_back(building);
    }
}

std::vector<xEntity::eEntity*> TaggedEntities(const string& tag, const xHelper::eZone* zone)
{
    // The tag is lowered before the lookup, so "Raiders" finds what "raiders" finds.
    std::vector<xEntity::eEntity*> tagged = xEntity::GetEntitiesByTag(eTag(Utility::ToLower(tag)));
    // The null test comes first so that InZone is not handed a null entity; the order of the rest
    // is kept.
    std::erase_if(tagged, [zone](const xEntity::eEntity* entity) { return !entity || !InZone(zone, entity); });
    return tagged;
}

}  // namespace Game::TriggerSystem
