// "Delete entity": its summaries and what its keywords do.
#include "game/triggerssystem/commands/commands_delete_entity.h"

#include <vector>

#include "game/triggerssystem/commands/commands_entity_walks.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_script_values.h"
#include "scene/helper/helper_compiler.h"
#include "scene/helper/helper_zone.h"

namespace Game::TriggerSystem {
namespace {

// The list is the command's own: what a deletion changes of the scene's
// lists does not reach it.
void DeleteAll(const std::vector<xEntity::eEntity*>& entities)
{
    // Each entry is deleted without a test for null or repeats, so the callers have to pass each
    // entity once.
    for (xEntity::eEntity* entity : entities)
        xEntity::Delete(entity, xEntity::DM_PLAIN);
}

}  // namespace

// The numbers are positions in the list given to Variants in the constructor, so both have to keep
// the same order.
const xEnumWithNames::eItem SC_DeleteEntity::kTypes[] = {
    {"raw", 0}, {"tag", 1}, {"name", 2}, {"script", 3}, {nullptr, 0}};

void SC_DeleteEntityTypeClass::Export(string& text, const xRix::eValueInfo&) const
{
    text = "U: " + Value<DeleteEntities>() + "; K: " + Value<DeleteKingdom>() + "; Z: " + Value<DeleteZone>();
}

void SC_DeleteEntityTypeTag::Export(string& text, const xRix::eValueInfo&) const
{
    text = "T: " + Value<DeleteTag>() + "; Z: " + Value<DeleteZone>();
}

void SC_DeleteEntityTypeName::Export(string& text, const xRix::eValueInfo&) const
{
    text = "N: " + Value<DeleteName>() + "; Z: " + Value<DeleteZone>();
}

// This variant has no parameters, so the whole call, closing brace included, is one literal.
void SC_DeleteEntityTypeScript::Store(xHelper::eCompiler& compiler) const { compiler << "{sc_delete_entity_script}"; }

SC_DeleteEntity::SC_DeleteEntity() : VariantCommand(kTypes, "Delete entity")
{
    // The 1 makes "tag" the initial variant, although "raw" comes first in the list.
    Variants({&raw, &tag, &name, &script}, 1);
    SetHandler(kCheck, true);
}

const char* SC_DeleteEntity::IR_Id() const { return info.key; }

void SC_DeleteEntity::ByTag(const string& tag, const string& zone) { DeleteAll(TaggedEntities(tag, FindZone(zone))); }

void SC_DeleteEntity::ByClass(const string& rawIds, const string& kingdom, const string& zone)
{
    const xHelper::eZone* area = FindZone(zone);
    std::vector<xEntity::eEntity*> matches;
    // Units are collected and deleted before buildings are looked for, so the second search sees
    // the scene as the first deletions left it.
    CollectUnits(rawIds, kingdom, area, matches);
    DeleteAll(matches);
    // Drops the pointers to the units just deleted; the second DeleteAll must not be handed them
    // again.
    matches.clear();
    CollectBuildings(rawIds, kingdom, area, matches);
    DeleteAll(matches);
}

void SC_DeleteEntity::ByName(const string& name, const string& zone)
{
    xEntity::eEntity* entity = NamedEntity(name);
    // The entity is tested first, so a name that finds nothing ends here without a zone lookup.
    if (entity && InZone(FindZone(zone), entity))
        xEntity::Delete(entity, xEntity::DM_PLAIN);
}

void SC_DeleteEntity::ByScript()
{
    // The entity is the one whose script is running; when there is none, the command does nothing.
    if (xEntity::eEntity* entity = xEntity::ScriptContextEntity())
        xEntity::Delete(entity, xEntity::DM_PLAIN);
}

}  // namespace Game::TriggerSystem
