// The kinds of "Spawn": their parameters and their keyword calls.
#include "game/triggerssystem/commands/commands_spawner_commands.h"

#include <algorithm>
#include <string>

#include "base/convert.h"
#include "base/format.h"
#include "game/buildings/buildings_door_point.h"
#include "game/buildings/buildings_selected_browse.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_name.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_browse.h"
#include "game/utility/utility_text.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_compiler.h"
#include "scene/scene/scene.h"

namespace Game::TriggerSystem {
namespace {

// A single choice from the list; none to type in.
void Choice(const char* name, string& value, xRix::eChoiceCallback browse, const void* selector = nullptr)
{
    const xRix::eValueInfo info = xRix::MakeSelectInfo(browse, selector);
    xRix::Param(name, value, &info);
}

// A tag served as its text, lower-cased when set or read (a load answers
// unchanged even when it read: the text tells).
void Choice(const char* name, eTag& tag, xRix::eChoiceCallback browse = nullptr, const void* selector = nullptr)
{
    string text = tag.c_str();
    const xRix::eValueInfo info = browse ? xRix::MakeSelectInfo(browse, selector) : xRix::eValueInfo::ZERO;
    xRix::Param(name, text, browse ? &info : nullptr);
    if (text != tag.c_str())
        tag = eTag(Utility::ToLower(text));
}

// Several items of the list between blanks, typed in.
void Choices(const char* name, string& value, xRix::eChoiceCallback browse)
{
    xRix::eValueInfo info = xRix::MakeSelectInfo(browse, nullptr);
    info.SetFlag(xRix::eValueInfo::eEditable, true);
    xRix::Param(name, value, &info);
}

// The tag offered by the tag lists from now on, before an entity bears it.
void Collect(const eTag& tag)
{
    if (xScene::eScene::the)
        if (TagsCollection* tags = TagsCollection::Get())
            tags->AddTag(tag);
}

}  // namespace

SpawnerCommand::~SpawnerCommand() = default;

void SpawnerCommand::RIX_Handle()
{
    xRix::Param("count", count);
    Choices("entities", entities, entitiesBrowse_);
    Choice("tag", tag);
    xRix::Param("full_health", fullHealth);
    Collect(tag);
}

void SpawnerCommand::StoreArgs(xHelper::eCompiler& compiler) const
{
    string prototypes = entities;
    std::replace(prototypes.begin(), prototypes.end(), ' ', ';');
    compiler << " " << std::to_string(count);
    compiler.Quoted(";");
    compiler.Quoted(prototypes);
    compiler.Quoted(tag.c_str());
    compiler << (fullHealth ? " 1" : " 0");
}

ZoneSpawnerCommand::ZoneSpawnerCommand() : SpawnerCommand(&Utility::GetRawUnitsAndBuildings) {}

void ZoneSpawnerCommand::RIX_Handle()
{
    SpawnerCommand::RIX_Handle();
    Choice("zone", zone, &Utility::GetZones);
    Choice("fx", fx, &Utility::GetRawFxList);
    Choice("nationality", nationality, &GetKingdoms);
}

void ZoneSpawnerCommand::Store(xHelper::eCompiler& compiler) const
{
    compiler << "{SC_SpawnInZone ";
    StoreArgs(compiler);
    compiler << "}";
}

void ZoneSpawnerCommand::StoreArgs(xHelper::eCompiler& compiler) const
{
    SpawnerCommand::StoreArgs(compiler);
    compiler.Quoted(zone.c_str());
    compiler.Quoted(fx.c_str());
    compiler.Quoted(nationality);
}

RandomZoneSpawnerCommand::RandomZoneSpawnerCommand() : SpawnerCommand(&Utility::GetRawUnitsAndBuildings) {}

void RandomZoneSpawnerCommand::RIX_Handle()
{
    SpawnerCommand::RIX_Handle();
    Choices("zones", zones, &Utility::GetZones);
    Choice("fx", fx, &Utility::GetRawFxList);
    Choice("nationality", nationality, &GetKingdoms);
}

void RandomZoneSpawnerCommand::Store(xHelper::eCompiler& compiler) const
{
    compiler << "{SC_SpawnInRandomZone ";
    StoreArgs(compiler);
    compiler << "}";
}

void RandomZoneSpawnerCommand::StoreArgs(xHelper::eCompiler& compiler) const
{
    SpawnerCommand::StoreArgs(compiler);
    compiler.Quoted(zones);
    compiler.Quoted(fx.c_str());
    compiler.Quoted(nationality);
}

LairSpawnerCommand::LairSpawnerCommand() : SpawnerCommand(&Utility::GetRawUnits)
{
    selector_.AddChecker(&spawners_);
    selector_.SetNameModifier(&withId_);
}

void LairSpawnerCommand::RIX_Handle()
{
    SpawnerCommand::RIX_Handle();
    Choice("lair", lair, &Utility::GetSceneEntities, &selector_);
    xRix::Param("delay", delay);
}

void LairSpawnerCommand::Store(xHelper::eCompiler& compiler) const
{
    compiler << "{SC_SpawnInLair";
    StoreArgs(compiler);
    compiler << "}";
}

void LairSpawnerCommand::StoreArgs(xHelper::eCompiler& compiler) const
{
    SpawnerCommand::StoreArgs(compiler);
    compiler << " " << std::to_string(Utility::EntityNameWithIDModifier::ParseId(lair.c_str()));
    compiler << " " << ToString(delay);
}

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

void FXSpawner::RIX_Handle()
{
    Choice("zone", zone, &Utility::GetZones);
    Choice("fx", fx, &Utility::GetRawFxList);
    Choice("tag", fxTag);
    Collect(fxTag);
}

void FXSpawner::Store(xHelper::eCompiler& compiler) const
{
    compiler << "{SC_SpawnFX ";
    StoreArgs(compiler);
    compiler << "}";
}

void FXSpawner::StoreArgs(xHelper::eCompiler& compiler) const
{
    compiler.Quoted(zone.c_str());
    compiler.Quoted(fx);
    compiler.Quoted(fxTag.c_str());
}

}  // namespace Game::TriggerSystem
