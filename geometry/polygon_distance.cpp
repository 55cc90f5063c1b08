// Closest features of convex polygons. Separated outlines are nearest at a
// vertex of one and an edge or vertex of the other, so every vertex is
// measured against the other outline; crossing edges give 0 at the
// crossing; a polygon holding the other gives the gap between the outlines,
// negative: the held vertex nearest the outer outline.
#include <cmath>
#include <limits>

#include "geometry/polygon_distance.h"

namespace xGeometry {

namespace {

struct eNearest {
    float distance;
    Vec2 point;
};

// The nearest point of the outline to p, unsigned.
eNearest NearestOnOutline(const ePolygon2& a, const Vec2& p)
{
    eNearest best{std::numeric_limits<float>::max(), a.origin};
    for (const eEdge2& edge : a.edges) {
        const Vec2 d = p - edge.start;
        const float along = d.x * edge.direction.x + d.y * edge.direction.y;
        const float length = edge.vector.Norm();
        Vec2 q = edge.start;
        if (along >= length)
            q = edge.end;
        else if (along > 0)
            q.DisplaceU(edge.direction, along);
        const float distance = (p - q).Norm();
        if (distance < best.distance)
            best = eNearest{distance, q};
    }
    return best;
}

// The largest side value of p (≤ 0 inside) and the edge that gives it.
const eEdge2* DeepestSide(const ePolygon2& a, const Vec2& p, float& value)
{
    const eEdge2* deepest = nullptr;
    value = -std::numeric_limits<float>::max();
    for (const eEdge2& edge : a.edges) {
        const float v = edge.side.Value(p);
        if (v > value) {
            value = v;
            deepest = &edge;
        }
    }
    return deepest;
}

bool Crossing(const eEdge2& a, const eEdge2& b, Vec2& at)
{
    const float e = b.vector.x * a.vector.y - a.vector.x * b.vector.y;
    if (e == 0)
        return false;
    const Vec2 delta = b.start - a.start;
    const float s = (b.vector.x * delta.y - b.vector.y * delta.x) / e;
    const float t = (delta.y * a.vector.x - delta.x * a.vector.y) / e;
    if (s < 0 || s > 1 || t < 0 || t > 1)
        return false;
    at = a.start;
    at.DisplaceU(a.vector, s);
    return true;
}

// The vertex of inner nearest the outline of outer, when outer holds every
// vertex of inner.
bool Held(const ePolygon2& outer, const ePolygon2& inner, float& distance, Vec2& onOuter, Vec2& onInner)
{
    if (inner.edges.empty() || outer.edges.size() < 3)
        return false;
    distance = -std::numeric_limits<float>::max();
    for (const eEdge2& vertex : inner.edges) {
        float value;
        const eEdge2* side = DeepestSide(outer, vertex.start, value);
        if (value > 0)
            return false;
        if (value > distance) {
            distance = value;
            onInner = vertex.start;
            onOuter = vertex.start;
            onOuter.DisplaceU(side->side.normal, -value);
        }
    }
    return true;
}

}  // namespace

float Distance(const ePolygon2& a, const Vec2& p, Vec2& onA, Vec2& onP)
{
    onP = p;
    float value;
    const eEdge2* side = DeepestSide(a, p, value);
    if (side && value <= 0 && a.edges.size() >= 3) {
        onA = p;
        onA.DisplaceU(side->side.normal, -value);
        return value;
    }
    const eNearest nearest = NearestOnOutline(a, p);
    onA = nearest.point;
    return a.edges.empty() ? (p - a.origin).Norm() : nearest.distance;
}

float Distance(const ePolygon2& a, const ePolygon2& b, Vec2& onA, Vec2& onB)
{
    for (const eEdge2& ea : a.edges)
        for (const eEdge2& eb : b.edges)
            if (Crossing(ea, eb, onA)) {
                onB = onA;
                return 0;
            }
    float held;
    if (Held(a, b, held, onA, onB) || Held(b, a, held, onB, onA))
        return held;
    float best = std::numeric_limits<float>::max();
    for (const eEdge2& vertex : b.edges) {
        const eNearest n = NearestOnOutline(a, vertex.start);
        if (n.distance < best)
            best = n.distance, onA = n.point, onB = vertex.start;
    }
    for (const eEdge2& vertex : a.edges) {
        const eNearest n = NearestOnOutline(b, vertex.start);
        if (n.distance < best)
            best = n.distance, onA = vertex.start, onB = n.point;
    }
    return best;
}

}  // namespace xGeometry
