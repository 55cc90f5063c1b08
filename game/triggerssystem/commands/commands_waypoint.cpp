// "Waypoint": its variants and what its keywords do.
#include "game/triggerssystem/commands/commands_waypoint.h"

#include "game/ai/tasks/tasks_functional.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_text.h"
#include "loombase/tag.h"
#include "scene/entity/entity_script_values.h"
#include "scene/entity/entity_tags.h"

namespace Game::TriggerSystem {

using AI::Functional::SetWaypoint;

// The arguments are written as unit, kingdom, zone, path, mode, the order of ByRaw's parameters
// and not that of the summary below.
void SC_WaypointTypeRaw::Store(xHelper::eCompiler& compiler) const { Call(compiler, "{sc_waypoint_raw"); }

void SC_WaypointTypeRaw::Export(string& text, const xRix::eValueInfo&) const
{
    // The zone before the kingdom, unlike the parameters.
    text = "U: " + Value<WaypointUnit>() + "; Z: " + Value<WaypointZone>() + "; K: " + Value<WaypointKingdom>() +
           "; P: " + Value<WaypointPath>();
}

void SC_WaypointTypeTag::Store(xHelper::eCompiler& compiler) const { Call(compiler, "{sc_waypoint_tag"); }

// The mode is written into the call but left out of the summary, as in the other variants.
void SC_WaypointTypeTag::Export(string& text, const xRix::eValueInfo&) const
{
    text = "T: " + Value<WaypointTag>() + "; Z: " + Value<WaypointZone>() + "; P: " + Value<WaypointPath>();
}

void SC_WaypointTypeName::Store(xHelper::eCompiler& compiler) const { Call(compiler, "{sc_waypoint_name"); }

void SC_WaypointTypeName::Export(string& text, const xRix::eValueInfo&) const
{
    text = "N: " + Value<WaypointName>() + "; Z: " + Value<WaypointZone>() + "; P: " + Value<WaypointPath>();
}

void SC_WaypointTypeScript::Store(xHelper::eCompiler& compiler) const { Call(compiler, "{sc_waypoint_script"); }

void SC_WaypointTypeScript::Export(string& text, const xRix::eValueInfo&) const
{
    text = "; P: " + Value<WaypointPath>();
}

// Each number is the variant's index in OwnVariants and in the header's Owned calls, so a new
// variant needs the same place in all three.
const xEnumWithNames::eItem SC_Waypoint::kTypes[] = {
    {"raw", 0}, {"tag", 1}, {"name", 2}, {"script", 3}, {nullptr, 0}};

SC_Waypoint::SC_Waypoint() : VariantCommand(kTypes, "Waypoint")
{
    // The closing 0 makes "raw" the default.
    OwnVariants<SC_WaypointTypeRaw, SC_WaypointTypeTag, SC_WaypointTypeName, SC_WaypointTypeScript>(0);
    SetHandler(kCheck, true);
}

const char* SC_Waypoint::IR_Id() const { return info.key; }

// Each group orders its units when it goes, at the end of the keyword.
void SC_Waypoint::ByRaw(const string& unit, const string& kingdom, const string& zone, const string& path,
                        const int& mode)
{
    // The loop only hands units over; the order goes out when walk is destroyed on return. It must
    // therefore stay one named local outside the loop: made anew for each unit, it would order
    // them one by one and not as a group. The zone is given to walk, so no InZone test is made
    // here.
    SetWaypoint walk(FindZone(zone), path, mode);
    // DescriptorOf gives a single kingdom, where "Update behaviour" goes through a list from
    // KingdomsOf.
    for (xEntity::eEntity* entity : UnitsOf(DescriptorOf(kingdom), unit))
        walk(entity);
}

void SC_Waypoint::ByTag(const string& tag, const string& zone, const string& path, const int& mode)
{
    // Made before the search, so zone and path are looked at even when no entity bears the tag;
    // walk then ends with no units.
    SetWaypoint walk(FindZone(zone), path, mode);
    for (xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(Utility::ToLower(tag))))
        walk(entity);
}

void SC_Waypoint::ByName(const string& name, const string& zone, const string& path, const int& mode)
{
    SetWaypoint walk(FindZone(zone), path, mode);
    // An unknown name adds nobody to the group.
    if (xEntity::eEntity* entity = NamedEntity(name))
        walk(entity);
}

void SC_Waypoint::ByScript(const string& path, const int& mode)
{
    // This variant has no zone parameter, so null takes the zone's place.
    SetWaypoint walk(nullptr, path, mode);
    // The entity comes from the running script's context; without one, nobody is added.
    if (xEntity::eEntity* entity = xEntity::ScriptContextEntity())
        walk(entity);
}

}  // namespace Game::TriggerSystem
