// "Go safety building": its summaries and what its keywords do.
#include "game/triggerssystem/commands/commands_go_safety_building.h"

#include <vector>

#include "game/ai/tasks/tasks_functional.h"
#include "game/triggerssystem/commands/commands_entity_walks.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_text.h"
#include "scene/entity/entity.h"

namespace Game::TriggerSystem {
namespace {

using AI::Functional::SetGoSafetyBuilding;

// The building of the lair tag, drawn before any unit is ordered.
SetGoSafetyBuilding Shelter(const string& lair) { return SetGoSafetyBuilding(eTag(Utility::ToLower(lair))); }

}  // namespace

const xEnumWithNames::eItem SC_GoSafetyBuilding::kTypes[] = {{"raw", 0}, {"tag", 1}, {"name", 2}, {nullptr, 0}};

void SC_GoSafetyBuildingTypeZone::Export(string& text, const xRix::eValueInfo&) const
{
    text = "U: " + Value<SafetyUnits>() + "; Z: " + Value<SafetyZone>() + "; K: " + Value<SafetyKingdom>() +
           "; L: " + Value<SafetyLair>();
}

void SC_GoSafetyBuildingTypeTag::Export(string& text, const xRix::eValueInfo&) const
{
    text = "T: " + Value<SafetyTag>() + "; L: " + Value<SafetyLair>();
}

void SC_GoSafetyBuildingTypeName::Export(string& text, const xRix::eValueInfo&) const
{
    text = "N: " + Value<SafetyName>() + "; L: " + Value<SafetyLair>();
}

SC_GoSafetyBuilding::SC_GoSafetyBuilding() : VariantCommand(kTypes, "Go safety building")
{
    // The types stand in allocation order and {1, 0, 2} gives their slots: tag 1, zone 0, name 2,
    // the same numbers as in kTypes and in the Owned accessors. The 1 before the list selects the
    // tag variant. A slot must change in all three places together, or an accessor would ask for
    // the wrong type.
    OwnVariantsAt<SC_GoSafetyBuildingTypeTag, SC_GoSafetyBuildingTypeZone, SC_GoSafetyBuildingTypeName>(1,
                                                                                                        {1, 0, 2});
    SetHandler(kCheck, true);
}

const char* SC_GoSafetyBuilding::IR_Id() const { return info.key; }

void SC_GoSafetyBuilding::ByTag(const string& tag, const string& lair)
{
    // One order object serves the whole loop, so the tagged entities share one building; making it
    // inside the loop would draw again for each entity.
    const SetGoSafetyBuilding order = Shelter(lair);
    for (xEntity::eEntity* entity : TaggedEntities(tag, nullptr))
        order(entity);
}

void SC_GoSafetyBuilding::ByZone(const string& rawIds, const string& zone, const string& kingdom,
                                 const string& lair)
{
    const SetGoSafetyBuilding order = Shelter(lair);
    std::vector<xEntity::eEntity*> units;
    // The kingdom comes before the zone here, the reverse of this method's own parameters; both
    // are strings, so the compiler would not catch a swap. The list is complete before the first
    // order is given.
    CollectUnits(rawIds, kingdom, FindZone(zone), units);
    for (xEntity::eEntity* unit : units)
        order(unit);
}

void SC_GoSafetyBuilding::ByName(const string& name, const string& lair)
{
    const SetGoSafetyBuilding order = Shelter(lair);
    // A name that finds no entity orders nothing and gives no message; the building has been drawn
    // by then all the same.
    if (xEntity::eEntity* entity = NamedEntity(name))
        order(entity);
}

}  // namespace Game::TriggerSystem
