#pragma once
// An oriented rectangle: centre, unit axis A (its local X) and the half
// sizes along A and along B = (A.y, −A.x), A turned by −90 degrees.
//
//     xGeometry::eObb2 box{Vec2(0, 0), Vec2(1, 0), Vec2(2, 1)};
//     Vec2 corners[4];
//     box.GetVertices(corners);
#include "geometry/geometry_api.h"
#include "geometry/vec2.h"

struct Matrix34;

namespace xGeometry {

struct GEOMETRY_API eObb2 {
    Vec2 center;
    Vec2 axis;
    Vec2 extent;

    // The second axis, B.
    Vec2 Across() const { return axis.Right(); }
    // c + eA·A + eB·B, c + eA·A − eB·B, c − eA·A − eB·B, c − eA·A + eB·B.
    void GetVertices(Vec2* out) const;
};

// Transforms the centre and both half-size vectors; the result stays a
// rectangle (a degenerate axis becomes (1, 0) with half size 0).
GEOMETRY_API void Xform(eObb2& box, const Matrix34& m);

}  // namespace xGeometry
