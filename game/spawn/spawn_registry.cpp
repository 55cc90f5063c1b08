// The spawning's scene-extender kinds (their records here, in this order),
// console commands and settings.
#include "game/spawn/spawn_registry.h"

#include "base/console.h"
#include "base/set.h"
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/spawn/spawn_building_place_finder.h"
#include "game/spawn/spawn_entity_spawner.h"
#include "game/spawn/spawn_keep_population.h"
#include "game/spawn/spawn_tags_collection.h"
#include "loombase/console_script.h"
#include "scene/entity/entity_extender_registry.h"
#include "script/atom.h"
#include "script/base.h"

namespace Game {

const xScene::eExtender::eStaticInfo BuildingSpawnPlaceFinder::static_info(
    "building_spawn_place_finder", &MakeSceneExtender<BuildingSpawnPlaceFinder>, &xScene::eExtender::SE_Dummy,
    kAtStart);

const xScene::eExtender::eStaticInfo TagsCollection::static_info(
    "tags_collection", &MakeSceneExtender<TagsCollection>, &xScene::eExtender::SE_Dummy, kAtStart);

void RegisterSpawn()
{
    using Settings = BuildingSpawnPlaceFinder::Settings;
    static const xEntity::eFactoryEntry extenders[] = {
        {"entityspawner", [] () -> xEntity::eExtender* { return new EntitySpawner; }},
        {"keeppopulation", [] () -> xEntity::eExtender* { return new KeepPopulation; }},
    };
    (void)extenders;
    static const bool commands = [] {
        xConsole::StaticBase().AtomRegister("vhTestBSPF", &BuildingSpawnPlaceFinder::MakeTestCommand);
        return true;
    }();
    (void)commands;
    static const xSet::eSet<bool> switches[] = {
        {"vhShowDebugBSPF", xSet::eOver(), Settings::showDebug},
    };
    static const xSet::eSet<float> settings[] = {
        {"vhBSPFCellSize", xSet::eOver(), Settings::cellSize},
        {"vhBSPFRandomParts", xSet::eOver(), Settings::randomParts},
        {"vhBSPFRepitionCount", xSet::eOver(), Settings::repitionCount},
    };
    (void)switches;
    (void)settings;
}

}  // namespace Game
