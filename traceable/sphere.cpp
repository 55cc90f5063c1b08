#include "traceable/sphere.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "io/sdl_reader.h"
#include "traceable/internal/local.h"

namespace xTraceable {

using namespace xInternal;

eSphere::eSphere(float r) : radius(r)
{
    volume = std::numbers::pi_v<float> * r * r * r;
    bboxMin = Vec3(-r, -r, -r);
    bboxMax = Vec3(r, r, r);
}

int eSphere::Type() const { return TYPE_SPHERE.Value(); }

Vec3 eSphere::Support(const Vec3& v) const
{
    // Every direction but zero has its point, however short it is: the
    // pairwise test of small spheres asks with short ones.
    const Vec3 u = Rescaled(v);
    const float n2 = u.Norm2();
    return n2 > zeroLength2 ? u * (radius / std::sqrt(n2)) : Vec3::K * radius;
}

eIntersection eSphere::Intersecting(const eTransform& at, const Vec3& point, eIntersectionPoint& result) const
{
    const Vec3 p = PointToLocal(at, point);
    // The smallest distance keeps the division finite; it is scaled with
    // small spheres, so that points inside them still count as inside.
    const float least = 0.0001f * std::min(1.0f, radius);
    const float d = std::max(p.Norm(), least);
    const Vec3 surface = d > 0 ? p * (radius / d) : Vec3(ZERO_VALUE);
    return FinishPointTest(at, surface, point, d < radius, result);
}

eIntersection eSphere::Intersecting(const eTransform& at, const Vec3& start, const Vec3& direction,
                                    eIntersectionLine& result) const
{
    result.sideIn = result.sideOut = PLANE_FRONT;
    const Vec3 a = PointToLocal(at, start);
    const Vec3 d = DirectionToLocal(at, direction);
    const float A = d.Norm2();
    const float b = a.x * d.x + a.y * d.y + a.z * d.z;
    const float disc = 4 * b * b - 4 * A * (a.Norm2() - radius * radius);
    if (disc < 0 || A <= 0)
        return INTERSECTION_NONE;
    const float root = std::sqrt(disc);
    const float t1 = (-2 * b - root) / (2 * A);
    const float t2 = (root - 2 * b) / (2 * A);
    if (t1 < 0 && t2 < 0)
        return INTERSECTION_NONE;
    result.tOut = t2;
    result.normalOut = NormalToWorld(at, a + d * t2);
    if (t1 < 0) {
        result.tIn = 0;
        result.length = t2;
        return INTERSECTION_INSIDE;
    }
    result.tIn = t1;
    result.normalIn = NormalToWorld(at, a + d * t1);
    result.length = t2 - t1;
    return INTERSECTION_ENTERING;
}

void eSphere::Load(xIo::xSdl::eReader& reader)
{
    const float r = reader.GetFloat();
    *this = eSphere(r);
}

}  // namespace xTraceable
