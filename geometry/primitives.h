#pragma once
// Intersection and distance of primitives: Intersecting answers whether two
// shapes meet, SqrDistance the squared distance (filling a closest-points
// record where one is passed), Distance a distance or a parameter. All in
// 32-bit floats; tolerances 1e-5 for parallel and side tests.
//
//     if (xGeometry::Intersecting(box, circle)) ...
//     float sq = xGeometry::SqrDistance(segment, point);
#include "geometry/box.h"
#include "geometry/geometry_api.h"
#include "geometry/obb2.h"
#include "geometry/plane.h"
#include "geometry/polygon2.h"
#include "geometry/rect3.h"
#include "geometry/segment.h"
#include "geometry/sphere.h"
#include "geometry/ssv_distance.h"

namespace xGeometry {

// p inside the triangle seen from above (clockwise), edges included.
GEOMETRY_API bool IsInsideTriangleXY(const eTriangleGeneric<Vec3>& t, const Vec3& p);
// The circle meets the triangle seen from above (a tangent circle does not).
GEOMETRY_API bool Intersecting(const eTriangleGeneric<Vec3>& t, const eCircle2& c);

GEOMETRY_API float SqrDistance(const eSegmentGeneric<Vec2>& s, const Vec2& p);
GEOMETRY_API float SqrDistance(const eSegmentGeneric<Vec2>& a, const eSegmentGeneric<Vec2>& b);
GEOMETRY_API float SqrDistance(const eSegmentGeneric<Vec3>& s, const Vec3& p);
GEOMETRY_API float SqrDistance(const eSegmentGeneric<Vec3>& s, const Vec3& p, eSSVDistance* record);
GEOMETRY_API float SqrDistance(const eSegmentGeneric<Vec3>& a, const eSegmentGeneric<Vec3>& b, eSSVDistance* record);
// 0 when they meet.
GEOMETRY_API float SqrDistance(const eBox2& box, const eSegmentGeneric<Vec2>& s);
// 0 inside.
GEOMETRY_API float SqrDistance(const eObb2& box, const Vec2& p);
GEOMETRY_API float SqrDistance(const eRect3& r, const Vec3& p, eSSVDistance* record);
// P on the rectangle with its two parameters, Q on the segment; where the
// segment crosses the face or its nearest point lies over the face, the
// record's vector is the face normal turned towards the segment.
GEOMETRY_API float SqrDistance(const eRect3& r, const eSegmentGeneric<Vec3>& s, eSSVDistance* record);
// P on the first, Q on the second, each with its two parameters; 0 when they
// meet.
GEOMETRY_API float SqrDistance(const eRect3& a, const eRect3& b, eSSVDistance* record);

// The squared distance from the centre to the box is at most r².
GEOMETRY_API bool Intersecting(const eBox2& box, const eCircle2& c);
GEOMETRY_API bool Intersecting(const eBox3& box, const eSphere3& s);
// Inclusive.
GEOMETRY_API bool Intersecting(const eObb2& box, const Vec2& p);
// Separating axes; touching boxes meet.
GEOMETRY_API bool Intersecting(const eObb2& a, const eObb2& b);
GEOMETRY_API bool Intersecting(const eObb2& a, const eBox2& b);
GEOMETRY_API bool Intersecting(const eObb2& box, const eCircle2& c);
// Separating axes of the capsule's enclosing rectangle.
GEOMETRY_API bool Intersecting(const eObb2& box, const eCapsule2& c);
// The polygon radius is added to the outline distance.
GEOMETRY_API bool Intersecting(const ePolygon2& p, const eCircle2& c);
GEOMETRY_API bool Intersecting(const ePolygon2& p, const eBox2& b);
GEOMETRY_API bool Intersecting(const ePolygon2& p, const eObb2& b);
GEOMETRY_API bool Intersecting(const ePolygon2& p, const eCapsule2& c);
// The XY distance of the centres against the sum of the radii.
GEOMETRY_API bool Intersecting(const eSphere3& s, const eCircle2& c);
GEOMETRY_API bool Intersecting(const eCapsule2& capsule, const eCircle2& c);

// Between the corner polygons.
GEOMETRY_API float Distance(const eObb2& a, const eObb2& b);
// The corner polygon of the box against the polygon.
GEOMETRY_API float Distance(const eObb2& a, const ePolygon2& b);
// The line parameter where it crosses the plane; 1e38 when parallel.
GEOMETRY_API float Distance(const ePlaneGeneric<Vec3>& plane, const eLine3& line);
// The sphere lies wholly on the negative side.
GEOMETRY_API bool Behind(const ePlaneGeneric<Vec3>& plane, const eSphere3& s);

// Two circles moving linearly during one step: whether they touch, with the
// contact interval in t[0], t[1] (fractions of the step, not clamped).
GEOMETRY_API bool SphereSphereSweep(const Vec2& c0, const Vec2& c0end, float r0, const Vec2& c1, const Vec2& c1end,
                                    float r1, float* t);
// The overlap of two boxes (always written); true when it is not empty.
GEOMETRY_API bool SetIntersect(eBox2* out, const eBox2& a, const eBox2& b);
// A circle for the common part of two circles; false, out untouched, when
// they do not meet.
GEOMETRY_API bool SetIntersect(eCircle2* out, const eCircle2& a, const eCircle2& b);

}  // namespace xGeometry

// The penetration records: true when the second shape penetrates the first.
GEOMETRY_API bool Intersecting(const xGeometry::ePlaneGeneric<Vec3>& plane, const xGeometry::eLine3& line,
                               xGeometry::ePenetration3& out);
GEOMETRY_API bool Intersecting(const Vec3& a, const Vec3& b, xGeometry::ePenetration3& out);
GEOMETRY_API bool Intersecting(const xGeometry::ePlaneGeneric<Vec3>& plane, const Vec3& p,
                               xGeometry::ePenetration3& out);
GEOMETRY_API bool Intersecting(const xGeometry::eLine3& line, const Vec3& p, xGeometry::ePenetration3& out);
