// The kinds of "Spawn": the common parameters, the zone kinds, and the
// parameters they share.
#include "game/triggerssystem/commands/commands_spawner_commands.h"

#include <algorithm>
#include <string>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/internal/triggerssystem_spawner_params.h"
#include "game/utility/utility_browse.h"
#include "game/utility/utility_text.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_compiler.h"
#include "scene/scene/scene.h"

namespace Game::TriggerSystem {

SpawnerCommand::~SpawnerCommand() = default;

// The value is served in place. The selector is handed on with the browse callback, for lists that
// need more than the callback alone.
void SpawnerCommandParam(const char* name, string& value, xRix::eChoiceCallback browse, const void* selector)
{
    const xRix::eValueInfo info = xRix::MakeSelectInfo(browse, selector);
    xRix::Param(name, value, &info);
}

// Serves a tag through a text copy and takes it over only if the text differs, in lower case:
// "Guards" is kept as "guards". The run lowers its tag text in the same way.
void SpawnerCommandParam(const char* name, eTag& tag, xRix::eChoiceCallback browse, const void* selector)
{
    // A load answers unchanged even when it read: the text tells.
    string text = tag.c_str();
    const xRix::eValueInfo info = browse ? xRix::MakeSelectInfo(browse, selector) : xRix::eValueInfo::ZERO;
    // Without a browse callback a null info is passed; ZERO above only fills the variable.
    xRix::Param(name, text, browse ? &info : nullptr);
    if (text != tag.c_str())
        tag = eTag(Utility::ToLower(text));
}

// For values that may hold several names divided by blanks, such as "wolf bear". The editable flag
// leaves the text open to more than a single pick from the list.
void SpawnerCommandSet(const char* name, string& value, xRix::eChoiceCallback browse)
{
    xRix::eValueInfo info = xRix::MakeSelectInfo(browse, nullptr);
    info.SetFlag(xRix::eValueInfo::eEditable, true);
    xRix::Param(name, value, &info);
}

void CollectSpawnTag(const eTag& tag)
{
    // The empty tag names nothing to offer.
    if (xScene::eScene::the && !tag.empty())
        if (TagsCollection* tags = TagsCollection::Get())
            tags->AddTag(tag);
}

// The derived kinds call this first and then serve their own parameters. The tag is collected
// last, so that the collection gets the value just served and not the one before.
void SpawnerCommand::RIX_Handle()
{
    xRix::Param("count", count);
    SpawnerCommandSet("entities", entities, entitiesBrowse_);
    SpawnerCommandParam("tag", tag);
    xRix::Param("full_health", fullHealth);
    CollectSpawnTag(tag);
}

// Writes count, separator, prototypes, tag and health in the order in which the keyword actions of
// SC_Spawn take them; derived kinds append theirs after these.
void SpawnerCommand::StoreArgs(xHelper::eCompiler& compiler) const
{
    string prototypes = entities;
    // Done on a copy, so the member keeps its blanks for the editor: "wolf bear" is stored as
    // "wolf;bear". The run splits it by the ";" written just before it.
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
    SpawnerCommandParam("zone", zone, &Utility::GetZones);
    SpawnerCommandParam("fx", fx, &Utility::GetRawFxList);
    SpawnerCommandParam("nationality", nationality, &GetKingdoms);
}

void ZoneSpawnerCommand::Store(xHelper::eCompiler& compiler) const
{
    // The blank here and the one that starts the arguments make the two blanks after the keyword.
    compiler << "{SC_SpawnInZone ";
    StoreArgs(compiler);
    compiler << "}";
}

// Zone, effect and nationality must stay in this order, the one InZone takes them in.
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
    // A set, unlike the single zone of the zone kind: the run draws one name from it.
    SpawnerCommandSet("zones", zones, &Utility::GetZones);
    SpawnerCommandParam("fx", fx, &Utility::GetRawFxList);
    SpawnerCommandParam("nationality", nationality, &GetKingdoms);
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
    // Stored with its blanks, unlike the prototypes: InRandomZone splits the zones without the
    // separator argument, which applies to the entities alone.
    compiler.Quoted(zones);
    compiler.Quoted(fx.c_str());
    compiler.Quoted(nationality);
}

}  // namespace Game::TriggerSystem
