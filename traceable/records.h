#pragma once
// The results of the tests of traceable shapes: point tests, line tests and
// the pairwise test, and the side ids of box faces and polyhedron triangles.
//
//     xTraceable::eIntersectionLine line;
//     if (shape.Intersecting(at, start, direction, line) == xTraceable::INTERSECTION_ENTERING)
//         hit = start + direction * line.tIn;
#include "base/named_enum.h"
#include "geometry/vec3.h"
#include "traceable/traceable_api.h"

namespace xTraceable {

enum eIntersection {
    INTERSECTION_NONE = 0,      // the line misses, or the point is outside
    INTERSECTION_INSIDE = 1,    // the point is inside, or the line starts inside
    INTERSECTION_ENTERING = 2,  // the line enters from outside
};

// The side of a box face or a polyhedron triangle; the comment gives the
// box face and its outward axis.
enum ePlaneID : int {
    PLANE_FRONT = 0,   // +X
    PLANE_TOP = 1,     // +Z
    PLANE_LEFT = 2,    // +Y
    PLANE_RIGHT = 3,   // -Y
    PLANE_BACK = 4,    // -X
    PLANE_BOTTOM = 5,  // -Z
    // A stored side byte of 0 gives -1, which names no side.
    PLANE_NONE = -1,
};

// A point test: the surface point taken as nearest, the unit direction from
// the queried point to it (Vec3::K when they coincide) and the depth,
// positive inside and negative outside. All world.
struct eIntersectionPoint {
    Vec3 point;
    Vec3 normal;
    float depth;
};

// A line test: start + t·direction, in units of the direction given.
struct eIntersectionLine {
    Vec3 normalIn;
    Vec3 normalOut;
    float tIn;
    float tOut;
    float length;
    ePlaneID sideIn;
    ePlaneID sideOut;
};

// A pairwise test: moving the second shape by −normal·depth separates them.
struct ePenetration {
    Vec3 point;
    Vec3 normal;
    float depth;
};

}  // namespace xTraceable

template <>
TRACEABLE_API const xEnumWithNames::eItem* xEnumWithNames::eDef<xTraceable::ePlaneID>::Get();
