// The intersector and distancer tables: one row per pair, its mirrored
// cell, and the special box that meets everything.
#include "geometry/internal/dispatch_cells.h"
#include "geometry/internal/dot.h"
#include "geometry/polygon_distance.h"
#include "geometry/primitives.h"

namespace xGeometry::xInternal {

namespace {

// Decides whether two shapes meet, and for a few pairs how far apart they are, with one small
// function per pair of kinds. Round shapes compare squared distances with squared radii, which
// avoids a square root. Row files each function under both orders of the pair, so callers need not
// care which shape comes first. Compounds check their bound and then send each child back through
// the intersector table, which must therefore be built before such a cell runs.
template <class V>
float Sq(const V& a, const V& b)
{
    return (a - b).Norm2();
}

// Any child meets the argument (first hit wins).
template <class V, class B>
bool AnyChild(const eCompound<V>& c, const B& b)
{
    // Child kinds are known only at run time, so each child goes through the table. An empty
    // compound meets nothing.
    for (const auto& child : c.children) {
        bool hit = false;
        // CallCell is used because xDispatch::Call refuses a form that is already running, and the
        // outer query on the compound may be that very form. A child kind with no cell for b ends
        // in CallError.
        CallCell(virtual_intersector, "Intersecting", xDispatch::Arg(*child), xDispatch::Arg(b), &hit);
        if (hit)
            return true;
    }
    return false;
}

bool VolumePoint(const eCompound<Vec3>& c, const Vec3& p)
{
    // The cheap bound test comes first and spares the children. It is correct only while the bound
    // encloses all of them, since a child sticking out would be missed there.
    return Sq(c.bound.center, p) < c.bound.radius * c.bound.radius && AnyChild(c, p);
}
bool VolumeSphere(const eCompound<Vec3>& c, const eSphere3& s)
{
    const float r = c.bound.radius + s.radius;
    // Touching bounds pass: radii 2 and 1 with centres 3 apart give 9 <= 9, and the children then
    // decide.
    return Sq(c.bound.center, s.center) <= r * r && AnyChild(c, s);
}
bool AreaPoint(const eCompound<Vec2>& c, const Vec2& p)
{
    return Sq(c.bound.center, p) < c.bound.radius * c.bound.radius && AnyChild(c, p);
}
bool AreaCircle(const eCompound<Vec2>& c, const eCircle2& s)
{
    const float r = c.bound.radius + s.radius;
    return Sq(c.bound.center, s.center) <= r * r && AnyChild(c, s);
}
bool SpecialSpecial(const eBox3Special&, const eBox3Special&) { return true; }
// The comparison is strict, so a point exactly at the radius is outside, and a lozenge of radius 0
// contains no point.
bool LozengePoint(const eLozenge3& l, const Vec3& p) { return SqrDistance(l, p, nullptr) < l.radius * l.radius; }
bool Capsule3Point(const eCapsule3& c, const Vec3& p) { return SqrDistance(c, p) < c.radius * c.radius; }
bool Box3Point(const eBox3& b, const Vec3& p)
{
    // Faces belong to the box, so a box of zero size still meets the point it sits on.
    return b.min.x <= p.x && p.x <= b.max.x && b.min.y <= p.y && p.y <= b.max.y && b.min.z <= p.z && p.z <= b.max.z;
}
bool Box3Box3(const eBox3& a, const eBox3& b)
{
    // The boxes meet when their ranges overlap on all three axes. Shared faces count: x ranges 0
    // to 2 and 2 to 5 pass, as 2 <= 2 and 0 <= 5.
    return b.min.x <= a.max.x && a.min.x <= b.max.x && b.min.y <= a.max.y && a.min.y <= b.max.y &&
           b.min.z <= a.max.z && a.min.z <= b.max.z;
}
bool Box3Sphere(const eBox3& b, const eSphere3& s) { return Intersecting(b, s); }
bool SpherePoint(const eSphere3& s, const Vec3& p) { return Sq(s.center, p) < s.radius * s.radius; }
bool SphereSphere(const eSphere3& a, const eSphere3& b)
{
    const float r = a.radius + b.radius;
    return Sq(a.center, b.center) <= r * r;
}
float PolygonPointDistance(const ePolygon2& a, const Vec2& p)
{
    // Distance also reports the nearest points, which are not needed here.
    Vec2 onA, onP;
    return Distance(a, p, onA, onP);
}
// The polygon's radius comes in here and not in PolygonPointDistance, which is also the distance
// cell. With radius 1 and a distance of 0.5 the two meet, yet the distance reported is still 0.5.
bool PolygonPoint(const ePolygon2& a, const Vec2& p) { return PolygonPointDistance(a, p) <= a.radius; }
bool PolygonCircle(const ePolygon2& a, const eCircle2& c) { return Intersecting(a, c); }
bool PolygonBox(const ePolygon2& a, const eBox2& b) { return Intersecting(a, b); }
bool PolygonObb(const ePolygon2& a, const eObb2& b) { return Intersecting(a, b); }
// The arguments are swapped because the overload used takes the oriented box first.
float PolygonObbDistance(const ePolygon2& a, const eObb2& b) { return Distance(b, a); }
bool PolygonCapsule(const ePolygon2& a, const eCapsule2& c) { return Intersecting(a, c); }
bool ObbPoint(const eObb2& o, const Vec2& p) { return Intersecting(o, p); }
bool ObbObb(const eObb2& a, const eObb2& b) { return Intersecting(a, b); }
float ObbObbDistance(const eObb2& a, const eObb2& b) { return Distance(a, b); }
bool ObbBox(const eObb2& a, const eBox2& b) { return Intersecting(a, b); }
bool ObbCircle(const eObb2& a, const eCircle2& c) { return SqrDistance(a, c.center) <= c.radius * c.radius; }
bool ObbCapsule(const eObb2& a, const eCapsule2& c) { return Intersecting(a, c); }
// Inclusive, unlike Capsule3Point: a point on the outline is inside, and a capsule of radius 0
// still holds the points of its segment.
bool Capsule2Point(const eCapsule2& c, const Vec2& p) { return SqrDistance(c, p) <= c.radius * c.radius; }
bool Capsule2Capsule2(const eCapsule2& a, const eCapsule2& b)
{
    const float r = a.radius + b.radius;
    // The casts choose the overload for bare segments; the radii enter through r alone.
    return SqrDistance(static_cast<const eSegmentGeneric<Vec2>&>(a), static_cast<const eSegmentGeneric<Vec2>&>(b)) <=
           r * r;
}
bool Capsule2Circle(const eCapsule2& a, const eCircle2& c)
{
    const float r = a.radius + c.radius;
    return SqrDistance(a, c.center) <= r * r;
}
bool Box2Point(const eBox2& b, const Vec2& p)
{
    return b.min.x <= p.x && p.x <= b.max.x && b.min.y <= p.y && p.y <= b.max.y;
}
bool Box2Box2(const eBox2& a, const eBox2& b)
{
    return b.min.x <= a.max.x && a.min.x <= b.max.x && b.min.y <= a.max.y && a.min.y <= b.max.y;
}
bool Box2Circle(const eBox2& b, const eCircle2& c) { return Intersecting(b, c); }
// A point on the rim is outside, whereas two circles that just touch do meet.
bool CirclePoint(const eCircle2& c, const Vec2& p) { return Sq(c.center, p) < c.radius * c.radius; }
bool CircleCircle(const eCircle2& a, const eCircle2& b)
{
    const float r = a.radius + b.radius;
    return Sq(a.center, b.center) <= r * r;
}
bool CircleSphere(const eCircle2& c, const eSphere3& s) { return Intersecting(s, c); }

// The kinds that meet the special box, in the order of the table.
template <class... K>
void Special(eVirtualTable& in)
{
    // The fold adds both orders for each kind in K. Points are not in the list that is passed;
    // they get their special cells from Row.
    const int special = TypeOf<eBox3Special>();
    ((in.Add(special, TypeOf<K>(), new eIntersectingSpecial), in.Add(TypeOf<K>(), special, new eIntersectingSpecial)),
     ...);
}

template <class A, class B, bool (*I)(const A&, const B&), float (*D)(const A&, const B&) = nullptr>
void Row(eVirtualTable& in, eVirtualTable& distance)
{
    const int a = TypeOf<A>(), b = TypeOf<B>(), special = TypeOf<eBox3Special>();
    in.Add(a, b, new eIntersectingAxB<A, B, I>);
    in.Add(b, a, new eIntersectingBxA<A, B, I>);
    in.Add(special, b, new eIntersectingSpecial);
    in.Add(b, special, new eIntersectingSpecial);
    // Pairs without a distance function still get a cell in both orders, of the eDistanceNone
    // kind.
    if constexpr (D != nullptr) {
        distance.Add(a, b, new eDistanceAxB<A, B, D>);
        distance.Add(b, a, new eDistanceBxA<A, B, D>);
    } else {
        distance.Add(a, b, new eDistanceNone<A, B>);
        distance.Add(b, a, new eDistanceNone<B, A>);
    }
}

}  // namespace

void FillIntersectorAndDistancer(eVirtualTable& in, eVirtualTable& d)
{
    // A new kind that is never the second type of a Row must be listed here, or it has no cell
    // with the special box.
    Special<eCompound<Vec3>, eBox3Special, eLozenge3, eCapsule3, eBox3, eSphere3, eCompound<Vec2>, ePolygon2, eObb2,
            eCapsule2, eBox2, eCircle2>(in);
    Row<eCompound<Vec3>, Vec3, VolumePoint>(in, d);
    Row<eCompound<Vec3>, eSphere3, VolumeSphere>(in, d);
    Row<eBox3Special, eBox3Special, SpecialSpecial>(in, d);
    Row<eLozenge3, Vec3, LozengePoint>(in, d);
    Row<eCapsule3, Vec3, Capsule3Point>(in, d);
    Row<eBox3, Vec3, Box3Point>(in, d);
    Row<eBox3, eBox3, Box3Box3>(in, d);
    Row<eBox3, eSphere3, Box3Sphere>(in, d);
    Row<eSphere3, Vec3, SpherePoint>(in, d);
    Row<eSphere3, eSphere3, SphereSphere>(in, d);
    Row<eCompound<Vec2>, Vec2, AreaPoint>(in, d);
    Row<eCompound<Vec2>, eCircle2, AreaCircle>(in, d);
    // This row, ePolygon2 with eObb2 and eObb2 with eObb2 are the ones that supply a distance
    // function.
    Row<ePolygon2, Vec2, PolygonPoint, PolygonPointDistance>(in, d);
    Row<ePolygon2, eCircle2, PolygonCircle>(in, d);
    Row<ePolygon2, eBox2, PolygonBox>(in, d);
    Row<ePolygon2, eObb2, PolygonObb, PolygonObbDistance>(in, d);
    Row<ePolygon2, eCapsule2, PolygonCapsule>(in, d);
    Row<eObb2, Vec2, ObbPoint>(in, d);
    Row<eObb2, eObb2, ObbObb, ObbObbDistance>(in, d);
    Row<eObb2, eBox2, ObbBox>(in, d);
    Row<eObb2, eCircle2, ObbCircle>(in, d);
    Row<eObb2, eCapsule2, ObbCapsule>(in, d);
    Row<eCapsule2, Vec2, Capsule2Point>(in, d);
    Row<eCapsule2, eCapsule2, Capsule2Capsule2>(in, d);
    Row<eCapsule2, eCircle2, Capsule2Circle>(in, d);
    Row<eBox2, Vec2, Box2Point>(in, d);
    Row<eBox2, eBox2, Box2Box2>(in, d);
    Row<eBox2, eCircle2, Box2Circle>(in, d);
    Row<eCircle2, Vec2, CirclePoint>(in, d);
    Row<eCircle2, eCircle2, CircleCircle>(in, d);
    // Apart from the special box, this is the one row that pairs a flat shape with a spatial one.
    Row<eCircle2, eSphere3, CircleSphere>(in, d);
}

}  // namespace xGeometry::xInternal
