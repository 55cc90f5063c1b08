// Intersection tests of flat shapes: triangles seen from above, boxes,
// oriented boxes, circles, capsules and polygons.
#include <cmath>

#include "geometry/internal/dot.h"
#include "geometry/internal/guard.h"
#include "geometry/polygon_distance.h"
#include "geometry/primitives.h"

namespace xGeometry {

using namespace xInternal;

namespace {

float EdgeCross(const Vec3& start, const Vec3& end, const Vec3& p)
{
    return (end.x - start.x) * (p.y - start.y) - (end.y - start.y) * (p.x - start.x);
}

ePolygon2 Corners(const eObb2& box)
{
    Vec2 v[4];
    box.GetVertices(v);
    return ePolygon2(v[0], v[1], v[2], v[3]);
}

eObb2 AsOriented(const eBox2& b) { return eObb2{b.Center(), Vec2::I, (b.max - b.min).Scale(0.5f)}; }

// The half extent of a box projected on an axis.
float Projected(const eObb2& box, const Vec2& axis)
{
    return box.extent.x * std::fabs(Dot(box.axis, axis)) + box.extent.y * std::fabs(Dot(box.Across(), axis));
}

}  // namespace

bool IsInsideTriangleXY(const eTriangleGeneric<Vec3>& t, const Vec3& p)
{
    for (int i = 0; i < 3; ++i)
        if (EdgeCross(t.vertex[i], t.vertex[(i + 1) % 3], p) > PARALLEL_EPSILON)
            return false;
    return true;
}

bool Intersecting(const eTriangleGeneric<Vec3>& t, const eCircle2& c)
{
    // Every edge the centre lies outside of is measured: the nearest one need
    // not be the first.
    const Vec3 centre(c.center);
    bool outside = false;
    for (int i = 0; i < 3; ++i) {
        const Vec3& start = t.vertex[i];
        const Vec3& end = t.vertex[(i + 1) % 3];
        if (!(EdgeCross(start, end, centre) > PARALLEL_EPSILON))
            continue;
        outside = true;
        eSegmentGeneric<Vec2> edge;
        edge.Set(start.V2(), end.V2());
        if (SqrDistance(edge, c.center) < c.radius * c.radius)
            return true;
    }
    return !outside;
}

bool Intersecting(const eBox2& box, const eCircle2& c)
{
    const Vec2 nearest(Clamp(c.center.x, box.min.x, box.max.x), Clamp(c.center.y, box.min.y, box.max.y));
    return (c.center - nearest).Norm2() <= c.radius * c.radius;
}

bool Intersecting(const eBox3& box, const eSphere3& s)
{
    const Vec3 nearest(Clamp(s.center.x, box.min.x, box.max.x), Clamp(s.center.y, box.min.y, box.max.y),
                       Clamp(s.center.z, box.min.z, box.max.z));
    return (s.center - nearest).Norm2() <= s.radius * s.radius;
}

bool Intersecting(const eObb2& box, const Vec2& p)
{
    const Vec2 d = p - box.center;
    return std::fabs(Dot(d, box.axis)) <= box.extent.x && std::fabs(Dot(d, box.Across())) <= box.extent.y;
}

float SqrDistance(const eObb2& box, const Vec2& p)
{
    const Vec2 d = p - box.center;
    const float a = Dot(d, box.axis), b = Dot(d, box.Across());
    return Vec2(a - Clamp(a, -box.extent.x, box.extent.x), b - Clamp(b, -box.extent.y, box.extent.y)).Norm2();
}

bool Intersecting(const eObb2& a, const eObb2& b)
{
    const Vec2 T = b.center - a.center;
    for (const Vec2& axis : {a.axis, a.Across(), b.axis, b.Across()})
        if (std::fabs(Dot(T, axis)) > Projected(a, axis) + Projected(b, axis))
            return false;
    return true;
}

bool Intersecting(const eObb2& a, const eBox2& b) { return Intersecting(a, AsOriented(b)); }
bool Intersecting(const eObb2& box, const eCircle2& c) { return SqrDistance(box, c.center) <= c.radius * c.radius; }

bool Intersecting(const eObb2& box, const eCapsule2& c)
{
    const Vec2& dir = c.direction;
    const float half = c.length / 2, r = c.radius;
    const Vec2 T = Vec2(c.origin).DisplaceU(dir, half) - box.center;
    const Vec2 A = box.axis, B = box.Across();
    const float eA = box.extent.x, eB = box.extent.y;
    const float dA = std::fabs(Dot(dir, A)), dB = std::fabs(Dot(dir, B));
    return !(std::fabs(Dot(T, A)) > eA + r + half * dA || std::fabs(Dot(T, B)) > eB + r + half * dB ||
             std::fabs(Dot(T, dir.Right())) > r + eA * dB + eB * dA ||
             std::fabs(Dot(T, dir)) > r + half + eA * dA + eB * dB);
}

bool Intersecting(const ePolygon2& p, const eCircle2& c)
{
    Vec2 onA, onP;
    return Distance(p, c.center, onA, onP) <= c.radius + p.radius;
}

bool Intersecting(const ePolygon2& p, const eBox2& b)
{
    const ePolygon2 box(b.min, Vec2(b.max.x, b.min.y), b.max, Vec2(b.min.x, b.max.y));
    Vec2 onA, onB;
    return Distance(p, box, onA, onB) <= p.radius;
}

bool Intersecting(const ePolygon2& p, const eObb2& b)
{
    Vec2 onA, onB;
    return Distance(p, Corners(b), onA, onB) <= p.radius;
}

bool Intersecting(const ePolygon2& p, const eCapsule2& c)
{
    Vec2 onA, onB;
    return Distance(p, ePolygon2(c.origin, c.destination), onA, onB) <= c.radius + p.radius;
}

bool Intersecting(const eSphere3& s, const eCircle2& c)
{
    const float r = s.radius + c.radius;
    return (s.center.V2() - c.center).Norm2() <= r * r;
}

bool Intersecting(const eCapsule2& capsule, const eCircle2& c)
{
    const float r = capsule.radius + c.radius;
    return SqrDistance(capsule, c.center) <= r * r;
}

float Distance(const eObb2& a, const eObb2& b)
{
    Vec2 onA, onB;
    return Distance(Corners(a), Corners(b), onA, onB);
}

float Distance(const eObb2& a, const ePolygon2& b)
{
    Vec2 onA, onB;
    return Distance(Corners(a), b, onA, onB);
}

}  // namespace xGeometry
