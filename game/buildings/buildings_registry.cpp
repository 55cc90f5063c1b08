// The buildings' scene-extender kinds and extenders (their records here, in
// this order), console commands and settings.
#include "game/buildings/buildings_registry.h"

#include "base/console.h"
#include "base/set.h"
#include "editor/panel_editor_info.h"
#include "game/buildings/buildings_brownie.h"
#include "game/buildings/buildings_build_area_storage.h"
#include "game/buildings/buildings_build_ground.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_building_section.h"
#include "game/buildings/buildings_collision_processor.h"
#include "game/buildings/buildings_construction_conditions.h"
#include "game/buildings/buildings_constructor.h"
#include "game/buildings/buildings_observer.h"
#include "game/buildings/buildings_prohibited_nations.h"
#include "game/buildings/buildings_prohibited_zones.h"
#include "game/buildings/buildings_sewers.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/buildings/buildings_upgrades_limitations.h"
#include "game/buildings/buildings_zone_manager_bar.h"
#include "game/buildings/spawneffects/spawneffects_host.h"
#include "game/engine_control/engine_control_scene_kind.h"
#include "scene/entity/entity_extender_registry.h"
#include "loombase/console_script.h"
#include "script/atom.h"
#include "script/base.h"

namespace Game {
// Describes six scene extenders by name and factory, and makes the buildings' other registrations
// in one function. The static_info objects are built during static initialization, from top to
// bottom within this file, so their order is part of the behaviour. RegisterBuildings then adds
// the building conditions, the collision processor, the console commands, the editor panel and the
// settings. Its tables are function-local statics, so they are built on the first call and live
// until the program ends.
const xScene::eExtender::eStaticInfo BuildingObserver::static_info(
    "building_observer", &MakeSceneExtender<BuildingObserver>, &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo UpgradesLimitations::static_info(
    "upgrades_limitations", &MakeSceneExtender<UpgradesLimitations>, &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo BuildingConstructor::static_info(
    "BuildingConstructor", &MakeSceneExtender<BuildingConstructor>, &xScene::eExtender::SE_Dummy, kAtStart);
// The one record here that passes false as its last argument; the other five pass kAtStart.
const xScene::eExtender::eStaticInfo ProhibitedBuildingsZones::static_info(
    "prohibited_buildings_zones", &MakeSceneExtender<ProhibitedBuildingsZones>, &xScene::eExtender::SE_Dummy, false);
// The name is the one the class returns from RIX_Name. It says entities because the records list
// units as well as buildings, whatever the class name suggests.
const xScene::eExtender::eStaticInfo ProhibitedBuildingsNations::static_info(
    "prohibited_entities_nations", &MakeSceneExtender<ProhibitedBuildingsNations>, &xScene::eExtender::SE_Dummy,
    kAtStart);
const xScene::eExtender::eStaticInfo BuildingSpawnEffects::static_info(
    "building_spawn_effects", &MakeSceneExtender<BuildingSpawnEffects>, &xScene::eExtender::SE_Dummy, kAtStart);

// The statics inside are built once, however often this is called, but the condition registration
// and the collision processor's Install run on every call. A new entity extender needs a row in
// the first table, whose factory returns a fresh object that the caller takes over.
void RegisterBuildings()
{
    // A building re-created on its entity (another look) is made by name.
    static const xEntity::eFactoryEntry extenders[] = {
        {"building", [] () -> xEntity::eExtender* { return new Building; }},
        {"upgrades", [] () -> xEntity::eExtender* { return new Upgrades; }},
        {"buildingpiece", [] () -> xEntity::eExtender* { return new BuildingPiece; }},
        {"sewers", [] () -> xEntity::eExtender* { return new Sewers; }},
        {"buildareastorage", [] () -> xEntity::eExtender* { return new BuildAreaStorage; }},
        {"buildground", [] () -> xEntity::eExtender* { return new BuildGround; }},
    };
    // A plain call, not tied to a static, so a second RegisterBuildings would repeat it.
    RegisterBuildingConditions();
    // Every scene from now on makes the game's collision processor.
    VhCollisionProcessor::Install();
    // The static's initializer is a lambda that is called on the spot, so the commands are
    // registered exactly once. The bool only carries that guarantee, and the cast to void below
    // keeps the compiler from warning that it is unused.
    static const bool commands = [] {
        xConsole::StaticBase().AtomRegister("vhEnumAllBuildings", &BuildingObserver::MakeEnumCommand);
        xConsole::StaticBase().AtomRegister("vhShowCityValue", &BuildingObserver::MakeShowCityValueCommand);
        xConsole::StaticBase().AtomRegister("vhBuildingConstructorSetBuildingPattern",
                                            &BuildingConstructor::MakeSetPatternCommand);
        xConsole::StaticBase().AtomRegister("vhBuildingConstructorReleaseBuildingPattern",
                                            &BuildingConstructor::MakeReleasePatternCommand);
        return true;
    }();
    (void)commands;
    // The mission editor's panels.
    static const xSceneControl::ePanelEditorInfo panels[] = {
        {ZoneManagerBar::kGroup, ZoneManagerBar::kTitle, ZoneManagerBar::kPath, &ZoneManagerBar::Make,
         ZoneManagerBar::kOrder},
    };
    // Every element of an array has the same type, so this table takes only settings backed by a
    // float. Each row ties a console name to a static member of Building, Brownie or BuildGround.
    static const xSet::eSet<float> settings[] = {
        {"vhRepair_DeltaMood", xSet::eOver(), Building::repairDeltaMood},
        {"vhBuilding_CanBeAttacked", xSet::eOver(), Building::canBeAttackedPercent},
        {"vhMagicRepair_Speed", xSet::eOver(), Building::magicRepairSpeed},
        {"vhBrownie_UnhappyTime", xSet::eOver(), Utils::Brownie::unhappyTime},
        {"vhBuildingSOS", xSet::eOver(), Building::sosPercent},
        {"vhBuildingSOSTime", xSet::eOver(), Building::sosTime},
        {"vhGrassRemoveAreaScale", xSet::eOver(), BuildGround::grassRemoveAreaScale},
        {"vhGrassRemoveProb", xSet::eOver(), BuildGround::grassRemoveProb},
    };
    // The counter is an integer and cannot stand in the float table above, hence a table of its
    // own with a single row.
    static const xSet::eSet<int32_t> counts[] = {
        {"vhBuildingSOSCounter", xSet::eOver(), Building::sosCounter},
    };
}

}  // namespace Game
