// What the zones read of the entity's volumes.
#include "scene/entity/internal/entity_zones_volumes.h"

namespace xEntity::xInternal {

void BoundaryPoints(const eEntity*, std::vector<Vec3>& points, eVolumeSet) { points.clear(); }

void ObstaclePoints(const eEntity*, std::vector<Vec3>& points, bool) { points.clear(); }

bool TakeMovedBoundaryVolume(eEntity*) { return false; }

bool HasVolumes(eEntity*) { return false; }

}  // namespace xEntity::xInternal
