// The first waypoint of a group.
#include "game/ai/tasks/tasks_waypoint_group.h"

#include "game/utility/utility_text.h"
#include "loombase/tag.h"
#include "scene/helper/helper_waypoints.h"

namespace Game::AI {

xHelper::eRemapableId SelectWaypointGroup(const string& group)
{
    const eTag wanted(Utility::ToLower(group));
    if (const auto* waypoints = xHelper::xWaypoint::eWaypoints::Get())
        for (const auto& [id, waypoint] : *waypoints)
            if (waypoint->Group() == wanted)
                return id;
    return {};
}

}  // namespace Game::AI
