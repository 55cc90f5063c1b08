#pragma once
// A value that varies linearly over a triangle in space (a height, any
// value given at the corners), evaluated at points of the xy plane: the
// point is lifted onto the triangle's plane and the corner values are
// mixed by their weights in the plane that drops the normal's dominant
// axis.
//
//     xRender::eTriangleInterpolator t(Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 1));
//     t.SetPoint(Vec2(0, 0.5f));
//     float v = t.Interpolate(Vec3(0, 0, 1));   // 0.5
#include <cstdint>

#include "geometry/matrix33.h"
#include "geometry/plane.h"
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "render/render_api.h"

namespace xRender {

class RENDER_API eTriangleInterpolator {
public:
    // The corners' plane (the z axis as normal when they lie on a line)
    // and the inverted corner matrix; the point starts at a.
    eTriangleInterpolator(const Vec3& a, const Vec3& b, const Vec3& c);

    // The point becomes p lifted along z onto the plane.
    void SetPoint(const Vec2& p);
    // The values at a, b and c mixed at the point. Without an inverse
    // (invertible false) the result means nothing; callers test the flag.
    float Interpolate(const Vec3& values) const;

    // The corners' rows (x, y, z), the dominant axis's row set to ones,
    // then inverted in place.
    Matrix33 matrix;
    xGeometry::ePlaneGeneric<Vec3> plane;
    // x, y, z and w of the evaluation point.
    float point[4];
    // 0 x, 1 y, 2 z; -1 none.
    int32_t axis = -1;
    bool invertible = false;
};

}  // namespace xRender
