// Planes and lines, the penetration records, the sweep of two circles and
// the overlaps of boxes and circles.
#include <algorithm>
#include <cmath>

#include "geometry/internal/dot.h"
#include "geometry/internal/guard.h"
#include "geometry/primitives.h"

using namespace xGeometry;
using namespace xGeometry::xInternal;

namespace {

constexpr float NO_CROSSING = 1e38f;

// The unit vector from a to b and the distance; unit Z and 0 when they
// (nearly) coincide.
float Apart(const Vec3& a, const Vec3& b, Vec3& normal)
{
    normal.SetSub(b, a);
    // The negated comparison also sends NaN to the fallback, and no vector too short to normalise
    // reaches Unify.
    if (!(normal.Norm2() > SQUARED_LENGTH_EPSILON)) {
        normal = Vec3::K;
        return 0;
    }
    return normal.Unify(1);
}

}  // namespace

namespace xGeometry {

float Distance(const ePlaneGeneric<Vec3>& plane, const eLine3& line)
{
    // The change in signed distance per unit along the line; near 0 the line runs parallel to the
    // plane and the division below would blow up.
    const float k = Dot(plane.normal, line.direction);
    if (std::fabs(k) < PARALLEL_EPSILON)
        return NO_CROSSING;
    // Signed: negative when the crossing lies behind the line's origin. For the plane z = 0, an
    // origin at z = 5 and direction (0, 0, −1), k = −1 and the result is 5.
    return -(plane.offset + Dot(plane.normal, line.origin)) / k;
}

// Strict, so a sphere that just touches the plane from behind is not yet behind it.
bool Behind(const ePlaneGeneric<Vec3>& plane, const eSphere3& s) { return plane.Distance(s.center) + s.radius < 0; }

bool SphereSphereSweep(const Vec2& c0, const Vec2& c0end, float r0, const Vec2& c1, const Vec2& c1end, float r1,
                       float* t)
{
    const Vec2 D = c1 - c0;
    const float R = r0 + r1;
    // A difference of squares, not a length; 0 or less means the circles already touch or overlap,
    // and both times are 0.
    const float gap = D.Norm2() - R * R;
    if (gap <= 0) {
        t[0] = t[1] = 0;
        return true;
    }
    // Motion of circle 1 as seen from circle 0, which reduces the sweep to a point moving from D
    // against a circle of radius R.
    const Vec2 V = (c1end - c1) - (c0end - c0);
    const float W = V.Norm2();
    // Apart and not moving relative to each other: they never meet.
    if (W == 0)
        return false;
    // Solves |D + t·V| = R, that is W·t² + B·t + gap = 0, with t = 1 at the end positions.
    const float B = 2 * Dot(D, V);
    const float disc = B * B - 4 * W * gap;
    if (disc < 0)
        return false;
    const float root = std::sqrt(disc);
    // First and last contact, not clamped to 0…1, so the caller must check the range. Radii 1,
    // circle 0 at rest at the origin and circle 1 going from (4, 0) to (0, 0) give gap 12, W 16, B
    // −32, root 16 and times 0.5 and 1.5.
    t[0] = (-root - B) / (2 * W);
    t[1] = (root - B) / (2 * W);
    return true;
}

bool SetIntersect(eBox2* out, const eBox2& a, const eBox2& b)
{
    out->min.Set(std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y));
    out->max.Set(std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y));
    // Boxes that share only an edge do not intersect; out has been written by then even when the
    // answer is false.
    return out->max.x > out->min.x && out->max.y > out->min.y;
}

bool SetIntersect(eCircle2* out, const eCircle2& a, const eCircle2& b)
{
    const float ra = a.radius, rb = b.radius;
    const float delta = (a.center - b.center).Norm();
    if (delta > ra + rb)
        return false;
    // Containment comes first, so concentric circles end here and never reach the division by
    // delta below.
    if (rb >= delta + ra) {
        *out = a;
    } else if (ra >= delta + rb) {
        *out = b;
    } else if (delta < ra || delta < rb) {
        *out = rb <= ra ? b : a;
    } else {
        // k is the distance from b's centre to the common chord, and the result is the circle with
        // that chord as diameter. Radii 5 and 5 with delta 6 give k = 3 and radius 4, centred
        // midway.
        const float k = (rb * rb - ra * ra + delta * delta) / (2 * delta);
        out->center = Vec2(b.center).DisplaceU(a.center - b.center, k / delta);
        out->radius = std::sqrt(rb * rb - k * k);
    }
    return true;
}

}  // namespace xGeometry

bool Intersecting(const ePlaneGeneric<Vec3>& plane, const eLine3& line, ePenetration3& out)
{
    const float k = Dot(line.direction, plane.normal);
    if (std::fabs(k) < PARALLEL_EPSILON)
        return false;
    // The same parameter as in Distance; a parallel line has already returned, leaving out
    // untouched.
    const float lambda = -(Dot(plane.normal, line.origin) + plane.offset) / k;
    out.pointA.SetDisplaceTU(line.origin, line.direction, lambda);
    out.pointB = out.pointA;
    out.depth = 0;
    out.normal = plane.normal;
    return true;
}

bool Intersecting(const Vec3& a, const Vec3& b, ePenetration3& out)
{
    out.pointA = a;
    out.pointB = b;
    // Apart never returns a negative distance, so two points only fill the record and the answer
    // is false.
    out.depth = Apart(a, b, out.normal);
    return out.depth < 0;
}

bool Intersecting(const ePlaneGeneric<Vec3>& plane, const Vec3& p, ePenetration3& out)
{
    out.depth = plane.Distance(p);
    out.normal = plane.normal;
    // Stepping back by the signed distance lands on the plane: for z = 0 and p = (1, 2, −3), depth
    // is −3 and pointA (1, 2, 0).
    out.pointA.SetDisplaceTU(p, plane.normal, -out.depth);
    out.pointB = p;
    return out.depth < 0;
}

bool Intersecting(const eLine3& line, const Vec3& p, ePenetration3& out)
{
    // The foot of the perpendicular from p; the dot product is a distance along the line only
    // because the direction has unit length.
    const Vec3 foot = Vec3(line.origin).DisplaceU(line.direction, Dot(p - line.origin, line.direction));
    out.pointA = foot;
    out.pointB = p;
    out.depth = Apart(foot, p, out.normal);
    return out.depth < 0;
}
