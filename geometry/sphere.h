#pragma once
// A circle (V = Vec2) or a sphere (V = Vec3): centre and radius.
//
//     xGeometry::eSphereGeneric<Vec2> circle{Vec2(0, 0), 1};
#include "geometry/vec3.h"

namespace xGeometry {

template <class V>
struct eSphereGeneric {
    V center;
    float radius;
};

using eCircle2 = eSphereGeneric<Vec2>;
using eSphere3 = eSphereGeneric<Vec3>;

}  // namespace xGeometry
