// The 3D vector's arithmetic and its transforms by the three matrix types.
#include <cmath>
#include <utility>

#include "geometry/internal/guard.h"
#include "geometry/matrix33.h"
#include "geometry/matrix34.h"
#include "geometry/matrix44.h"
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

Vec3& Vec3::Set(float nx, float ny, float nz)
{
    x = nx;
    y = ny;
    z = nz;
    return *this;
}

Vec3& Vec3::Set(const Vec2& v, float nz) { return Set(v.x, v.y, nz); }
Vec3& Vec3::Set(const Vec3& v) { return Set(v.x, v.y, v.z); }
Vec3& Vec3::SetV(const float* p) { return Set(p[0], p[1], p[2]); }

Vec3& Vec3::Swap(Vec3& other)
{
    std::swap(*this, other);
    return *this;
}

Vec3& Vec3::SetAdd(const Vec3& a, const Vec3& b) { return Set(a.x + b.x, a.y + b.y, a.z + b.z); }
Vec3& Vec3::SetSub(const Vec3& a, const Vec3& b) { return Set(a.x - b.x, a.y - b.y, a.z - b.z); }
Vec3& Vec3::operator+=(const Vec3& v) { return SetAdd(*this, v); }
Vec3& Vec3::operator-=(const Vec3& v) { return SetSub(*this, v); }
Vec3 Vec3::operator+(const Vec3& v) const { return Vec3(x + v.x, y + v.y, z + v.z); }
Vec3 Vec3::operator-(const Vec3& v) const { return Vec3(x - v.x, y - v.y, z - v.z); }
Vec3 Vec3::operator-() const { return Vec3(-x, -y, -z); }
Vec3 Vec3::operator+() const { return *this; }
Vec3& Vec3::Negate() { return Set(-x, -y, -z); }
Vec3& Vec3::SetNegate(const Vec3& v) { return Set(-v.x, -v.y, -v.z); }
Vec3& Vec3::Scale(float k) { return Set(x * k, y * k, z * k); }
Vec3& Vec3::operator*=(float k) { return Scale(k); }
Vec3& Vec3::SetScale(const Vec3& v, float k) { return Set(v.x * k, v.y * k, v.z * k); }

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

Vec3& Vec3::DisplaceU(const Vec3& u, float a) { return Set(x + u.x * a, y + u.y * a, z + u.z * a); }

Vec3& Vec3::DisplaceUV(const Vec3& u, float a, const Vec3& v, float b)
{
    return Set(x + u.x * a + v.x * b, y + u.y * a + v.y * b, z + u.z * a + v.z * b);
}

Vec3& Vec3::SetDisplaceTU(const Vec3& t, const Vec3& u, float a)
{
    return Set(t.x + u.x * a, t.y + u.y * a, t.z + u.z * a);
}

Vec3& Vec3::SetDisplaceTUV(const Vec3& t, const Vec3& u, float a, const Vec3& v, float b)
{
    return Set(t.x + u.x * a + v.x * b, t.y + u.y * a + v.y * b, t.z + u.z * a + v.z * b);
}

Vec3& Vec3::SetDisplaceUVW(const Vec3& u, float a, const Vec3& v, float b, const Vec3& w, float c)
{
    return Set(u.x * a + v.x * b + w.x * c, u.y * a + v.y * b + w.y * c, u.z * a + v.z * b + w.z * c);
}

Vec3& Vec3::SetCross(const Vec3& a, const Vec3& b)
{
    return Set(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

float Vec3::Norm2() const { return x * x + y * y + z * z; }
float Vec3::Norm() const { return std::sqrt(Norm2()); }

float Vec3::SetUnify(const Vec3& v, float len)
{
    const float sq = v.x * v.x + v.y * v.y + v.z * v.z;
    if (sq > UNIFY_EPSILON) {
        const float n = std::sqrt(sq);
        const float k = len / n;
        Set(v.x * k, v.y * k, v.z * k);
        return n;
    }
    Set(0, 0, len);
    return 0;
}

float Vec3::Unify(float len) { return SetUnify(*this, len); }

Vec3& Vec3::Constrain(float max)
{
    if (max * max < Norm2())
        Scale(max / Norm());
    return *this;
}

bool Vec3::ClipToZero(float eps)
{
    if (!(eps * eps > Norm2()))
        return false;
    Set(0, 0, 0);
    return true;
}

float Vec3::Psi() const { return std::atan2(y, x); }

float Vec3::Theta() const
{
    const float sq = Norm2();
    if (!(sq > SQUARED_LENGTH_EPSILON))
        return 0;
    // Rounding can carry z / length just past ±1.
    return std::acos(Clamp(z / std::sqrt(sq), -1, 1));
}

Vec3& Vec3::SetSpherical(float psi, float theta, float r)
{
    const float s = r * std::sin(theta);
    return Set(s * std::cos(psi), s * std::sin(psi), r * std::cos(theta));
}

Vec3& Vec3::SetSpherical(float psi, float theta, float r, const Vec3& origin)
{
    SetSpherical(psi, theta, r);
    return *this += origin;
}

bool Vec3::operator==(const Vec3& v) const { return x == v.x && y == v.y && z == v.z; }
bool Vec3::operator!=(const Vec3& v) const { return !(*this == v); }
bool Vec3::IsZero(float eps) const { return std::fabs(x) <= eps && std::fabs(y) <= eps && std::fabs(z) <= eps; }

bool Vec3::IsEqual(const Vec3& v, float eps) const
{
    return std::fabs(x - v.x) <= eps && std::fabs(y - v.y) <= eps && std::fabs(z - v.z) <= eps;
}

Vec3& Vec3::SetXform(const Matrix33& m, const Vec3& v)
{
    const float* e = m.e;
    return Set(v.x * e[0] + v.y * e[3] + v.z * e[6], v.x * e[1] + v.y * e[4] + v.z * e[7],
               v.x * e[2] + v.y * e[5] + v.z * e[8]);
}

Vec3& Vec3::Xform(const Matrix33& m) { return SetXform(m, *this); }

Vec3& Vec3::SetXform(const Matrix34& m, const Vec3& v)
{
    const float* e = m.e;
    return Set(v.x * e[0] + v.y * e[3] + v.z * e[6] + e[9], v.x * e[1] + v.y * e[4] + v.z * e[7] + e[10],
               v.x * e[2] + v.y * e[5] + v.z * e[8] + e[11]);
}

Vec3& Vec3::Xform(const Matrix34& m) { return SetXform(m, *this); }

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
