/*
 * Finds the surface point nearest to a point, and where a line enters and leaves, for a cylinder
 * around the local z axis. The line test solves for the endless round side first, then swaps a
 * crossing that lies beyond a cap for the crossing of that cap; a line along the axis meets the
 * caps alone. Both tests work in local space, and the line test turns its normals back to world
 * space.
 */
#include "traceable/cylinder.h"

#include <cmath>
#include <numbers>

#include "io/sdl_reader.h"
#include "traceable/internal/local.h"

namespace xTraceable {

using namespace xInternal;

namespace {

constexpr float axisLimit = 1e-5f;

// A crossing of the line test and the surface it crosses.
enum eKind { eSide, eTop, eBottom };
struct eCrossing {
    float t;
    eKind kind;
};

// q is the local crossing point; on the side its part across the axis points outward, with the
// length of the radius.
Vec3 KindNormal(eKind kind, const Vec3& q)
{
    return kind == eTop ? Vec3::K : kind == eBottom ? Vec3::_K : Vec3(q.x, q.y, 0);
}

}  // namespace

eCylinder::eCylinder(float radius, float height) : halfHeight(height * 0.5f), radius(radius)
{
    volume = 2 * std::numbers::pi_v<float> * radius * radius * halfHeight;
    bboxMin = Vec3(-radius, -radius, -halfHeight);
    bboxMax = Vec3(radius, radius, halfHeight);
}

int eCylinder::Type() const { return TYPE_CYLINDER.Value(); }

Vec3 eCylinder::Support(const Vec3& v) const
{
    // Along the axis when the part across it is short against the whole
    // direction: the pairwise test of small cylinders asks with short ones.
    const Vec3 u = Rescaled(v);
    const float s2 = u.x * u.x + u.y * u.y;
    const float z = v.z >= 0 ? halfHeight : -halfHeight;
    // Compares squares, so the limit is on the angle to the axis, about 0.18°, whatever the length
    // of u. A zero u fails the test too, which keeps the division below from a zero s2.
    if (s2 > axisLimit * (s2 + u.z * u.z)) {
        const float k = radius / std::sqrt(s2);
        return Vec3(u.x * k, u.y * k, z);
    }
    return Vec3(radius, 0, z);
}

eIntersection eCylinder::Intersecting(const eTransform& at, const Vec3& point, eIntersectionPoint& result) const
{
    const Vec3 p = PointToLocal(at, point);
    const float rho = std::sqrt(p.x * p.x + p.y * p.y);
    // Within the mid-plane's tolerance the upper cap is taken.
    const float capZ = p.z < -axisLimit ? -halfHeight : halfHeight;
    // The caps themselves count as within the height, but a point exactly at the radius counts as
    // outside.
    const bool withinHeight = -halfHeight <= p.z && p.z <= halfHeight;
    const bool outsideRadius = rho >= radius;
    // On the axis there is no direction to the rim, so +X is taken instead of dividing by zero.
    const Vec3 rim = rho < axisLimit ? Vec3(radius, 0, 0) : Vec3(p.x * (radius / rho), p.y * (radius / rho), 0);
    Vec3 c;
    // Inside, the nearer of cap and side wins, the side on a tie. With radius 2 and half height 3,
    // (1, 0, 2.5) is 0.5 from the cap and 1 from the side, so it goes to (1, 0, 3).
    if (withinHeight && !outsideRadius)
        c = halfHeight - std::fabs(p.z) < radius - rho ? Vec3(p.x, p.y, capZ) : Vec3(rim.x, rim.y, p.z);
    else if (withinHeight)
        c = Vec3(rim.x, rim.y, p.z);
    else if (outsideRadius)
        c = Vec3(rim.x, rim.y, capZ);
    else
        c = Vec3(p.x, p.y, capZ);
    return FinishPointTest(at, c, point, withinHeight && !outsideRadius, result);
}

eIntersection eCylinder::Intersecting(const eTransform& at, const Vec3& start, const Vec3& direction,
                                      eIntersectionLine& result) const
{
    result.sideIn = result.sideOut = PLANE_FRONT;
    const Vec3 a = PointToLocal(at, start);
    const Vec3 d = DirectionToLocal(at, direction);
    const float h = halfHeight;
    eCrossing c1, c2;
    if (std::fabs(d.x) >= axisLimit || std::fabs(d.y) >= axisLimit) {
        // With radius 1, start (-3, 0, 0) and direction +X: A 1, B -6, disc 4, so t is 2 and 4. A
        // is positive here, so c1 is the earlier crossing.
        const float A = d.x * d.x + d.y * d.y;
        const float B = 2 * (a.x * d.x + a.y * d.y);
        const float disc = B * B - 4 * A * (a.x * a.x + a.y * a.y - radius * radius);
        if (disc < 0)
            return INTERSECTION_NONE;
        const float root = std::sqrt(disc);
        c1 = {(-B - root) / (2 * A), eSide};
        c2 = {(root - B) / (2 * A), eSide};
        const float z1 = a.z + d.z * c1.t, z2 = a.z + d.z * c2.t;
        // Both crossings beyond the same cap is a miss. This also takes out level lines above or
        // below the cylinder, so d.z is not 0 where a cap's t is divided by it.
        if ((z1 > h && z2 > h) || (z1 < -h && z2 < -h))
            return INTERSECTION_NONE;
        // Where the side crossing lies beyond a cap, the cap is crossed.
        for (auto [c, z] : {std::pair<eCrossing*, float>{&c1, z1}, {&c2, z2}}) {
            // With radius 2, half height 1, start (0, 0, 3) and direction (0.5, 0, -2), the side
            // is met at t -4 and 4, at z 11 and -5; the caps replace these with t 1 and 2.
            if (z > h)
                *c = {(h - a.z) / d.z, eTop};
            else if (z < -h)
                *c = {(-h - a.z) / d.z, eBottom};
        }
    } else {
        // Along the axis the distance from it does not change, so the start alone decides whether
        // the caps are met.
        if (a.x * a.x + a.y * a.y > radius * radius || d.z == 0)
            return INTERSECTION_NONE;
        const float tTop = (h - a.z) / d.z, tBottom = (-h - a.z) / d.z;
        const float t1 = std::fmin(tTop, tBottom), t2 = std::fmax(tTop, tBottom);
        // The entry lies on one cap or the other, so the sign of its z tells which.
        const bool entersBottom = a.z + d.z * t1 <= 0;
        c1 = {t1, entersBottom ? eBottom : eTop};
        c2 = {t2, entersBottom ? eTop : eBottom};
    }
    if (c1.t < 0 && c2.t < 0)
        return INTERSECTION_NONE;
    result.tOut = c2.t;
    result.normalOut = NormalToWorld(at, KindNormal(c2.kind, a + d * c2.t));
    // The start is inside, so the entry normal is left unset.
    if (c1.t < 0) {
        result.tIn = 0;
        result.length = c2.t;
        return INTERSECTION_INSIDE;
    }
    result.tIn = c1.t;
    result.normalIn = NormalToWorld(at, KindNormal(c1.kind, a + d * c1.t));
    result.length = c2.t - c1.t;
    return INTERSECTION_ENTERING;
}

void eCylinder::Load(xIo::xSdl::eReader& reader)
{
    const float r = reader.GetFloat();
    const float height = reader.GetFloat();
    *this = eCylinder(r, height);
}

}  // namespace xTraceable
