// Concave areas: building, measuring and the inside test.
#include <cmath>

#include "geometry/concave2.h"

namespace xGeometry {

void eConcave2::Set(const std::vector<Vec2>& points, const Vec2& reference)
{
    origin = reference;
    count = int(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        edges.emplace_back(points[i], points[(i + 1) % points.size()]);
}

float eConcave2::Square() const
{
    float twice = 0;
    for (const eEdge2& edge : edges)
        twice += edge.start.x * edge.end.y - edge.end.x * edge.start.y;
    return std::fabs(twice) / 2;
}

Vec2 eConcave2::Center() const
{
    Vec2 sum(0, 0);
    for (const eEdge2& edge : edges)
        sum += edge.start;
    return edges.empty() ? sum : sum / float(edges.size());
}

bool eConcave2::Inside(const Vec2& p) const
{
    static const Vec2 up(0, 1);
    int crossings = 0;
    for (const eEdge2& edge : edges) {
        float t0, t1;
        if (IntersectingLines(p, up, edge.start, edge.vector, t0, t1) && t0 == 0 && t1 >= 0 && t1 <= 1)
            return true;  // on the edge
        if (edge.start.x == p.x && edge.end.x == p.x &&
            (p.y - edge.start.y) * (p.y - edge.end.y) <= 0)
            return true;  // on an edge along the ray
        // Each vertex belongs to the edges on one side of the vertical ray
        // only, so that a ray through a vertex where the outline crosses is
        // counted once, and where it only touches, twice or not at all.
        if ((edge.start.x > p.x) == (edge.end.x > p.x))
            continue;
        const float y = edge.start.y + (p.x - edge.start.x) * edge.vector.y / edge.vector.x;
        if (y > p.y)
            ++crossings;
    }
    return crossings % 2 == 1;
}

void Xform(eConcave2& area, const Vec3& offset)
{
    const Vec2 move(offset.x, offset.y);
    area.origin += move;
    for (eEdge2& edge : area.edges)
        edge.Move(move);
}

}  // namespace xGeometry
