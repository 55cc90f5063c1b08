#pragma once
// An axis-aligned rectangle (V = Vec2) or box (V = Vec3): its minimum and
// maximum corners; min ≤ max is expected, not enforced.
//
//     xGeometry::eBoxGeneric<Vec3> box{Vec3(0, 0, 0), Vec3(1, 2, 3)};
//     box.IncludeXY(Vec3(5, -1, 9));   // x, y widened; z untouched
#include "geometry/vec3.h"

namespace xGeometry {

template <class V>
struct eBoxGeneric {
    V min;
    V max;

    V Center() const
    {
        V c = min;
        c += max;
        return c.Scale(0.5f);
    }
    // Widens the x and y ranges to hold p; z stays as it is.
    void IncludeXY(const V& p)
    {
        if (p.x < min.x)
            min.x = p.x;
        if (p.y < min.y)
            min.y = p.y;
        if (p.x > max.x)
            max.x = p.x;
        if (p.y > max.y)
            max.y = p.y;
    }
};

using eBox2 = eBoxGeneric<Vec2>;
using eBox3 = eBoxGeneric<Vec3>;

// A 3D box whose kind meets every other kind in the intersection tests.
struct eBox3Special : eBoxGeneric<Vec3> {};

}  // namespace xGeometry
