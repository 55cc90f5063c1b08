// The spawning's scene-extender kinds and the kinds of the spawned units'
// first orders (their records here, in this order), console commands and
// settings.
#include "game/spawn/spawn_registry.h"

#include "base/console.h"
#include "base/set.h"
#include "editor/panel_editor_info.h"
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/extenders/extenders_table.h"
#include "game/spawn/spawn_attack_entity_default_ai_task.h"
#include "game/spawn/spawn_attack_in_zone_default_ai_task.h"
#include "game/spawn/spawn_building_place_finder.h"
#include "game/spawn/spawn_empty_default_ai_task.h"
#include "game/spawn/spawn_entity_spawner.h"
#include "game/spawn/spawn_go_safety_building_default_ai_task.h"
#include "game/spawn/spawn_keep_population.h"
#include "game/spawn/spawn_program_collection.h"
#include "game/spawn/spawn_program_editor_bar.h"
#include "game/spawn/spawn_program_executor.h"
#include "game/spawn/spawn_protect_entity_default_ai_task.h"
#include "game/spawn/spawn_spawner_extender.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/spawn/spawn_waypoint_default_ai_task.h"
#include "game/utility/utility_console_commands.h"
#include "loombase/console_script.h"
#include "script/atom.h"
#include "script/base.h"

namespace Game {

// Enters the spawning code in the engine's tables: scene extenders, the makers of the units' first
// orders, entity extenders, console commands, an editor panel and the place finder's settings. The
// scene extender records and the first orders are objects at namespace scope, set up by static
// initialisation; the rest takes effect when RegisterSpawn is called. That function keeps what it
// registers in local statics, which are built on the first call and live on after it, so calling
// it again adds no second set.
const xScene::eExtender::eStaticInfo BuildingSpawnPlaceFinder::static_info(
    "building_spawn_place_finder", &MakeSceneExtender<BuildingSpawnPlaceFinder>, &xScene::eExtender::SE_Dummy,
    kAtStart);

// Objects of one source file are initialised in the order of their definitions, so moving one of
// these records changes the order in which they are constructed.
const xScene::eExtender::eStaticInfo TagsCollection::static_info(
    "tags_collection", &MakeSceneExtender<TagsCollection>, &xScene::eExtender::SE_Dummy, kAtStart);

const xScene::eExtender::eStaticInfo SpawnProgramCollection::static_info(
    "helper/spawn_program_collection", &MakeSceneExtender<SpawnProgramCollection>, &xScene::eExtender::SE_Dummy,
    kAtStart);

namespace {

// Wraps new in a plain function, because a constructor has no address that the table below could
// hold. The object is returned as a raw pointer and nothing here frees it.
template <class T>
DefaultAITask* MakeDefaultAITask()
{
    return new T;
}

// The spawned units' first orders by their type numbers.
const DefaultAITask::Info kDefaultAITasks[] = {
    {EmptyDefaultAITask::kType, &MakeDefaultAITask<EmptyDefaultAITask>},
    {AttackEntityDefaultAITask::kType, &MakeDefaultAITask<AttackEntityDefaultAITask>},
    {AttackInZoneDefaultAITask::kType, &MakeDefaultAITask<AttackInZoneDefaultAITask>},
    {ProtectEntityDefaultAITask::kType, &MakeDefaultAITask<ProtectEntityDefaultAITask>},
    {GoSafetyBuildingDefaultAItask::kType, &MakeDefaultAITask<GoSafetyBuildingDefaultAItask>},
    {WaypointDefaultAITask::kType, &MakeDefaultAITask<WaypointDefaultAITask>},
};

constexpr ExtenderRow kExtenders[] = {
    {"spawner_extender", &MakeExtender<SpawnerExtender>},
    {"entityspawner", &MakeExtender<EntitySpawner>},
    {"keeppopulation", &MakeExtender<KeepPopulation>},
};

constexpr Utility::ConsoleCommand kCommands[] = {
    {"vhTestBSPF", &BuildingSpawnPlaceFinder::MakeTestCommand},
    {"vhDumpSpawnerExtender", &SpawnerExtender::MakeDumpCommand},
};

}  // namespace

void RegisterSpawn()
{
    using Settings = BuildingSpawnPlaceFinder::Settings;
    // Being static, the entries last until the program ends instead of being destroyed when the
    // function returns.
    static const std::vector<xEntity::eFactoryEntry> entries = MakeFactoryEntries(kExtenders);
    // The commands are registered inside a static's initialiser, so the language itself keeps this
    // to a single run.
    static const bool commands = []() -> bool {
        Utility::RegisterConsoleCommands(kCommands);
        return true;
    }();
    (void)commands;
    // This call has a run-once static of its own and needs no guard here.
    RegisterSpawnProgramExecutors();
    // The mission editor's panels.
    using Bar = xSceneControl::SpawnProgramEditorBar;
    static const xSceneControl::ePanelEditorInfo panels[] = {
        {Bar::kGroup, Bar::kTitle, Bar::kPath, &Bar::Make, Bar::kOrder},
    };
    static const xSet::eSet<bool> switches[] = {
        {"vhShowDebugBSPF", xSet::eOver(), Settings::showDebug},
    };
    // Neither this array nor the one above is read again in the function; the casts to void keep
    // the compiler from warning about that.
    static const xSet::eSet<float> settings[] = {
        {"vhBSPFCellSize", xSet::eOver(), Settings::cellSize},
        {"vhBSPFRandomParts", xSet::eOver(), Settings::randomParts},
        {"vhBSPFRepitionCount", xSet::eOver(), Settings::repitionCount},
    };
    (void)switches;
    (void)settings;
}

}  // namespace Game
