#pragma once
// A segment (V = Vec2 or Vec3): its two end points, the unit direction from
// the first to the second and the length. Set both ends through Set or call
// Update after changing them, so that direction and length follow.
//
//     xGeometry::eSegmentGeneric<Vec3> s;
//     s.Set(Vec3(0, 0, 0), Vec3(2, 0, 0));   // direction (1, 0, 0), length 2
#include "geometry/geometry_api.h"
#include "geometry/vec3.h"

namespace xGeometry {

template <class V>
struct GEOMETRY_API eSegmentGeneric {
    V origin;
    V destination;
    V direction;
    float length;

    // Sets the ends and updates.
    void Set(const V& from, const V& to);
    // Direction and length from the ends. In 2D a squared length of 1e-5 or
    // less gives direction (1, 0) and length 0; in 3D the bound is 1e-10
    // and the fall-back direction (0, 0, 1).
    void Update();
};

extern template struct GEOMETRY_API eSegmentGeneric<Vec2>;
extern template struct GEOMETRY_API eSegmentGeneric<Vec3>;

// A segment swept by a circle or a sphere.
template <class V>
struct eCapsuleGeneric : eSegmentGeneric<V> {
    float radius;
};

using eCapsule2 = eCapsuleGeneric<Vec2>;
using eCapsule3 = eCapsuleGeneric<Vec3>;

}  // namespace xGeometry
