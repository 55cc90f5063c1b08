#pragma once
// A free spot for an entity near a point: the point itself when nothing
// stands there, otherwise the first free point of square rings around it.
//
//     Vec3 where = gate->Position();
//     if (xEntity::GetFreePosition(unit, where, 0, 2.0f))   // at least 2 from the gate
//         unit->SetPlacement(&where, nullptr);
#include "geometry/vec3.h"
#include "scene/scene_api.h"

namespace xEntity {

class eEntity;

// Tests position with the entity's probe: the footprint of its obstacle
// zone (stepping by the radius of the circle around it), or, without one or
// when its zones use the boundary for this, its boundary box (stepping by
// the radius of the sphere around it), or, without zones, a circle of its
// radius (stepping by that radius); each as it stands, moved to the point.
// A point is not free when the probe meets the circle of keepAway around
// the start (for keepAway above 0.00001); with an obstacle, when it meets
// an obstacle of the path storage or the land under the point costs the
// entity's movement profile (NC_GetPather) a negative penalty; otherwise
// when it meets a body in the scene's main storage. A free start is kept as
// it is. Otherwise z becomes 0 and 50 square rings around the start are
// searched; the first free point is left in position. False when none is
// free (position then holds the last point tested) or for null. The third
// argument is not used.
SCENE_API bool GetFreePosition(const eEntity* entity, Vec3& position, float, float keepAway);

}  // namespace xEntity
