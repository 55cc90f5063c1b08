// The 3D vector's constants, its division, its angles and its transforms by
// the rotation and the 4×4 matrix.
#include <cmath>

#include "geometry/internal/guard.h"
#include "geometry/matrix33.h"
#include "geometry/matrix34.h"
#include "geometry/matrix44.h"
#include "geometry/synced_math.h"
#include "geometry/vec3.h"

using namespace xGeometry::xInternal;

const Vec3 Vec3::ZERO(0, 0, 0);
const Vec3 Vec3::ID(1, 1, 1);
const Vec3 Vec3::I(1, 0, 0);
const Vec3 Vec3::J(0, 1, 0);
const Vec3 Vec3::K(0, 0, 1);
const Vec3 Vec3::_I(-1, 0, 0);
const Vec3 Vec3::_J(0, -1, 0);
const Vec3 Vec3::_K(0, 0, -1);
const float Vec3::UNIFY_EPSILON = SQUARED_LENGTH_EPSILON;

Vec3& Vec3::operator/=(float k)
{
    if (!UsableDivisor(k))
        return *this;
    return Scale(1 / k);
}

Vec3 Vec3::operator/(float k) const
{
    Vec3 result(*this);
    return result /= k;
}

float Vec3::Psi() const { return xMath::Atan2(y, x); }

float Vec3::Theta() const
{
    const float sq = Norm2();
    if (!(sq > SQUARED_LENGTH_EPSILON))
        return 0;
    // Rounding can carry z / length just past ±1.
    return xMath::Acos(Clamp(z / std::sqrt(sq), -1, 1));
}

Vec3& Vec3::SetSpherical(float psi, float theta, float r)
{
    const float s = r * xMath::Sin(theta);
    return Set(s * xMath::Cos(psi), s * xMath::Sin(psi), r * xMath::Cos(theta));
}

Vec3& Vec3::SetSpherical(float psi, float theta, float r, const Vec3& origin)
{
    SetSpherical(psi, theta, r);
    return *this += origin;
}

Vec3& Vec3::SetXform(const Matrix33& m, const Vec3& v)
{
    const float* e = m.e;
    return Set(v.x * e[0] + v.y * e[3] + v.z * e[6], v.x * e[1] + v.y * e[4] + v.z * e[7],
               v.x * e[2] + v.y * e[5] + v.z * e[8]);
}

Vec3& Vec3::Xform(const Matrix33& m) { return SetXform(m, *this); }

Vec3& Vec3::SetXform(const Matrix44& m, const Vec3& v)
{
    const float* e = m.e;
    float w = v.x * e[3] + v.y * e[7] + v.z * e[11] + e[15];
    if (std::fabs(w) < PARALLEL_EPSILON)
        w = w > 0 ? PARALLEL_EPSILON : -PARALLEL_EPSILON;
    return Set((v.x * e[0] + v.y * e[4] + v.z * e[8] + e[12]) / w, (v.x * e[1] + v.y * e[5] + v.z * e[9] + e[13]) / w,
               (v.x * e[2] + v.y * e[6] + v.z * e[10] + e[14]) / w);
}

Vec3& Vec3::Xform(const Matrix44& m) { return SetXform(m, *this); }

Vec3& Vec3::SetUnxform(const Matrix33& m, const Vec3& v)
{
    const float* e = m.e;
    return Set(v.x * e[0] + v.y * e[1] + v.z * e[2], v.x * e[3] + v.y * e[4] + v.z * e[5],
               v.x * e[6] + v.y * e[7] + v.z * e[8]);
}

Vec3& Vec3::SetUnxform(const Matrix34& m, const Vec3& v)
{
    const Vec3 d(v.x - m.e[9], v.y - m.e[10], v.z - m.e[11]);
    return SetUnxform(m.Rotation(), d);
}
