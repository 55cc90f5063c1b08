// The spawners' choice lists and the spawner extender's editor properties.
#include "game/spawn/spawn_spawner_browse.h"

#include "game/buildings/buildings_observer.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_name.h"
#include "game/spawn/spawn_program_collection.h"
#include "game/spawn/spawn_spawner_extender.h"
#include "game/utility/utility_browse.h"
#include "game/utility/utility_entity_extender_checker.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw_id.h"

namespace Game {

// Fills the editor's choice lists with the names of spawn programs and spawners, and serves the
// spawner extender's two program properties. The functions that read a collection or the observer
// leave the list untouched when it is missing. RIX_Handle offers the program names as choices and
// passes an edited text to the extender's setters, which make the executors anew from it.
void GetSpawnProgramNames(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    if (const SpawnProgramCollectionBase* collection = MissionProgramCollection())
        Utility::CollectItemNames(list, *collection);
}

void GetGlobalSpawnProgramNames(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    if (const SpawnProgramCollectionBase* collection = GlobalProgramCollection())
        Utility::CollectItemNames(list, *collection);
}

namespace TriggerSystem {

void GetEntitySpawners(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    BuildingObserver* observer = BuildingObserver::SE_Find();
    if (!observer)
        return;
    // A building is listed only when it has both extenders; one that spawns but has no name
    // extender is skipped, as there is no name to offer.
    for (const xEntity::eEntity* building : observer->Buildings())
        if (Extender<SpawnerExtender>(building))
            if (const NameExtender* name = Extender<NameExtender>(building))
                list.items.push_back(name->ScriptName());
}

void GetSpawnerNames(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason)
{
    // The raw kinds whose prototype carries a spawner extender.
    static const Utility::EntityExtenderChecker<SpawnerExtender> spawners;
    // The candidates go into a list of their own, so entries the caller already had in its list
    // are not filtered or added twice.
    xRix::eBrowseItems kinds;
    Utility::GetRawBuildings(kinds, selector, reason);
    for (const string& kind : kinds.items)
        if (spawners.Check(Utility::SelectedEntity(xEntity::xRaw::eId(kind.c_str()).Entity())))
            list.items.push_back(kind);
}

}  // namespace TriggerSystem

void SpawnerExtender::RIX_Handle()
{
    eExtender::RIX_Handle();
    // The edit goes to a copy because the setter has to do more than store the text: it also wakes
    // the extender and rebuilds the executors.
    string names = spawnPrograms_;
    const xRix::eValueInfo mission = xRix::MakeSelectInfo(&GetSpawnProgramNames, this);
    // Without a change the setter is not called, since it would discard the running executors
    // together with what they keep track of.
    if (xRix::Param("Spawn prog", names, &mission) & xRix::eServeChanged)
        SetSpawnPrograms(names);
    string global = globalSpawnPrograms_;
    const xRix::eValueInfo database = xRix::MakeSelectInfo(&GetGlobalSpawnProgramNames, this);
    if (xRix::Param("Global prog", global, &database) & xRix::eServeChanged)
        SetGlobalSpawnPrograms(global);
}

}  // namespace Game
