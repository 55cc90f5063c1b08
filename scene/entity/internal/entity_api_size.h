#pragma once
// The size of an entity's boundary as the entity API reads it: Height and
// the step of the free-position search.
#include "geometry/box.h"
#include "scene/scene_api.h"

namespace xEntity::xInternal {

// The radius of the sphere around the box: half its diagonal.
SCENE_LOCAL float EnclosingRadius(const xGeometry::eBox3& box);

}  // namespace xEntity::xInternal
