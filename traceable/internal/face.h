#pragma once
// The geometry of one polyhedron triangle, shared by loading, the tree and
// the point test.
#include <vector>

#include "traceable/polyhedron.h"

namespace xTraceable::xInternal {

// The face's plane, as SetPlanes left it.
inline const xGeometry::ePlaneGeneric<Vec3>& FacePlane(const eFace& face) { return face.plane; }

// Sets the plane of every face of a polyhedron whose largest extent is size:
// the unit normal (b − a) × (c − a), pointing into a valid solid, and the
// offset −n·a. False for each sliver, whose corners lie on one line to
// within a hundred-thousandth of the size: it has no direction of its own
// (its plane stays Vec3::K through a) and bounds nothing.
TRACEABLE_LOCAL std::vector<bool> SetPlanes(std::vector<eFace>& faces, float size);

// Corners within this of a plane lie in it (the tree's test): 0.01, scaled
// down with shapes smaller than 1.
TRACEABLE_LOCAL float PlaneTolerance(float size);

// The signed distance of a local point from the triangle, negative inside
// the solid, with the nearest point of the triangle.
TRACEABLE_LOCAL float FaceDistance(const eFace& face, const Vec3& p, Vec3& nearest);

}  // namespace xTraceable::xInternal
