#pragma once
// The enclosing circle or sphere of a bounding object, by its kind: what a
// compound grows its bound by. A kind without one is the "Construct" call
// error.
#include "geometry/geometry_api.h"
#include "geometry/sphere.h"

namespace xGeometry {
class eBoundingObject;
}

namespace xGeometry::xInternal {

GEOMETRY_LOCAL eCircle2 EnclosingCircle(const eBoundingObject& object);
GEOMETRY_LOCAL eSphere3 EnclosingSphere(const eBoundingObject& object);

}  // namespace xGeometry::xInternal
