// "Set spawn prog": what its keywords do.
#include "game/triggerssystem/commands/commands_set_spawn_prog.h"

#include <vector>

#include "game/buildings/buildings_observer.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_spawner_extender.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_text.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_tags.h"

namespace Game::TriggerSystem {
namespace {

// The programs to each target inside the zone (all without one); a target
// without a spawner extender gets one, or is passed over when it cannot.
void Hand(const std::vector<xEntity::eEntity*>& targets, const string& zoneName, const string& programs)
{
    const xHelper::eZone* zone = FindZone(zoneName);
    for (xEntity::eEntity* target : targets) {
        if (!target || !InZone(zone, target))
            continue;
        auto* spawner = Extender<SpawnerExtender>(target);
        if (!spawner)
            spawner = dynamic_cast<SpawnerExtender*>(target->ExtenderCreate("spawner_extender"));
        if (spawner)
            spawner->SetSpawnPrograms(programs);
    }
}

}  // namespace

const xEnumWithNames::eItem SC_SetSpawnProg::kTypes[] = {{"name", 0}, {"tag", 1}, {"raw", 2}, {nullptr, 0}};

SC_SetSpawnProg::SC_SetSpawnProg() : VariantCommand(kTypes, "Set spawn prog")
{
    OwnVariants<SC_SetProg_Name, SC_SetProg_Tag, SC_SetProg_Raw>(0);
    SetHandler(kCheck, true);
}

const char* SC_SetSpawnProg::IR_Id() const { return info.key; }

void SC_SetSpawnProg::ByName(const string& name, const string& zone, const string& programs)
{
    if (xEntity::eEntity* entity = NamedEntity(name))
        Hand({entity}, zone, programs);
}

void SC_SetSpawnProg::ByTag(const string& tag, const string& zone, const string& programs)
{
    Hand(xEntity::GetEntitiesByTag(eTag(Utility::ToLower(tag))), zone, programs);
}

void SC_SetSpawnProg::ByRaw(const string& raw, const string& zone, const string& programs)
{
    std::vector<xEntity::eEntity*> targets;
    const xEntity::xRaw::eId prototype = RawOf(raw);
    if (BuildingObserver* buildings = BuildingObserver::Get())
        for (xEntity::eEntity* building : buildings->Buildings())
            if (building && building->RawId() == prototype)
                targets.push_back(building);
    Hand(targets, zone, programs);
}

}  // namespace Game::TriggerSystem
