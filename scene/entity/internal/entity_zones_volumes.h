#pragma once
// What the zones read of the entity's volumes.
#include <vector>

#include "geometry/vec3.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xEntity::xInternal {

// Which volumes give points.
enum eVolumeSet { VS_All, VS_Visible, VS_Contact };

// The world boundary points of the volumes of the set (the list is
// cleared first).
SCENE_LOCAL void BoundaryPoints(const eEntity* entity, std::vector<Vec3>& points, eVolumeSet set);
// The world boundary points of the obstacle volumes that span the walking
// height above the land (lowest point at most 1.2 above it, highest at
// least 0.4), or of every obstacle volume with anyHeight.
SCENE_LOCAL void ObstaclePoints(const eEntity* entity, std::vector<Vec3>& points, bool anyHeight);
// The first volume whose bone moved since the boundary was last built from
// it takes the bone's counter; whether there was one.
SCENE_LOCAL bool TakeMovedBoundaryVolume(eEntity* entity);
// Whether the entity has a volumes extender.
SCENE_LOCAL bool HasVolumes(eEntity* entity);

}  // namespace xEntity::xInternal
