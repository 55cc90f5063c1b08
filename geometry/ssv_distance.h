#pragma once
// The records the primitive tests fill: closest points with their
// parameters, and penetration.
//
//     xGeometry::eSSVDistance record;
//     float sq = xGeometry::SqrDistance(a, b, &record);   // record.P on a, record.Q on b
#include "geometry/vec3.h"

namespace xGeometry {

struct eSSVDistance {
    float sqrDistance;
    // Q − P, unless a face case says otherwise.
    Vec3 vector;
    // The first object's parameters (a segment fills the first, its
    // distance from the origin; a rectangle both) and its closest point.
    float paramsP[2];
    Vec3 P;
    // The same for the second object.
    float paramsQ[2];
    Vec3 Q;
};

struct ePenetration3 {
    Vec3 normal;
    float depth;
    Vec3 pointA;
    Vec3 pointB;
};

}  // namespace xGeometry
