// Obstacle outlines of the path networks and the clipping of their edges.
#include <algorithm>
#include <cmath>

#include "geometry/bounding_object.h"
#include "geometry/edge2.h"
#include "scene/pp/internal/pp_network_geometry.h"

namespace xPather::xNetwork::xInternal {
namespace {

constexpr float kPi = 3.14159265358979f;

// Appends a regular polygon drawn around the grown circle, counter-clockwise. The middles of its
// sides touch the circle, so the outline covers it: a grown radius of 3 gives n = 8 and a corner
// distance R of about 3.25.
void Circle(const xGeometry::eCircle2& c, float r, std::vector<Vec2>& out)
{
    const float grown = c.radius + r;
    const float count = grown + 5;
    // The limits are tested in float before the cast, so a huge radius can't overflow int, and a
    // NaN fails both tests and gives 3.
    const int n = count >= float(kMaxRoundVertices) ? kMaxRoundVertices : count >= 3 ? int(count) : 3;
    const float R = grown / std::cos(kPi / float(n));
    for (int k = 0; k < n; ++k) {
        const float a = 2 * kPi * float(k) / float(n);
        out.emplace_back(c.center.x + R * std::cos(a), c.center.y + R * std::sin(a));
    }
}

void Obb(const xGeometry::eObb2& o, float r, std::vector<Vec2>& out)
{
    const Vec2 A = o.axis * (o.extent.x + r);
    // The second axis is the first turned a quarter to the left, which makes the corners below run
    // counter-clockwise.
    const Vec2 B = Vec2(-o.axis.y, o.axis.x) * (o.extent.y + r);
    out = {o.center + A + B, o.center - A + B, o.center - A - B, o.center + A - B};
}

void Box(const xGeometry::eBox2& b, float r, std::vector<Vec2>& out)
{
    out = {Vec2(b.min.x - r, b.min.y - r), Vec2(b.max.x + r, b.min.y - r), Vec2(b.max.x + r, b.max.y + r),
           Vec2(b.min.x - r, b.max.y + r)};
}

// Shoelace sum: negative for a clockwise list, 0 for an empty one.
float SignedArea(const std::vector<Vec2>& v)
{
    float sum = 0;
    for (size_t i = 0; i < v.size(); ++i)
        sum += Cross(v[i], v[(i + 1) % v.size()]);
    return sum * 0.5f;
}

// Each vertex moved out by R = rounding + r, sharp corners bevelled. A
// clockwise list is grown as its counter-clockwise twin and handed back
// clockwise, so that the caller sees and reports the order.
void Polygon(const xGeometry::ePolygon2& p, float r, std::vector<Vec2>& out)
{
    std::vector<Vec2> v;
    for (const xGeometry::eEdge2& e : p.edges)
        v.push_back(e.start);
    if (v.empty())
        return;
    const bool clockwise = SignedArea(v) < 0;
    if (clockwise)
        std::reverse(v.begin(), v.end());
    const float R = p.radius + r;
    const size_t n = v.size();
    // Unit normal on the right of the edge from vertex i to the next. That is the outer side
    // because the list is counter-clockwise by now.
    auto normal = [&](size_t i) {
        Vec2 d = v[(i + 1) % n] - v[i];
        d.Unify();
        return d.Right();
    };
    for (size_t i = 0; i < n; ++i) {
        const Vec2 n0 = normal((i + n - 1) % n), n1 = normal(i);
        Vec2 bisector = n0 + n1;
        // The two normals cancel out at a spike that turns back on itself, which leaves no
        // bisector to follow. There, and when R doesn't grow the shape, the vertex moves along the
        // normal of its outgoing edge.
        if (bisector.Unify() == 0 || R <= 0) {
            out.push_back(v[i] + n1 * R);
            continue;
        }
        const float cosine = Dot(bisector, n0);
        // Moving by R / cosine keeps both adjoining edges at distance R. A square corner has a
        // cosine of 0.707 and moves 1.41 R; the limit of 0.6 caps the reach at 1.67 R.
        if (cosine >= 0.6f) {
            out.push_back(v[i] + bisector * (R / cosine));
            continue;
        }
        const Vec2 across = bisector.Left();
        const Vec2 foot = v[i] + bisector * R;
        const float d0 = Dot(across, n0), d1 = Dot(across, n1);
        // The bevel crosses the bisector at distance R. Solving R * cosine + s * d0 = R for the
        // step s along it finds where it meets the moved edge before the vertex; d1 does the same
        // for the edge after it. With a cosine of 0.5 the two points lie 0.58 R to either side.
        out.push_back(std::fabs(d0) > 1e-6f ? foot + across * (R * (1 - cosine) / d0) : foot);
        out.push_back(std::fabs(d1) > 1e-6f ? foot + across * (R * (1 - cosine) / d1) : foot);
    }
    if (clockwise)
        std::reverse(out.begin(), out.end());
}

void Arc(const Vec2& centre, float R, float from, float to, int h, std::vector<Vec2>& out)
{
    while (to < from)
        to += 2 * kPi;
    for (int k = 0; k <= h + 1; ++k) {
        const float a = from + (to - from) * float(k) / float(h + 1);
        out.emplace_back(centre.x + R * std::cos(a), centre.y + R * std::sin(a));
    }
}

void Capsule(const xGeometry::eCapsule2& c, float r, std::vector<Vec2>& out)
{
    const float R = c.radius + r;
    // h + 2 vertices around each end, 64 in all at most.
    const float third = 4.0f / 3.0f * R;
    // R = 3 gives third = 4 and h = (4 + 4) / 2 = 4, so 6 vertices at each end. Large values are
    // caught before the cast to int.
    const int h = third >= 100 ? kMaxRoundVertices / 2 - 2
                               : std::clamp((third >= 0 ? int(third) + 4 : 4) / 2, 2, kMaxRoundVertices / 2 - 2);
    // Half a step of the arc is kPi / (2 * (h + 1)), slightly less than the angle used here, so
    // the chords stay just outside the rounded end.
    const float grown = R / std::cos(kPi / float(2 * h));
    Vec2 u = c.origin - c.destination;
    if (u.Norm2() <= 1e-5f)
        u = Vec2(1, 0);
    else
        u.Unify();
    const float angle = u.Psi();
    Arc(c.origin, grown, angle - kPi / 2, angle + kPi / 2, h, out);
    Arc(c.destination, grown, angle + kPi / 2, angle + 3 * kPi / 2, h, out);
}

}  // namespace

// Gives the vertices of the shape grown by r. The list is empty when there is no shape, its type
// isn't handled here, or a single coordinate comes out infinite or NaN.
std::vector<Vec2> Outline(const xGeometry::eBoundingObject& shape, float r)
{
    std::vector<Vec2> out;
    const auto [data, type] = shape.Shape();
    if (!data || !type)
        return out;
    if (type->type == xGeometry::type_eCircle2.type)
        Circle(*static_cast<const xGeometry::eCircle2*>(data), r, out);
    else if (type->type == xGeometry::type_eObb2.type)
        Obb(*static_cast<const xGeometry::eObb2*>(data), r, out);
    else if (type->type == xGeometry::type_eBox2.type)
        Box(*static_cast<const xGeometry::eBox2*>(data), r, out);
    else if (type->type == xGeometry::type_ePolygon2.type)
        Polygon(*static_cast<const xGeometry::ePolygon2*>(data), r, out);
    else if (type->type == xGeometry::type_eCapsule2.type)
        Capsule(*static_cast<const xGeometry::eCapsule2*>(data), r, out);
    for (const Vec2& p : out)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return {};
    return out;
}

// Writes the parts of the edge outside the outline to out and returns their number, 0 to 2. The
// outline is taken as the common part of the half planes left of its edges, so it has to be convex
// and counter-clockwise. It mustn't be empty: with no half plane to test, the edge counts as
// wholly inside and 0 comes back.
int ClipEdge(const eEdge& edge, const std::vector<Vec2>& outline, int clip, eEdge out[2])
{
    const Vec2 a = edge.start, b = edge.start + edge.direction;
    const size_t n = outline.size();
    float t0 = 0, t1 = 1;
    for (size_t k = 0; k < n; ++k) {
        const Vec2& p = outline[(k + n - 1) % n];
        Vec2 d = outline[k] - p;
        if (d.Norm2() < 1e-5f)
            d = Vec2(1, 0);
        else
            d.Unify();
        const Vec2 right = d.Right();
        const float da = Dot(a - p, right), db = Dot(b - p, right);
        if (da > kTolerance && db > kTolerance) {
            out[0] = edge;
            return 1;
        }
        if (std::fabs(da) <= kTolerance && std::fabs(db) <= kTolerance) {
            // A shared boundary: the higher slot's edge survives.
            if (clip <= edge.owner) {
                out[0] = edge;
                return 1;
            }
            // Cuts out the stretch shared with the outline's edge. If an edge of length 10 shares
            // 4 to 6, s0 = 0.4 and s1 = 0.6 leave two pieces of length 4.
            const float len2 = edge.direction.Norm2();
            float s0 = Dot(p - a, edge.direction) / len2, s1 = Dot(outline[k] - a, edge.direction) / len2;
            if (s0 > s1)
                std::swap(s0, s1);
            s0 = std::max(s0, 0.0f);
            s1 = std::min(s1, 1.0f);
            if (s1 <= s0) {
                out[0] = edge;
                return 1;
            }
            int count = 0;
            if (s0 > 0)
                out[count++] = {a, edge.direction * s0, edge.owner};
            if (s1 < 1)
                out[count++] = {a + edge.direction * s1, edge.direction * (1 - s1), edge.owner};
            return count;
        }
        if (da > 0 && db > 0) {
            out[0] = edge;
            return 1;
        }
        // Wholly inside this outline edge's half plane.
        if (da <= 0 && db <= 0)
            continue;
        float s, unused;
        if (xGeometry::IntersectingLines(a, edge.direction, p, d, s, unused)) {
            // An edge that starts outside enters this half plane at s, and one that ends outside
            // leaves it there; t0 to t1 narrows to the part inside all of them.
            if (da > 0)
                t0 = std::max(t0, s);
            else if (db > 0)
                t1 = std::min(t1, s);
        } else if (da > 0) {
            out[0] = edge;
            return 1;
        }
    }
    // Nothing is left inside: the edge crosses lines of the outline but passes the outline itself
    // by.
    if (t1 <= t0 + 1e-6f) {
        out[0] = edge;
        return 1;
    }
    int count = 0;
    if (t0 > 1e-6f)
        out[count++] = {a, edge.direction * t0, edge.owner};
    if (t1 < 1 - 1e-6f)
        out[count++] = {a + edge.direction * t1, edge.direction * (1 - t1), edge.owner};
    return count;
}

// Narrows t0 to t1 over the four borders of the box. For x from -5 to 15 and a box from 0 to 10,
// t0 = 0.25 and t1 = 0.75. Returns false when no length is left, in which case from and to may
// already have been moved to a single point.
bool ClipToBox(Vec2& from, Vec2& to, const Vec2& min, const Vec2& max)
{
    float t0 = 0, t1 = 1;
    const Vec2 d = to - from;
    const float p[4] = {-d.x, d.x, -d.y, d.y};
    const float q[4] = {from.x - min.x, max.x - from.x, from.y - min.y, max.y - from.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t1 < t0)
        return false;
    const Vec2 start = from;
    from = start + d * t0;
    to = start + d * t1;
    return (to - from).Norm2() > 0;
}

eBspNode LineOf(const Vec2& start, const Vec2& direction)
{
    Vec2 normal = direction.Right();
    // With a unit normal the line's value at a point is a distance, which Classify can compare
    // with kTolerance. It is positive to the right of direction.
    normal.Unify();
    eBspNode line;
    line.a = normal.x;
    line.b = normal.y;
    line.c = -(normal.x * start.x + normal.y * start.y);
    return line;
}

// The two output edges are written for eCut alone.
eSide Classify(const eBspNode& line, const eEdge& edge, eEdge& nonPositive, eEdge& positive)
{
    const float d0 = Value(line, edge.start), d1 = Value(line, edge.start + edge.direction);
    const bool on0 = std::fabs(d0) <= kTolerance, on1 = std::fabs(d1) <= kTolerance;
    if (on0 && on1)
        return eOnLine;
    // An edge with one end on the line goes whole to the side of its other end, so no sliver is
    // cut off.
    if (on0)
        return d1 > 0 ? ePositive : eNonPositive;
    if (on1 || (d0 > 0) == (d1 > 0))
        return d0 > 0 ? ePositive : eNonPositive;
    // Both ends are clear of the line on opposite sides here, so the divisor can't be 0. d0 = 3
    // and d1 = -1 give t = 0.75: the first three quarters are positive.
    const float t = d0 / (d0 - d1);
    const eEdge first{edge.start, edge.direction * t, edge.owner};
    const eEdge second{edge.start + edge.direction * t, edge.direction * (1 - t), edge.owner};
    nonPositive = d0 > 0 ? second : first;
    positive = d0 > 0 ? first : second;
    return eCut;
}

}  // namespace xPather::xNetwork::xInternal
