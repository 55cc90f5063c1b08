#pragma once
// Distances between the outlines of convex polygons (counter-clockwise
// edges) and from a point to one. The polygons' radii are not part of them.
//
//     Vec2 onA, onP;
//     float d = xGeometry::Distance(square, Vec2(3, 0.5f), onA, onP);   // 2, onA (1, 0.5)
#include "geometry/geometry_api.h"
#include "geometry/polygon2.h"

namespace xGeometry {

// Signed distance from p to the outline (negative inside); the nearest
// outline point in onA, p in onP.
GEOMETRY_API float Distance(const ePolygon2& a, const Vec2& p, Vec2& onA, Vec2& onP);
// Signed distance between the outlines (negative when one holds a vertex of
// the other, 0 with both points at the crossing when edges cross) and the
// closest points.
GEOMETRY_API float Distance(const ePolygon2& a, const ePolygon2& b, Vec2& onA, Vec2& onB);

}  // namespace xGeometry
