#pragma once
// Shapes fitted around point sets, and moving points and boxes by a
// transform.
//
//     xGeometry::eSphere3 s;
//     float volume = xGeometry::CalculateSphere(points, &s);   // centre the average
//     xGeometry::eObb2 o;
//     float area = xGeometry::CalculateObb2(points, &o, 8);    // best of 8 turns in 90°
#include <vector>

#include "geometry/box.h"
#include "geometry/geometry_api.h"
#include "geometry/obb2.h"
#include "geometry/sphere.h"

struct Matrix34;

namespace xGeometry {

// Centre the average of the points, radius the farthest of them; returns
// the volume. At least one point.
GEOMETRY_API float CalculateSphere(const std::vector<Vec3>& points, eSphere3* s);
// The same seen from above; returns the area. At least one point.
GEOMETRY_API float CalculateCircle(const std::vector<Vec3>& points, eCircle2* c);
// The box of the points; an empty list leaves b untouched.
GEOMETRY_API void CalculateBox3(const std::vector<Vec3>& points, eBox3* b);
// The largest distance of a point from the Z axis; 0 for no points.
GEOMETRY_API float CalculateRadius(const std::vector<Vec3>& points);
// The ranges (smallest, largest) of the points along dir and across it
// (p.x·dir.y − p.y·dir.x); both (0, 0) for no points.
GEOMETRY_API void CalculateCapsule(const std::vector<Vec3>& points, const Vec2& dir, Vec2& along, Vec2& across);
// The smallest of the rectangles at tries turns between 0 and 90 degrees;
// returns its area (1e38, o untouched, when tries ≤ 0).
GEOMETRY_API float CalculateObb2(const std::vector<Vec3>& points, eObb2* o, int tries);
// A capsule along axis: a and b the ends of its segment, the radius; returns
// its volume. A zero-length axis counts as Z. At least one point.
GEOMETRY_API float CalculateCapsule(const std::vector<Vec3>& points, const Vec3& axis, Vec3& a, Vec3& b,
                                    float& radius);
// Transforms every point in place.
GEOMETRY_API void Xform(std::vector<Vec3>* points, const Matrix34& m);
// The eight corners of the box under m: P0, P0 + E, P0 + E + F, P0 + F,
// P0 + F + G, P0 + G, P0 + E + G, P0 + E + F + G, with E, F, G the box's
// sizes along m's rows.
GEOMETRY_API void GetBoundaryPoints(const eBox3& b, Vec3* out, const Matrix34& m);

}  // namespace xGeometry
