#pragma once
// The engine's 2D vector: two floats, x then y, copied by value. The
// arithmetic is header code below the declaration, so that callers in every
// library compile it in place with the same epsilons, fall-backs and operand
// order; division and the angle functions are shared out of line.
//
//     Vec2 d(3, 4);
//     float length = d.Unify(1);   // 5; d is (0.6, 0.8)
//     d.DisplaceU(Vec2::I, 2);     // (2.6, 0.8)
#include <cmath>
#include <utility>

#include "geometry/geometry_api.h"
#include "geometry/zero_value.h"

struct GEOMETRY_API GEOMETRY_VIEW Vec2 {
    float x, y;

    static const Vec2 ZERO, ID, I, J, _I, _J;
    // Squared lengths at or below this count as zero for Unify.
    static const float UNIFY_EPSILON;

    // Leaves the components unset.
    Vec2() = default;
    constexpr explicit Vec2(eZeroValue) : x(0), y(0) {}
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    Vec2& Set(float x, float y);
    Vec2& Set(const Vec2& v);
    // Takes p[0] and p[1].
    Vec2& SetV(const float* p);
    Vec2& Swap(Vec2& other);
    float* V() { return &x; }
    const float* V() const { return &x; }

    Vec2& SetAdd(const Vec2& a, const Vec2& b);
    Vec2& SetSub(const Vec2& a, const Vec2& b);
    Vec2& operator+=(const Vec2& v);
    Vec2& operator-=(const Vec2& v);
    Vec2 operator+(const Vec2& v) const;
    Vec2 operator-(const Vec2& v) const;
    Vec2 operator-() const;
    Vec2& Negate();
    Vec2& SetNegate(const Vec2& v);
    Vec2& Scale(float k);
    Vec2& operator*=(float k);
    Vec2& SetScale(const Vec2& v, float k);
    // Multiplies by 1/k; a divisor of magnitude 1e-10 or less leaves the
    // vector unchanged.
    Vec2& operator/=(float k);
    Vec2 operator/(float k) const;

    // this += u·a
    Vec2& DisplaceU(const Vec2& u, float a);
    // this += u·a + v·b
    Vec2& DisplaceUV(const Vec2& u, float a, const Vec2& v, float b);
    // this += t + u·a
    Vec2& DisplaceTU(const Vec2& t, const Vec2& u, float a);
    // this += t + u·a + v·b
    Vec2& DisplaceTUV(const Vec2& t, const Vec2& u, float a, const Vec2& v, float b);
    // this = t + u·a
    Vec2& SetDisplaceTU(const Vec2& t, const Vec2& u, float a);
    // this = t + u·a + v·b
    Vec2& SetDisplaceTUV(const Vec2& t, const Vec2& u, float a, const Vec2& v, float b);

    // (−y, x) and (y, −x): turned by +90 and −90 degrees.
    Vec2 Left() const;
    Vec2 Right() const;

    float Norm2() const;
    float Norm() const;
    // Scales to length len and returns the length before; a squared length
    // of 1e-5 or less returns 0 and leaves (1, 0), not scaled by len.
    float Unify(float len = 1);
    float SetUnify(const Vec2& v, float len = 1);
    // Scaled down to length max when it is longer.
    Vec2& Constrain(float max);
    // atan2(y, x).
    float Psi() const;
    // (r·cos angle, r·sin angle), plus origin in the second form.
    Vec2& SetSpherical(float angle, float r);
    Vec2& SetSpherical(float angle, float r, const Vec2& origin);

    // Exact comparison of both components.
    bool operator==(const Vec2& v) const;
    bool operator!=(const Vec2& v) const;
    // Every |component| ≤ eps.
    bool IsZero(float eps) const;
    // Every |component − v.component| ≤ eps.
    bool IsEqual(const Vec2& v, float eps) const;
};
static_assert(sizeof(Vec2) == 8);

inline Vec2& Vec2::Set(float nx, float ny)
{
    x = nx;
    y = ny;
    return *this;
}

inline Vec2& Vec2::Set(const Vec2& v) { return Set(v.x, v.y); }
inline Vec2& Vec2::SetV(const float* p) { return Set(p[0], p[1]); }

inline Vec2& Vec2::Swap(Vec2& other)
{
    std::swap(x, other.x);
    std::swap(y, other.y);
    return *this;
}

inline Vec2& Vec2::SetAdd(const Vec2& a, const Vec2& b) { return Set(a.x + b.x, a.y + b.y); }
inline Vec2& Vec2::SetSub(const Vec2& a, const Vec2& b) { return Set(a.x - b.x, a.y - b.y); }
inline Vec2& Vec2::operator+=(const Vec2& v) { return SetAdd(*this, v); }
inline Vec2& Vec2::operator-=(const Vec2& v) { return SetSub(*this, v); }
inline Vec2 Vec2::operator+(const Vec2& v) const { return Vec2(x + v.x, y + v.y); }
inline Vec2 Vec2::operator-(const Vec2& v) const { return Vec2(x - v.x, y - v.y); }
inline Vec2 Vec2::operator-() const { return Vec2(-x, -y); }
inline Vec2& Vec2::Negate() { return Set(-x, -y); }
inline Vec2& Vec2::SetNegate(const Vec2& v) { return Set(-v.x, -v.y); }
inline Vec2& Vec2::Scale(float k) { return Set(x * k, y * k); }
inline Vec2& Vec2::operator*=(float k) { return Scale(k); }
inline Vec2& Vec2::SetScale(const Vec2& v, float k) { return Set(v.x * k, v.y * k); }

inline Vec2& Vec2::DisplaceU(const Vec2& u, float a) { return Set(x + u.x * a, y + u.y * a); }

inline Vec2& Vec2::DisplaceUV(const Vec2& u, float a, const Vec2& v, float b)
{
    return Set(x + u.x * a + v.x * b, y + u.y * a + v.y * b);
}

inline Vec2& Vec2::DisplaceTU(const Vec2& t, const Vec2& u, float a)
{
    return Set(x + t.x + u.x * a, y + t.y + u.y * a);
}

inline Vec2& Vec2::DisplaceTUV(const Vec2& t, const Vec2& u, float a, const Vec2& v, float b)
{
    return Set(x + t.x + u.x * a + v.x * b, y + t.y + u.y * a + v.y * b);
}

inline Vec2& Vec2::SetDisplaceTU(const Vec2& t, const Vec2& u, float a) { return Set(t.x + u.x * a, t.y + u.y * a); }

inline Vec2& Vec2::SetDisplaceTUV(const Vec2& t, const Vec2& u, float a, const Vec2& v, float b)
{
    return Set(t.x + u.x * a + v.x * b, t.y + u.y * a + v.y * b);
}

inline Vec2 Vec2::Left() const { return Vec2(-y, x); }
inline Vec2 Vec2::Right() const { return Vec2(y, -x); }

inline float Vec2::Norm2() const { return x * x + y * y; }
inline float Vec2::Norm() const { return std::sqrt(Norm2()); }

inline float Vec2::SetUnify(const Vec2& v, float len)
{
    const float sq = v.x * v.x + v.y * v.y;
    if (sq > UNIFY_EPSILON) {
        const float n = std::sqrt(sq);
        const float k = len / n;
        Set(v.x * k, v.y * k);
        return n;
    }
    // The fall-back direction is not scaled by len.
    Set(1, 0);
    return 0;
}

inline float Vec2::Unify(float len) { return SetUnify(*this, len); }

inline Vec2& Vec2::Constrain(float max)
{
    if (max * max < Norm2())
        Scale(max / Norm());
    return *this;
}

inline bool Vec2::operator==(const Vec2& v) const { return x == v.x && y == v.y; }
inline bool Vec2::operator!=(const Vec2& v) const { return !(*this == v); }
inline bool Vec2::IsZero(float eps) const { return std::fabs(x) <= eps && std::fabs(y) <= eps; }

inline bool Vec2::IsEqual(const Vec2& v, float eps) const
{
    return std::fabs(x - v.x) <= eps && std::fabs(y - v.y) <= eps;
}
