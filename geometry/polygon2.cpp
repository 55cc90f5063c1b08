// Building, measuring and moving convex polygons.
#include <algorithm>
#include <cmath>

#include "geometry/matrix34.h"
#include "geometry/polygon2.h"

namespace xGeometry {

namespace {

float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

}  // namespace

ePolygon2::ePolygon2(const Vec2& a, const Vec2& b)
{
    Vec2 middle = a + b;
    Set({a, b}, middle.Scale(0.5f));
}

ePolygon2::ePolygon2(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d)
{
    Vec2 average = a + b + c + d;
    average.Scale(0.25f);
    if (Cross(b - a, c - a) > 0)
        Set({a, b, c, d}, average);
    else
        Set({d, c, b, a}, average);
}

void ePolygon2::Set(const std::vector<Vec2>& points, const Vec2& reference)
{
    origin = reference;
    count = int(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        edges.emplace_back(points[i], points[(i + 1) % points.size()]);
}

float ePolygon2::Square() const
{
    // Half the cross product is the triangle's area by Heron's formula
    // without its rounding: a triangle whose origin lies on the edge gives
    // 0, not the root of a slightly negative product.
    float area = 0;
    for (const eEdge2& edge : edges)
        area += std::fabs(Cross(edge.start - origin, edge.end - origin)) * 0.5f;
    return area;
}

void Xform(ePolygon2& polygon, const Vec2& offset)
{
    polygon.origin += offset;
    for (eEdge2& edge : polygon.edges)
        edge.Move(offset);
}

void Xform(ePolygon2& polygon, const Matrix34& m)
{
    std::vector<Vec2> points;
    points.reserve(polygon.edges.size());
    for (const eEdge2& edge : polygon.edges)
        points.push_back(m.Xform(Vec3(edge.start)).V2());
    if (points.size() >= 3 && Cross(points[1] - points[0], points[2] - points[0]) < 0)
        std::reverse(points.begin(), points.end());
    const Vec2 origin = m.Xform(Vec3(polygon.origin)).V2();
    polygon.edges.clear();
    polygon.Set(points, origin);
}

}  // namespace xGeometry
