#pragma once
// Shapes that enclose other shapes, growing a sphere by another, and boxes
// under a transform.
//
//     xGeometry::eCircle2 around;
//     xGeometry::Construct(&around, capsule);   // middle, length / 2 + radius
//     xGeometry::Construct(around, capsule);    // the same
#include <type_traits>

#include "geometry/box.h"
#include "geometry/concave2.h"
#include "geometry/geometry_api.h"
#include "geometry/obb2.h"
#include "geometry/polygon2.h"
#include "geometry/rect3.h"
#include "geometry/segment.h"
#include "geometry/sphere.h"

namespace xGeometry {

// (x, y) of the centre, the same radius.
GEOMETRY_API void Construct(eCircle2* target, const eSphere3& source);
// The middle; half the diagonal (0 when it is not positive).
GEOMETRY_API void Construct(eCircle2* target, const eBox2& source);
// The middle of the ends; length / 2 + radius.
GEOMETRY_API void Construct(eCircle2* target, const eCapsule2& source);
// The centre; the length of the half-size vector.
GEOMETRY_API void Construct(eCircle2* target, const eObb2& source);
// The origin; the farthest vertex from it plus the polygon's radius.
GEOMETRY_API void Construct(eCircle2* target, const ePolygon2& source);
// The average of the vertices; the farthest vertex from it.
GEOMETRY_API void Construct(eCircle2* target, const eConcave2& source);
// The x, y part of min and max.
GEOMETRY_API void Construct(eBox2* target, const eBox3& source);
// c − r·(1, 1) to c + r·(1, 1).
GEOMETRY_API void Construct(eBox2* target, const eCircle2& source);
// The box of the ends, grown by the radius.
GEOMETRY_API void Construct(eBox2* target, const eCapsule2& source);
// The box of the four corners.
GEOMETRY_API void Construct(eBox2* target, const eObb2& source);
// The x, y part of the ends (direction and length follow), the same radius.
GEOMETRY_API void Construct(eCapsule2* target, const eCapsule3& source);
// c − r·(1, 1, 1) to c + r·(1, 1, 1).
GEOMETRY_API void Construct(eBox3* target, const eSphere3& source);
// The box of the ends, grown by the radius.
GEOMETRY_API void Construct(eBox3* target, const eCapsule3& source);
// The box of the rectangle's corners, grown by the radius.
GEOMETRY_API void Construct(eBox3* target, const eLozenge3& source);
// The rectangle's corners seen from above (counter-clockwise), with the
// lozenge's radius.
GEOMETRY_API void Construct(ePolygon2* target, const eLozenge3& source);
// The box of the origin and the vertices, grown by the radius.
GEOMETRY_API void Construct(eBox2* target, const ePolygon2& source);
// The box of the vertices.
GEOMETRY_API void Construct(eBox2* target, const eConcave2& source);
// The middle of the ends; length / 2 + radius.
GEOMETRY_API void Construct(eSphere3* target, const eCapsule3& source);
// The middle; half the diagonal.
GEOMETRY_API void Construct(eSphere3* target, const eBox3& source);
// The rectangle's middle; the larger half side plus the radius.
GEOMETRY_API void Construct(eSphere3* target, const eLozenge3& source);
// The box that holds the box transformed by m.
GEOMETRY_API void Construct(eBox3* target, const eBox3& source, const Matrix34& m);

// Every Construct above, and the pairwise one of dispatch.h, with the
// target by reference: Construct(sphere, box) is Construct(&sphere, box).
template <class T, class... S>
    // Not for pointers, so that a pointer argument never asks for T**.
    requires(!std::is_pointer_v<T>) && requires(T* target, const S&... source) { Construct(target, source...); }
void Construct(T& target, const S&... source)
{
    Construct(&target, source...);
}

// Grows s into the smallest sphere that holds both.
GEOMETRY_API void Expand(eSphere3* s, const eSphere3& o);
// The box becomes the box of the transformed box.
GEOMETRY_API void Xform(eBox3& box, const Matrix34& m);

}  // namespace xGeometry
