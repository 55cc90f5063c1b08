// Linear interpolation over a triangle.
#include "render/draw/triangle_interpolator.h"

#include <cmath>

#include "geometry/primitives.h"

namespace xRender {

eTriangleInterpolator::eTriangleInterpolator(const Vec3& a, const Vec3& b, const Vec3& c) : point(a, 1)
{
    Vec3 normal;
    normal.SetCross(b - a, c - a);
    const float length2 = normal.Norm2();
    // Corners on one line give a cross product near zero, and scaling by its inverse length would
    // blow up.
    if (length2 > 1e-10f)
        normal.Scale(1 / std::sqrt(length2));
    else
        normal = Vec3::K;
    plane = {normal, -(normal.x * a.x + normal.y * a.y + normal.z * a.z)};
    const float nx = std::fabs(normal.x), ny = std::fabs(normal.y), nz = std::fabs(normal.z);
    // Dropping the largest axis leaves the projection in which the triangle has its greatest area,
    // which keeps the matrix furthest from singular. A normal of (0, 0.6, 0.8) gives axis 2.
    axis = nz >= nx && nz >= ny ? 2 : ny >= nx && ny >= nz ? 1 : 0;
    float* e = matrix.e;
    const Vec3* corners[3] = {&a, &b, &c};
    for (int k = 0; k < 3; ++k) {
        e[k] = corners[k]->x;
        e[3 + k] = corners[k]->y;
        e[6 + k] = corners[k]->z;
    }
    for (int k = 0; k < 3; ++k)
        e[3 * axis + k] = 1;
    invertible = matrix.Invert();
}

void eTriangleInterpolator::SetPoint(const Vec2& p)
{
    const xGeometry::eLine3 vertical{Vec3(p.x, p.y, 0), Vec3::K};
    point = Vec4(p.x, p.y, xGeometry::Distance(plane, vertical), 1);
}

float eTriangleInterpolator::Interpolate(const Vec3& values) const
{
    const Vec3 x = matrix.Xform(values);
    float g[3] = {x.x, x.y, x.z};
    // The dropped axis's slot holds the constant term, because its row was all 1. For axis 2 the
    // result is g[0] * x + g[1] * y + constant; zeroing the slot keeps z out of the sum.
    const float constant = g[axis];
    g[axis] = 0;
    return constant * point.w + g[0] * point.x + g[1] * point.y + g[2] * point.z;
}

}  // namespace xRender
