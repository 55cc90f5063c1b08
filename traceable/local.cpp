/*
 * Normalises and rescales vectors without dividing by zero, and completes a shape's point test in
 * world space.
 */
#include "traceable/internal/local.h"

#include <cmath>

namespace xTraceable::xInternal {

Vec3 UnitOrK(const Vec3& v)
{
    const float n2 = v.Norm2();
    return n2 > zeroLength2 ? v / std::sqrt(n2) : Vec3::K;
}

Vec3 Rescaled(const Vec3& v)
{
    const float largest = std::fmax(std::fabs(v.x), std::fmax(std::fabs(v.y), std::fabs(v.z)));
    // Negated so that an all-NaN vector gives zero too. Otherwise (0, 3e-30, 4e-30), whose squares
    // vanish in a float, becomes (0, 0.75, 1).
    if (!(largest > 0))
        return Vec3(ZERO_VALUE);
    return Vec3(v.x / largest, v.y / largest, v.z / largest);
}

Vec3 NormalToWorld(const eTransform& at, const Vec3& d)
{
    Vec3 r;
    return UnitOrK(r.SetXform(at.world.Rotation(), d));
}

eIntersection FinishPointTest(const eTransform& at, const Vec3& surface, const Vec3& queried, bool inside,
                              eIntersectionPoint& result)
{
    result.point = PointToWorld(at, surface);
    // The queried point is already in world space, unlike surface. The normal runs from it to the
    // surface inside and outside alike; only the depth changes sign.
    const Vec3 towards = result.point - queried;
    const float n2 = towards.Norm2();
    if (n2 > zeroLength2) {
        result.depth = std::sqrt(n2);
        result.normal = towards / result.depth;
    } else {
        result.depth = 0;
        result.normal = Vec3::K;
    }
    if (inside)
        return INTERSECTION_INSIDE;
    result.depth = -result.depth;
    return INTERSECTION_NONE;
}

}  // namespace xTraceable::xInternal
