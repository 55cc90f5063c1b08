// Distances of points and segments.
#include <cmath>

#include "geometry/internal/dot.h"
#include "geometry/internal/guard.h"
#include "geometry/primitives.h"

namespace xGeometry {

using namespace xInternal;

namespace {

// The segment coordinates of the closest points; raw is t before clamping.
template <class V>
void Coordinates(const eSegmentGeneric<V>& a, const eSegmentGeneric<V>& b, bool parallel, float& raw, float& t,
                 float& u, bool& clampedU)
{
    // Minimising the gap between a.origin + t·A and b.origin + u·B, with A and B the unit
    // directions, gives t = AT + u·AB and u = t·AB − BT. Solving the pair for t yields the
    // quotient for raw. For a from (0, 0) to (4, 0) and b from (6, 1) to (6, 5), raw is 6, t
    // clamps to 4, u comes out as −1 and clamps to 0, and the points end up (2, 1) apart.
    const V T = b.origin - a.origin;
    const float AB = Dot(a.direction, b.direction), AT = Dot(a.direction, T), BT = Dot(b.direction, T);
    // Parallel lines would divide by zero. Starting from a's origin is good enough there, since u
    // is then derived from t and t is recomputed if u leaves its segment.
    raw = parallel ? 0 : (AT - BT * AB) / (1 - AB * AB);
    t = Clamp(raw, 0, a.length);
    // Uses the clamped t, not raw, so that u belongs to a point that is really on a.
    u = t * AB - BT;
    clampedU = true;
    if (u < 0) {
        u = 0;
        // With u pinned to an end of b, the earlier t is stale: that end has to be projected onto
        // a again and clamped.
        t = Clamp(AT, 0, a.length);
    } else if (u > b.length) {
        u = b.length;
        t = Clamp(AT + AB * b.length, 0, a.length);
    } else {
        clampedU = false;
    }
}

}  // namespace

float SqrDistance(const eSegmentGeneric<Vec2>& s, const Vec2& p)
{
    // A segment of length 0 clamps to 0 and so is measured as its origin.
    const float along = Clamp(Dot(p - s.origin, s.direction), 0, s.length);
    return (p - Vec2(s.origin).DisplaceU(s.direction, along)).Norm2();
}

float SqrDistance(const eSegmentGeneric<Vec2>& a, const eSegmentGeneric<Vec2>& b)
{
    const float AB = Dot(a.direction, b.direction);
    // An exact zero is enough to keep the division in Coordinates defined; the 3D version uses a
    // tolerance instead.
    const bool parallel = 1 - AB * AB == 0;
    float raw, t, u;
    bool clampedU;
    Coordinates(a, b, parallel, raw, t, u, clampedU);
    // Lines that are not parallel cross where both coordinates lie on the
    // segments; parallel segments are apart by their offset even then.
    if (!parallel && raw >= 0 && raw <= a.length && !clampedU)
        return 0;
    // From the point on a to the point on b: origin difference plus u along b, minus t along a.
    const Vec2 d = (b.origin - a.origin).DisplaceUV(b.direction, u, a.direction, -t);
    return d.Norm2();
}

float SqrDistance(const eSegmentGeneric<Vec3>& s, const Vec3& p) { return SqrDistance(s, p, nullptr); }

float SqrDistance(const eSegmentGeneric<Vec3>& s, const Vec3& p, eSSVDistance* record)
{
    const float along = Dot(p - s.origin, s.direction);
    Vec3 nearest;
    float param = along;
    // Past an end the stored end point is taken as it is, which avoids the rounding of origin +
    // direction · length.
    if (along < 0)
        nearest = s.origin, param = 0;
    else if (along > s.length)
        nearest = s.destination, param = s.length;
    else
        nearest.SetDisplaceTU(s.origin, s.direction, along);
    const Vec3 v = p - nearest;
    const float sq = v.Norm2();
    // A point has no parameters, so paramsQ and the second of paramsP keep their old contents.
    if (record) {
        record->P = nearest;
        record->paramsP[0] = param;
        record->Q = p;
        record->vector = v;
        record->sqrDistance = sq;
    }
    return sq;
}

float SqrDistance(const eSegmentGeneric<Vec3>& a, const eSegmentGeneric<Vec3>& b, eSSVDistance* record)
{
    const float AB = Dot(a.direction, b.direction);
    float raw, t, u;
    bool clampedU;
    // There is no crossing shortcut in 3D, so raw and clampedU go unread; segments that meet get
    // their zero from the difference of P and Q.
    Coordinates(a, b, std::fabs(1 - AB * AB) < PARALLEL_EPSILON, raw, t, u, clampedU);
    const Vec3 P = Vec3(a.origin).DisplaceU(a.direction, t);
    const Vec3 Q = Vec3(b.origin).DisplaceU(b.direction, u);
    const Vec3 v = Q - P;
    const float sq = v.Norm2();
    if (record) {
        record->paramsP[0] = t;
        record->P = P;
        record->paramsQ[0] = u;
        record->Q = Q;
        record->vector = v;
        record->sqrDistance = sq;
    }
    return sq;
}

float SqrDistance(const eRect3& r, const Vec3& p, eSSVDistance* record)
{
    const Matrix34& f = r.frame;
    const Vec3 d = p - f.Position();
    // The frame's position is one corner of the rectangle. Clamping each axis by itself finds the
    // closest point only while the X and Y axes are unit length and at right angles. With an
    // identity frame, length 4 and width 2, the point (5, 1, 3) gives s = 4, t = 1 and a squared
    // distance of 10.
    const float s = Clamp(Dot(d, f.AxisX()), 0, r.length), t = Clamp(Dot(d, f.AxisY()), 0, r.width);
    const Vec3 P = Vec3(f.Position()).DisplaceUV(f.AxisX(), s, f.AxisY(), t);
    const Vec3 v = p - P;
    const float sq = v.Norm2();
    if (record) {
        record->paramsP[0] = s;
        record->paramsP[1] = t;
        record->P = P;
        record->Q = p;
        record->vector = v;
        record->sqrDistance = sq;
    }
    return sq;
}

float SqrDistance(const eBox2& box, const eSegmentGeneric<Vec2>& s)
{
    // Meeting: an end inside, or the segment crossing an edge.
    const auto inside = [&](const Vec2& p) {
        // The border counts as inside.
        return p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y;
    };
    if (inside(s.origin) || inside(s.destination))
        return 0;
    // In order around the box, so that each corner and the next, wrapping at the fourth, bound one
    // edge.
    const Vec2 corners[4] = {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)};
    // Negative means no edge measured yet; a squared distance cannot be negative.
    float best = -1;
    for (int i = 0; i < 4; ++i) {
        eSegmentGeneric<Vec2> edge;
        edge.Set(corners[i], corners[(i + 1) % 4]);
        // A segment passing through the box with both ends outside crosses an edge, which makes
        // this 0.
        const float sq = SqrDistance(edge, s);
        if (best < 0 || sq < best)
            best = sq;
    }
    return best;
}

}  // namespace xGeometry
