#pragma once
// Planes, lines and triangles of the primitive tests.
//
//     xGeometry::ePlaneGeneric<Vec3> ground{Vec3::K, 0};   // z = 0, up positive
//     float above = ground.Distance(p);
#include "geometry/vec3.h"

namespace xGeometry {

// Unit normal n and offset d: the signed distance of p is n·p + d, positive
// on the side the normal points to.
template <class V>
struct ePlaneGeneric {
    V normal;
    float offset;

    float Distance(const V& p) const { return normal.x * p.x + normal.y * p.y + normal.z * p.z + offset; }
};

// A line through origin with a unit direction.
struct eLine3 {
    Vec3 origin;
    Vec3 direction;
};

// Three vertices; the XY tests take them clockwise seen from above.
template <class V>
struct eTriangleGeneric {
    V vertex[3];
};

}  // namespace xGeometry
