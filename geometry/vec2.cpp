// The 2D vector's arithmetic.
#include <cmath>
#include <utility>

#include "geometry/internal/guard.h"
#include "geometry/vec2.h"

using xGeometry::xInternal::UsableDivisor;

const Vec2 Vec2::ZERO(0, 0);
const Vec2 Vec2::ID(1, 1);
const Vec2 Vec2::I(1, 0);
const Vec2 Vec2::J(0, 1);
const Vec2 Vec2::_I(-1, 0);
const Vec2 Vec2::_J(0, -1);
const float Vec2::UNIFY_EPSILON = 1e-5f;

Vec2& Vec2::Set(float nx, float ny)
{
    x = nx;
    y = ny;
    return *this;
}

Vec2& Vec2::Set(const Vec2& v) { return Set(v.x, v.y); }
Vec2& Vec2::SetV(const float* p) { return Set(p[0], p[1]); }

Vec2& Vec2::Swap(Vec2& other)
{
    std::swap(x, other.x);
    std::swap(y, other.y);
    return *this;
}

Vec2& Vec2::SetAdd(const Vec2& a, const Vec2& b) { return Set(a.x + b.x, a.y + b.y); }
Vec2& Vec2::SetSub(const Vec2& a, const Vec2& b) { return Set(a.x - b.x, a.y - b.y); }
Vec2& Vec2::operator+=(const Vec2& v) { return SetAdd(*this, v); }
Vec2& Vec2::operator-=(const Vec2& v) { return SetSub(*this, v); }
Vec2 Vec2::operator+(const Vec2& v) const { return Vec2(x + v.x, y + v.y); }
Vec2 Vec2::operator-(const Vec2& v) const { return Vec2(x - v.x, y - v.y); }
Vec2 Vec2::operator-() const { return Vec2(-x, -y); }
Vec2& Vec2::Negate() { return Set(-x, -y); }
Vec2& Vec2::SetNegate(const Vec2& v) { return Set(-v.x, -v.y); }
Vec2& Vec2::Scale(float k) { return Set(x * k, y * k); }
Vec2& Vec2::operator*=(float k) { return Scale(k); }
Vec2& Vec2::SetScale(const Vec2& v, float k) { return Set(v.x * k, v.y * k); }

Vec2& Vec2::operator/=(float k)
{
    if (!UsableDivisor(k))
        return *this;
    return Scale(1 / k);
}

Vec2 Vec2::operator/(float k) const
{
    Vec2 result(*this);
    return result /= k;
}

Vec2& Vec2::DisplaceU(const Vec2& u, float a) { return Set(x + u.x * a, y + u.y * a); }

Vec2& Vec2::DisplaceUV(const Vec2& u, float a, const Vec2& v, float b)
{
    return Set(x + u.x * a + v.x * b, y + u.y * a + v.y * b);
}

Vec2& Vec2::DisplaceTU(const Vec2& t, const Vec2& u, float a) { return Set(x + t.x + u.x * a, y + t.y + u.y * a); }

Vec2& Vec2::DisplaceTUV(const Vec2& t, const Vec2& u, float a, const Vec2& v, float b)
{
    return Set(x + t.x + u.x * a + v.x * b, y + t.y + u.y * a + v.y * b);
}

Vec2& Vec2::SetDisplaceTU(const Vec2& t, const Vec2& u, float a) { return Set(t.x + u.x * a, t.y + u.y * a); }

Vec2& Vec2::SetDisplaceTUV(const Vec2& t, const Vec2& u, float a, const Vec2& v, float b)
{
    return Set(t.x + u.x * a + v.x * b, t.y + u.y * a + v.y * b);
}

Vec2 Vec2::Left() const { return Vec2(-y, x); }
Vec2 Vec2::Right() const { return Vec2(y, -x); }

float Vec2::Norm2() const { return x * x + y * y; }
float Vec2::Norm() const { return std::sqrt(Norm2()); }

float Vec2::SetUnify(const Vec2& v, float len)
{
    const float sq = v.x * v.x + v.y * v.y;
    if (sq > UNIFY_EPSILON) {
        const float n = std::sqrt(sq);
        const float k = len / n;
        Set(v.x * k, v.y * k);
        return n;
    }
    // The fall-back direction is not scaled by len.
    Set(I);
    return 0;
}

float Vec2::Unify(float len) { return SetUnify(*this, len); }

Vec2& Vec2::Constrain(float max)
{
    if (max * max < Norm2())
        Scale(max / Norm());
    return *this;
}

float Vec2::Psi() const { return std::atan2(y, x); }

Vec2& Vec2::SetSpherical(float angle, float r) { return Set(r * std::cos(angle), r * std::sin(angle)); }

Vec2& Vec2::SetSpherical(float angle, float r, const Vec2& origin)
{
    return Set(origin.x + r * std::cos(angle), origin.y + r * std::sin(angle));
}

bool Vec2::operator==(const Vec2& v) const { return x == v.x && y == v.y; }
bool Vec2::operator!=(const Vec2& v) const { return !(*this == v); }
bool Vec2::IsZero(float eps) const { return std::fabs(x) <= eps && std::fabs(y) <= eps; }

bool Vec2::IsEqual(const Vec2& v, float eps) const
{
    return std::fabs(x - v.x) <= eps && std::fabs(y - v.y) <= eps;
}
