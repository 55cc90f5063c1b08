// "Change fraction": its variants by name and what its keywords do.
#include "game/triggerssystem/commands/commands_change_fraction.h"

#include <vector>

#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_text.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zone.h"

namespace Game::TriggerSystem {
namespace {

// The kingdom of the name, or null after the console line of the check.
const Kingdom* CheckedKingdom(const string& name)
{
    const Kingdom* kingdom = FindKingdom(name);
    if (!kingdom)
        ConsoleLine("Script command change fraction by tag can not find kingdom <" + name +
                    ">. Please check trigger params");
    return kingdom;
}

// Announces each entity's change, then moves those with a nationality that
// stand inside the zone (or all of them without one).
void Apply(const std::vector<xEntity::eEntity*>& entities, const Kingdom& to, const xHelper::eZone* zone)
{
    // The callers hand over a list of their own, so nationalities changed here do not disturb the
    // tag, unit or building lists while those are being walked.
    for (xEntity::eEntity* entity : entities) {
        // Built before the nationality is set, so the event's "from" is the kingdom being left.
        FractionChanging data(entity, EntityKingdomDescriptor(entity), to.Descriptor());
        eEvent(SC_ChangeFraction::kChanging, &data).Send();
        // ByTag and ByName have already dropped what lies outside the zone, so this test matters
        // for ByRaw, whose list ignores the zone: a knight outside it is announced but keeps its
        // kingdom.
        if (EntityNationality* nationality = Extender<EntityNationality>(entity); nationality && InZone(zone, entity))
            nationality->SetNationality(to.Descriptor());
    }
}

}  // namespace

// Each number is a position in the list given to Variants in the constructor, not in this table:
// "raw" comes first here yet is 1, the second variant there. Reordering that list means
// renumbering these rows.
const xEnumWithNames::eItem SC_ChangeFraction::kTypes[] = {{"raw", 1}, {"tag", 0}, {"name", 2}, {nullptr, 0}};

SC_ChangeFraction::SC_ChangeFraction() : VariantCommand(kTypes, "Change fraction")
{
    Variants({&tag, &raw, &name}, 0);
    SetHandler(kCheck, true);
}

const char* SC_ChangeFraction::IR_Id() const { return info.key; }

void SC_ChangeFraction::ByTag(const string& tagName, const string& newKingdom, const string& zoneName)
{
    const Kingdom* to = CheckedKingdom(newKingdom);
    // An unknown kingdom ends the command before anything is gathered, so no event is sent either.
    if (!to)
        return;
    const xHelper::eZone* zone = FindZone(zoneName);
    std::vector<xEntity::eEntity*> gathered;
    // The tag is looked up in lower case, so "Raiders" and "raiders" reach the same entities.
    for (xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(Utility::ToLower(tagName))))
        if (InZone(zone, entity))
            gathered.push_back(entity);
    Apply(gathered, *to, zone);
}

void SC_ChangeFraction::ByName(const string& entityName, const string& newKingdom, const string& zoneName)
{
    const Kingdom* to = CheckedKingdom(newKingdom);
    if (!to)
        return;
    const xHelper::eZone* zone = FindZone(zoneName);
    xEntity::eEntity* entity = NamedEntity(entityName);
    std::vector<xEntity::eEntity*> gathered;
    // No entity of that name, or one outside the zone, leaves the list empty, and Apply then
    // announces and moves nothing.
    if (entity && InZone(zone, entity))
        gathered.push_back(entity);
    Apply(gathered, *to, zone);
}

void SC_ChangeFraction::ByRaw(const string& entities, const string& kingdomName, const string& newKingdom,
                              const string& zoneName)
{
    // The present owner is resolved before the new kingdom; when both names are unknown, only this
    // one is reported.
    const Kingdom* from = CheckedKingdom(kingdomName);
    if (!from)
        return;
    const Kingdom* to = CheckedKingdom(newKingdom);
    if (!to)
        return;
    const xHelper::eZone* zone = FindZone(zoneName);
    const std::vector<string> prototypes = SplitSet(entities);
    // Gathered whatever the zone: units first, then buildings, each by
    // prototype in the given order.
    std::vector<xEntity::eEntity*> gathered;
    for (const string& prototype : prototypes)
        for (xEntity::eEntity* unit : UnitsOf(from->Descriptor(), prototype))
            gathered.push_back(unit);
    if (BuildingObserver* buildings = BuildingObserver::Get())
        for (const string& prototype : prototypes) {
            // One id per prototype, compared with each building in turn; having the prototypes in
            // the outer loop keeps the result in their order rather than the observer's.
            const xEntity::xRaw::eId raw(prototype);
            for (xEntity::eEntity* building : buildings->Buildings())
                if (building && building->RawId() == raw && EntityKingdomDescriptor(building) == from->Descriptor())
                    gathered.push_back(building);
        }
    Apply(gathered, *to, zone);
}

}  // namespace Game::TriggerSystem
