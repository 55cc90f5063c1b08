// The first waypoint of a group.
#include "game/ai/tasks/tasks_waypoint_group.h"

#include "base/console.h"
#include "base/format.h"
#include "game/utility/utility_text.h"
#include "loombase/tag.h"
#include "scene/helper/helper_waypoints.h"

namespace Game::AI {

// A linear scan: an unknown group costs a pass over every waypoint of the scene.
xHelper::eRemapableId SelectWaypointGroup(const string& group)
{
    // Only the asked name is lowered; a waypoint's tag is compared as it stands, so "North" finds
    // the group tagged "north".
    const eTag wanted(Utility::ToLower(group));
    if (const auto* waypoints = xHelper::xWaypoint::eWaypoints::Get())
        for (const auto& [id, waypoint] : *waypoints)
            if (waypoint->Group() == wanted)
                return id;
    return {};
}

void SelectWaypointGroup(const string& group, const char* notFound, xHelper::eRemapableId& waypoint)
{
    // Kept apart from the caller's id, so that a failed search cannot overwrite it.
    const xHelper::eRemapableId first = SelectWaypointGroup(group);
    if (first.empty())
        xConsole::eWriter(3) << (format(notFound) % group).str() << xConsole::endl;
    else
        waypoint = first;
}

bool WaypointGround(const xHelper::eRemapableId& id, Vec2& at)
{
    // Looked up anew on each call; on false the caller's vector is left untouched.
    const xHelper::xWaypoint::eWaypoint* waypoint = xHelper::xWaypoint::Find(id);
    if (!waypoint)
        return false;
    const Vec3 position = waypoint->ExtractPosition();
    at = Vec2(position.x, position.y);
    return true;
}

}  // namespace Game::AI
