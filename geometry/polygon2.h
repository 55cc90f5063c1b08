#pragma once
// A convex polygon with a rounding radius: the points within radius of the
// outline. Edge i runs from vertex i to vertex i + 1 (the last back to the
// first); the distance functions need the edges counter-clockwise, so that
// every side normal points outward.
//
//     xGeometry::ePolygon2 square(Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1));
//     square.Square();   // 1
#include <vector>

#include "geometry/edge2.h"
#include "geometry/geometry_api.h"
#include "geometry/vec3.h"

struct Matrix34;

namespace xGeometry {

struct GEOMETRY_API ePolygon2 {
    float radius = 0;
    std::vector<eEdge2> edges;
    // The reference point (the "center" of the file form).
    Vec2 origin{0, 0};
    int count = 0;

    ePolygon2() = default;
    // A segment: edges a→b and b→a, origin the middle.
    ePolygon2(const Vec2& a, const Vec2& b);
    // A quadrilateral, its edges turned counter-clockwise whatever the order
    // of the points; origin their average.
    ePolygon2(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d);

    // Appends one edge per point in the given order (no orientation check);
    // meant for a polygon without edges.
    void Set(const std::vector<Vec2>& points, const Vec2& origin);
    const Vec2& Vertex(int i) const { return edges[i].start; }
    // The area: the triangles (origin, vertex i, vertex i + 1), each counted
    // unsigned. It is the outline's area when the origin lies inside.
    float Square() const;
};

// Moves the origin and every edge by (offset.x, offset.y).
GEOMETRY_API void Xform(ePolygon2& polygon, const Vec2& offset);
// Transforms the origin and the vertices; a list that comes out clockwise is
// reversed, so that the edges stay counter-clockwise. The radius stays.
GEOMETRY_API void Xform(ePolygon2& polygon, const Matrix34& m);

}  // namespace xGeometry
