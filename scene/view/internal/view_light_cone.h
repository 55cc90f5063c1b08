#pragma once
// The axis-aligned box of a spot light's cone, built axis by axis from the
// cone's support points.
#include "geometry/box.h"
#include "geometry/vec3.h"
#include "scene/scene_api.h"

namespace xView::xInternal {

// The box of the cone with apex p along direction (normalised here; Vec3::K
// when it is too short), length r and half angle h.
SCENE_LOCAL xGeometry::eBox3 ConeBox(const Vec3& p, const Vec3& direction, float r, float h);

}  // namespace xView::xInternal
