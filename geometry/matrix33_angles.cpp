// Euler angles of the 3×3 matrix: Rz·Ry·Rz and a uniform scale.
#include <cmath>

#include "geometry/internal/guard.h"
#include "geometry/matrix33.h"
#include "geometry/synced_math.h"

using namespace xGeometry::xInternal;

namespace {

constexpr float DEGREE = 0.017453292f;
constexpr float RADIAN = 57.29578f;
constexpr float PI = 3.14159265f;
constexpr float DECOMPOSE_EPSILON = 1e-5f;

}  // namespace

Matrix33::Angles& Matrix33::Angles::Radians()
{
    for (float& angle : g)
        angle *= DEGREE;
    return *this;
}

Matrix33::Angles& Matrix33::Angles::Degrees()
{
    for (float& angle : g)
        angle *= RADIAN;
    return *this;
}

Matrix33& Matrix33::Compose(const Angles& angles)
{
    SetRotateZ(angles.g[0]).RotateY(angles.g[1]).RotateZ(angles.g[2]);
    return Scale(angles.scale);
}

// Peels the turns off from the right. Row Z of Rz(g0)·Ry(g1)·Rz(g2) is (sin g1 · cos g2, sin g1 ·
// sin g2, cos g1), so g2 is read first; undoing it leaves sin g1 and cos g1 in that row, and
// undoing g1 leaves Rz(g0). A Y angle of −0.5 therefore comes back as 0.5, with each Z angle half
// a turn off.
bool Matrix33::Decompose(Angles& angles) const
{
    Matrix33 n;
    float length[3];
    for (int i = 0; i < 3; ++i) {
        Vec3 row = Row(i);
        if (row.Norm2() > SQUARED_LENGTH_EPSILON) {
            length[i] = row.Unify(1);
        } else {
            length[i] = 0;
            row = Vec3::K;
        }
        n.Row(i) = row;
    }
    angles.scale = length[0];
    float* g = angles.g;
    g[2] = xMath::Atan2(n.e[7], n.e[6]);
    n.RotateZ(-g[2]);
    g[1] = xMath::Atan2(n.e[6], n.e[8]);
    n.RotateY(-g[1]);
    g[0] = xMath::Atan2(n.e[1], n.e[0]);
    if (std::fabs(g[1]) < DECOMPOSE_EPSILON) {
        // Without a turn about Y the two Z turns are one.
        g[0] += g[2];
        // Both angles lie within ±π, so one correction is enough: 3 + 1 = 4 becomes −2.283.
        if (g[0] > PI)
            g[0] -= 2 * PI;
        else if (g[0] < -PI)
            g[0] += 2 * PI;
        g[2] = 0;
    }
    // Compares lengths only; true does not mean that the rows are perpendicular.
    return std::fabs(length[1] - length[0]) <= DECOMPOSE_EPSILON && std::fabs(length[2] - length[0]) <= DECOMPOSE_EPSILON;
}
