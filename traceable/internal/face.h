#pragma once
// The geometry of one polyhedron triangle, shared by loading, the tree and
// the point test.
#include "traceable/polyhedron.h"

namespace xTraceable::xInternal {

// The unit normal (b − a) × (c − a), pointing into a valid solid, Vec3::K
// for a degenerate triangle; offset −n·a.
TRACEABLE_LOCAL xGeometry::ePlaneGeneric<Vec3> FacePlane(const eFace& face);

// The signed distance of a local point from the triangle, negative inside
// the solid, with the nearest point of the triangle.
TRACEABLE_LOCAL float FaceDistance(const eFace& face, const Vec3& p, Vec3& nearest);

}  // namespace xTraceable::xInternal
