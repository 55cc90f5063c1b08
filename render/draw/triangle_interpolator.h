#pragma once
// A value that varies linearly over a 3D triangle, evaluated at a 2D point:
// a height, or any value given at the three corners.
//
//     xRender::eTriangleInterpolator height(a, b, c);
//     height.SetPoint(Vec2(x, y));
//     float u = height.Interpolate(Vec3(ua, ub, uc));   // u at the point
#include <cstdint>

#include "geometry/matrix33.h"
#include "geometry/plane.h"
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "geometry/vec4.h"
#include "render/render_api.h"

namespace xRender {

class RENDER_API eTriangleInterpolator {
public:
    eTriangleInterpolator(const Vec3& a, const Vec3& b, const Vec3& c);

    // The point on the triangle's plane straight above or below p.
    void SetPoint(const Vec2& p);
    // The value at the point from the values at the corners a, b and c: the
    // plane dropping the normal's largest axis carries the interpolation.
    // Meaningless unless invertible.
    float Interpolate(const Vec3& values) const;

    // The corners' coordinates as columns, the dominant axis's row all 1,
    // inverted.
    Matrix33 matrix;
    // The unit normal ((0, 0, 1) for corners on one line) and offset.
    xGeometry::ePlaneGeneric<Vec3> plane;
    // x, y, z and 1; at first the corner a.
    Vec4 point;
    // 0, 1 or 2: the normal's largest axis; ties prefer z, then y.
    int32_t axis = -1;
    bool invertible = false;
};

}  // namespace xRender
