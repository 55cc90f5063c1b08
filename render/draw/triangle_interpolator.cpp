// The triangle interpolator.
#include "render/draw/triangle_interpolator.h"

#include <algorithm>
#include <cmath>

#include "geometry/primitives.h"

namespace xRender {

namespace {

// Below this squared length the corners make no plane.
constexpr float kDegenerate = 1e-10f;

}  // namespace

eTriangleInterpolator::eTriangleInterpolator(const Vec3& a, const Vec3& b, const Vec3& c)
{
    Vec3 n;
    n.SetCross(b - a, c - a);
    const float length2 = n.Norm2();
    if (length2 > kDegenerate)
        n *= 1.0f / std::sqrt(length2);
    else
        n = Vec3::K;
    plane.normal = n;
    plane.offset = -(n.x * a.x + n.y * a.y + n.z * a.z);
    const float rows[9] = {a.x, b.x, c.x, a.y, b.y, c.y, a.z, b.z, c.z};
    std::copy(rows, rows + 9, matrix.e);
    point[0] = a.x;
    point[1] = a.y;
    point[2] = a.z;
    point[3] = 1;
    // Ties prefer z, then y.
    const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    if (az >= ax && az >= ay)
        axis = 2;
    else if (ay >= ax && ay >= az)
        axis = 1;
    else
        axis = 0;
    std::fill(matrix.e + 3 * axis, matrix.e + 3 * axis + 3, 1.0f);
    invertible = matrix.Invert();
}

void eTriangleInterpolator::SetPoint(const Vec2& p)
{
    point[0] = p.x;
    point[1] = p.y;
    point[2] = xGeometry::Distance(plane, xGeometry::eLine3{Vec3(p.x, p.y, 0), Vec3::K});
    point[3] = 1;
}

float eTriangleInterpolator::Interpolate(const Vec3& values) const
{
    const float v[3] = {values.x, values.y, values.z};
    float g[3];
    for (int j = 0; j < 3; ++j)
        g[j] = v[0] * matrix.e[j] + v[1] * matrix.e[3 + j] + v[2] * matrix.e[6 + j];
    const float constant = g[axis];
    g[axis] = 0;
    return constant * point[3] + g[0] * point[0] + g[1] * point[1] + g[2] * point[2];
}

}  // namespace xRender
