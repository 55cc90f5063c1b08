#pragma once
// The waypoints' setting, defined in helper_waypoint.cpp.
#include "base/set.h"
#include "scene/scene_api.h"

namespace xHelper::xWaypoint::xInternal {

// "g_waypointRadius": the radius of a new waypoint; 10.
SCENE_LOCAL extern xSet::eSet<float> waypointRadius;

}  // namespace xHelper::xWaypoint::xInternal
