// The kinds of "Spawn" that spawn at a place: a lair, a building's door and
// the effect at a zone.
#include <string>

#include "base/convert.h"
#include "base/format.h"
#include "game/buildings/buildings_door_point.h"
#include "game/buildings/buildings_selected_browse.h"
#include "game/extenders/extenders_name.h"
#include "game/triggerssystem/commands/commands_spawner_commands.h"
#include "game/triggerssystem/internal/triggerssystem_spawner_params.h"
#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_browse.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {

// The selector is given the addresses of this object's own members, so they have to stay in place
// for as long as it is used. The checker limits the list to entities with an EntitySpawner,
// without which InLair queues nothing.
LairSpawnerCommand::LairSpawnerCommand() : SpawnerCommand(&Utility::GetRawUnits)
{
    selector_.AddChecker(&spawners_);
    selector_.SetNameModifier(&withId_);
}

void LairSpawnerCommand::RIX_Handle()
{
    SpawnerCommand::RIX_Handle();
    SpawnerCommandParam("lair", lair, &Utility::GetSceneEntities, &selector_);
    xRix::Param("delay", delay);
}

void LairSpawnerCommand::Store(xHelper::eCompiler& compiler) const
{
    // No blank after the keyword, since the arguments begin with one.
    compiler << "{SC_SpawnInLair";
    StoreArgs(compiler);
    compiler << "}";
}

void LairSpawnerCommand::StoreArgs(xHelper::eCompiler& compiler) const
{
    SpawnerCommand::StoreArgs(compiler);
    // The call carries the id as a decimal number, not the name: "den-1f" is written as 31, from 1
    // * 16 + 15.
    compiler << " " << std::to_string(Utility::EntityNameWithIDModifier::ParseId(lair.c_str()));
    // The run multiplies the delay by a running index over all prototypes. With delay 2, count 2
    // and "wolf bear", the four spawns are scheduled at 0, 2, 4 and 6.
    compiler << " " << ToString(delay);
}

// The call identifies the building by its name alone, so an entity with no name extender, or with
// an empty script name, is not offered.
bool BuildingSpawnerCommand::NotEmptyName_EntityChecker::Check(const Utility::SelectedEntity& entity) const
{
    const NameExtender* name = Extender<NameExtender>(entity.Get());
    return name && !name->ScriptName().empty();
}

BuildingSpawnerCommand::BuildingSpawnerCommand() : SpawnerCommand(&Utility::GetRawUnits)
{
    selector_.AddChecker(&named_);
    selector_.SetNameModifier(&names_);
}

void BuildingSpawnerCommand::RIX_Handle()
{
    SpawnerCommand::RIX_Handle();
    const xRix::eValueInfo info = xRix::MakeSelectInfo(&GetSelectedBuildings, &selector_);
    // A mission read from a file names buildings that may not stand yet.
    if (!(xRix::Param("building", building, &info) & xRix::eServeChanged) || LoadRequest())
        return;
    // Reached only when the value has changed outside a load. The message is built before the name
    // is cleared, as it quotes that name; afterwards the command holds no building.
    if (!HasDoorPoint(NamedEntity(building))) {
        ConsoleLine((format(kNoDoor) % building).str());
        building.clear();
    }
}

void BuildingSpawnerCommand::Store(xHelper::eCompiler& compiler) const
{
    compiler << "{SC_SpawnInBuilding";
    StoreArgs(compiler);
    compiler << "}";
}

void BuildingSpawnerCommand::StoreArgs(xHelper::eCompiler& compiler) const
{
    SpawnerCommand::StoreArgs(compiler);
    compiler.Quoted(building);
}

FXSpawner::FXSpawner() : SpawnerCommand(&Utility::GetRawFxList) {}

// The base handler is not called, so count, entities and full health are neither shown nor read
// for an effect. Its tag is fxTag, apart from the base's tag.
void FXSpawner::RIX_Handle()
{
    SpawnerCommandParam("zone", zone, &Utility::GetZones);
    SpawnerCommandParam("fx", fx, &Utility::GetRawFxList);
    SpawnerCommandParam("tag", fxTag);
    CollectSpawnTag(fxTag);
}

void FXSpawner::Store(xHelper::eCompiler& compiler) const
{
    compiler << "{SC_SpawnFX ";
    StoreArgs(compiler);
    compiler << "}";
}

// Leaves out the five common arguments, because SpawnFX takes just zone, effect and tag, in this
// order.
void FXSpawner::StoreArgs(xHelper::eCompiler& compiler) const
{
    compiler.Quoted(zone.c_str());
    compiler.Quoted(fx);
    compiler.Quoted(fxTag.c_str());
}

}  // namespace Game::TriggerSystem
