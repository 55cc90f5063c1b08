#pragma once
// A copy of an entity: a new entity of the same prototype beside it,
// spawned by it, that its extenders hear of as a clone.
//
//     Vec3 where = unit->Position();
//     if (xEntity::GetFreePosition(unit, where, 0, 0))
//         xEntity::eEntity* twin = xEntity::Clone(unit, where);
#include "geometry/vec3.h"
#include "scene/scene_api.h"

namespace xEntity {

class eEntity;

// Spawns an entity of the source's raw id at position, facing the source's
// direction, with the source as spawner; marks it "temporary_uid", sends it
// NC_Clone with the source, and gives it the source's texture variants.
// Null for a null source, or when nothing was spawned.
SCENE_API eEntity* Clone(eEntity* source, const Vec3& position);

}  // namespace xEntity
