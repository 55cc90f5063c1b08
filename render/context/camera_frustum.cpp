// The camera's frustum, built from what the camera knows. The frustum's
// own construction goes through the eight corners of the clip cube taken
// back to the world; a camera built by look-at already holds the eye, its
// axes and its depth range, and reads the six planes straight off the
// world-to-screen matrix, at a fraction of the cost of every rebuild.
#include <cmath>

#include "render/context/camera.h"

namespace xRender {

namespace {

// The plane a·x + b·y + c·z + d <= 0 made unit; (0, 0, 1) through the
// origin when it has no direction.
xGeometry::ePlaneGeneric<Vec3> Unit(float a, float b, float c, float d)
{
    const float squared = a * a + b * b + c * c;
    if (squared <= Vec3::UNIFY_EPSILON)
        return {Vec3::K, 0};
    const float k = 1 / std::sqrt(squared);
    return {Vec3(a * k, b * k, c * k), d * k};
}

}  // namespace

void eCamera::BuildFrustum()
{
    // A depth bias moves the clip planes off the near and far distances;
    // a mirrored or given view has no basis of its own.
    if (!basisView_ || depthBias_ != 0 || !(nearZ_ > 0)) {
        frustum_ = xGeometry::eFrustum(&xformMatrix_, &unxformMatrix_);
        return;
    }
    using xGeometry::eFrustum;
    const float* m = xformMatrix_.e;
    // Column j of the matrix gives clip coordinate j of a row-vector point:
    // inside where -w <= x, y <= w.
    auto column = [m](int j, float sign, int k, float signK) {
        return Unit(sign * m[j] + signK * m[k], sign * m[4 + j] + signK * m[4 + k], sign * m[8 + j] + signK * m[8 + k],
                    sign * m[12 + j] + signK * m[12 + k]);
    };
    eFrustum& f = frustum_;
    // Near and far from the depth range itself: the far plane's column
    // difference would cancel nearly to nothing.
    const Vec3& d = parameters_.Direction;
    const float along = d.x * parameters_.Origin.x + d.y * parameters_.Origin.y + d.z * parameters_.Origin.z;
    f.planes[eFrustum::eNear] = {-d, along + nearZ_};
    f.planes[eFrustum::eFar] = {d, -(along + farZ_)};
    f.planes[eFrustum::eLeft] = column(0, -1, 3, -1);
    f.planes[eFrustum::eRight] = column(0, 1, 3, -1);
    f.planes[eFrustum::eTop] = column(1, 1, 3, -1);
    f.planes[eFrustum::eBottom] = column(1, -1, 3, -1);
    f.first = &xformMatrix_;
    f.clipToWorld = &unxformMatrix_;
    f.eye = parameters_.Origin;
    f.direction = parameters_.Direction;
    f.right = parameters_.Right;
    f.up = parameters_.Up;
    f.rb = nearZ_ / projMatrix_.e[0];
    f.ub = nearZ_ / projMatrix_.e[5];
    f.dmin = nearZ_;
    f.dmax = farZ_;
    f.ratio = farZ_ / nearZ_;
    f.mTwoRF = -2 * f.rb * f.dmax;
    f.mTwoUF = -2 * f.ub * f.dmax;
}

}  // namespace xRender
