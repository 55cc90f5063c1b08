#pragma once
// Small steps every shape test shares: world to local and back, the
// normalising with its fall-back, and the finish of a point test.
#include "geometry/matrix34.h"
#include "traceable/records.h"
#include "traceable/transform.h"

namespace xTraceable::xInternal {

// Squared lengths at or below this count as zero before a normalisation.
constexpr float zeroLength2 = 1e-10f;

// v·k (the vector type has the compound form only).
inline Vec3 operator*(const Vec3& v, float k)
{
    Vec3 r;
    return r.SetScale(v, k);
}

inline Vec3 PointToLocal(const eTransform& at, const Vec3& p)
{
    Vec3 r;
    return r.SetXform(at.inverse, p);
}
inline Vec3 DirectionToLocal(const eTransform& at, const Vec3& d)
{
    Vec3 r;
    return r.SetXform(at.inverse.Rotation(), d);
}
inline Vec3 PointToWorld(const eTransform& at, const Vec3& p)
{
    Vec3 r;
    return r.SetXform(at.world, p);
}
// A local direction turned by the world placement and normalised, Vec3::K
// when it is (nearly) zero.
TRACEABLE_LOCAL Vec3 NormalToWorld(const eTransform& at, const Vec3& d);
// v normalised, Vec3::K when it is (nearly) zero.
TRACEABLE_LOCAL Vec3 UnitOrK(const Vec3& v);
// v divided by the size of its largest component: the same direction with
// a squared length from 1 to 3, however short or long v is; zero stays zero.
TRACEABLE_LOCAL Vec3 Rescaled(const Vec3& v);

// Fills a point test from the local surface point: point, normal and depth
// (0 when the two coincide), negated outside.
TRACEABLE_LOCAL eIntersection FinishPointTest(const eTransform& at, const Vec3& surface, const Vec3& queried,
                                              bool inside, eIntersectionPoint& result);

}  // namespace xTraceable::xInternal
