// "Update spawner": what its keywords do.
#include "game/triggerssystem/commands/commands_update_spawner.h"

#include <vector>

#include "game/buildings/buildings_observer.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_entity_spawner.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_text.h"
#include "loombase/tag.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_tags.h"

namespace Game::TriggerSystem {
namespace {

// The spawners of the targets inside the zone (or all without one) on or
// off; targets without a spawner are passed over.
void Switch(const std::vector<xEntity::eEntity*>& targets, int state, const string& zoneName)
{
    // Looked up once for all targets, even when the list turns out empty.
    const xHelper::eZone* zone = FindZone(zoneName);
    for (xEntity::eEntity* target : targets)
        if (auto* spawner = Extender<EntitySpawner>(target); spawner && InZone(zone, target))
            spawner->enabled = state != 0;
}

}  // namespace

// Backs the SpawnerState parameter, so these names are what is edited and stored; the null entry
// ends the table.
const xEnumWithNames::eItem kSpawnerStates[] = {{"off", off}, {"on", on}, {nullptr, 0}};

// The numbers must follow the order of OwnVariants and the Owned indices in the header, or a type
// name would select another variant.
const xEnumWithNames::eItem SC_UpdateSpawner::kTypes[] = {{"raw", 0}, {"tag", 1}, {"name", 2}, {nullptr, 0}};

SC_UpdateSpawner::SC_UpdateSpawner() : VariantCommand(kTypes, "Update spawner")
{
    // The closing 0 makes "raw" the default.
    OwnVariants<SC_UpdateSpawnerTypeRaw, SC_UpdateSpawnerTypeTag, SC_UpdateSpawnerTypeName>(0);
    SetHandler(kCheck, true);
}

const char* SC_UpdateSpawner::IR_Id() const { return info.key; }

void SC_UpdateSpawner::ByRaw(const string& logovo, const int& state, const string& zone)
{
    // The building's own name, matched exactly.
    std::vector<xEntity::eEntity*> targets;
    // Without an observer the list stays empty and Switch changes nothing. Null buildings are
    // skipped before their name is read.
    if (BuildingObserver* buildings = BuildingObserver::Get())
        for (xEntity::eEntity* building : buildings->Buildings())
            if (building && xEntity::Name(building) == logovo)
                targets.push_back(building);
    // With "Logovo", 0 and no zone, each building of that name that has a spawner gets enabled =
    // false; a state of 1, or of 5, would give true.
    Switch(targets, state, zone);
}

void SC_UpdateSpawner::ByTag(const string& tag, const int& state, const string& zone)
{
    // Tags are matched in lower case, whereas ByRaw compares the building's name as written.
    Switch(xEntity::GetEntitiesByTag(eTag(Utility::ToLower(tag))), state, zone);
}

void SC_UpdateSpawner::ByName(const string& name, const int& state, const string& zone)
{
    // A list of one entity or none, so that a single name goes through the same zone and spawner
    // tests as the other variants.
    std::vector<xEntity::eEntity*> targets;
    if (xEntity::eEntity* entity = NamedEntity(name))
        targets.push_back(entity);
    Switch(targets, state, zone);
}

}  // namespace Game::TriggerSystem
