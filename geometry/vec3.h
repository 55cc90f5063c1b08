#pragma once
// The engine's 3D vector: three floats x, y, z, copied by value; its first
// two floats are a Vec2 in place. Points are row vectors: a point p is
// transformed by a matrix M as p·M. The arithmetic is header code below the
// declaration (the placement transform below Matrix34's), compiled in place
// by every caller; division, the angles and the other transforms are shared
// out of line.
//
//     Vec3 p(1, 2, 3);
//     p.Xform(placement);                 // p·placement
//     Vec3 n;
//     n.SetCross(Vec3::I, Vec3::J);       // (0, 0, 1)
#include <cmath>
#include <utility>

#include "geometry/geometry_api.h"
#include "geometry/vec2.h"
#include "geometry/zero_value.h"

struct Matrix33;
struct Matrix34;
struct Matrix44;

struct GEOMETRY_API GEOMETRY_VIEW Vec3 {
    float x, y, z;

    static const Vec3 ZERO, ID, I, J, K, _I, _J, _K;
    // Squared lengths at or below this count as zero for Unify.
    static const float UNIFY_EPSILON;

    // Leaves the components unset.
    Vec3() = default;
    constexpr explicit Vec3(eZeroValue) : x(0), y(0), z(0) {}
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    // (v.x, v.y, 0).
    constexpr Vec3(const Vec2& v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3(const Vec2& v, float z) : x(v.x), y(v.y), z(z) {}

    Vec3& Set(float x, float y, float z);
    Vec3& Set(const Vec2& v, float z);
    Vec3& Set(const Vec3& v);
    // Takes p[0], p[1] and p[2].
    Vec3& SetV(const float* p);
    Vec3& Swap(Vec3& other);
    float* V() { return &x; }
    const float* V() const { return &x; }
    // The first two components, in place.
    Vec2& V2() { return *reinterpret_cast<Vec2*>(this); }
    const Vec2& V2() const { return *reinterpret_cast<const Vec2*>(this); }
    operator Vec2&() { return V2(); }
    operator const Vec2&() const { return V2(); }

    Vec3& SetAdd(const Vec3& a, const Vec3& b);
    Vec3& SetSub(const Vec3& a, const Vec3& b);
    Vec3& operator+=(const Vec3& v);
    Vec3& operator-=(const Vec3& v);
    Vec3 operator+(const Vec3& v) const;
    Vec3 operator-(const Vec3& v) const;
    Vec3 operator-() const;
    Vec3 operator+() const;
    Vec3& Negate();
    Vec3& SetNegate(const Vec3& v);
    Vec3& Scale(float k);
    Vec3& operator*=(float k);
    Vec3& SetScale(const Vec3& v, float k);
    // Multiplies by 1/k; a divisor of magnitude 1e-10 or less leaves the
    // vector unchanged.
    Vec3& operator/=(float k);
    Vec3 operator/(float k) const;

    // this += u·a
    Vec3& DisplaceU(const Vec3& u, float a);
    // this += u·a + v·b
    Vec3& DisplaceUV(const Vec3& u, float a, const Vec3& v, float b);
    // this = t + u·a
    Vec3& SetDisplaceTU(const Vec3& t, const Vec3& u, float a);
    // this = t + u·a + v·b
    Vec3& SetDisplaceTUV(const Vec3& t, const Vec3& u, float a, const Vec3& v, float b);
    // this = u·a + v·b + w·c
    Vec3& SetDisplaceUVW(const Vec3& u, float a, const Vec3& v, float b, const Vec3& w, float c);
    // this = a × b
    Vec3& SetCross(const Vec3& a, const Vec3& b);

    float Norm2() const;
    float Norm() const;
    // Scales to length len and returns the length before; a squared length
    // of 1e-10 or less returns 0 and leaves (0, 0, len).
    float Unify(float len = 1);
    float SetUnify(const Vec3& v, float len = 1);
    // Scaled down to length max when it is longer.
    Vec3& Constrain(float max);
    // Becomes (0, 0, 0) and answers true when shorter than eps.
    bool ClipToZero(float eps);
    // atan2(y, x).
    float Psi() const;
    // The angle from +Z, acos(z / length); 0 for a vector of squared length
    // 1e-10 or less (which counts as +Z).
    float Theta() const;
    // (r·sin theta·cos psi, r·sin theta·sin psi, r·cos theta), plus origin in
    // the second form.
    Vec3& SetSpherical(float psi, float theta, float r);
    Vec3& SetSpherical(float psi, float theta, float r, const Vec3& origin);

    // Exact comparison of every component.
    bool operator==(const Vec3& v) const;
    bool operator!=(const Vec3& v) const;
    // Every |component| ≤ eps.
    bool IsZero(float eps) const;
    // Every |component − v.component| ≤ eps.
    bool IsEqual(const Vec3& v, float eps) const;

    // this·m (rotation and scale only).
    Vec3& Xform(const Matrix33& m);
    Vec3& SetXform(const Matrix33& m, const Vec3& v);
    // this·m with the position added (defined in geometry/matrix34.h).
    inline Vec3& Xform(const Matrix34& m);
    inline Vec3& SetXform(const Matrix34& m, const Vec3& v);
    // Projective: divided by w, where |w| < 1e-5 becomes ±1e-5 (w = 0
    // gives −1e-5).
    Vec3& Xform(const Matrix44& m);
    Vec3& SetXform(const Matrix44& m, const Vec3& v);
    // v times the transpose of m: the inverse of a pure rotation.
    Vec3& SetUnxform(const Matrix33& m, const Vec3& v);
    // (v − position) times the transpose of the rotation: the inverse of a
    // rigid transform (no scaling is undone).
    Vec3& SetUnxform(const Matrix34& m, const Vec3& v);
};
static_assert(sizeof(Vec3) == 12);

// The type of the matrix rows that ExtX() and its siblings return: the same
// three floats.
using Vec3w = Vec3;

inline Vec3& Vec3::Set(float nx, float ny, float nz)
{
    x = nx;
    y = ny;
    z = nz;
    return *this;
}

inline Vec3& Vec3::Set(const Vec2& v, float nz) { return Set(v.x, v.y, nz); }
inline Vec3& Vec3::Set(const Vec3& v) { return Set(v.x, v.y, v.z); }
inline Vec3& Vec3::SetV(const float* p) { return Set(p[0], p[1], p[2]); }

inline Vec3& Vec3::Swap(Vec3& other)
{
    std::swap(*this, other);
    return *this;
}

inline Vec3& Vec3::SetAdd(const Vec3& a, const Vec3& b) { return Set(a.x + b.x, a.y + b.y, a.z + b.z); }
inline Vec3& Vec3::SetSub(const Vec3& a, const Vec3& b) { return Set(a.x - b.x, a.y - b.y, a.z - b.z); }
inline Vec3& Vec3::operator+=(const Vec3& v) { return SetAdd(*this, v); }
inline Vec3& Vec3::operator-=(const Vec3& v) { return SetSub(*this, v); }
inline Vec3 Vec3::operator+(const Vec3& v) const { return Vec3(x + v.x, y + v.y, z + v.z); }
inline Vec3 Vec3::operator-(const Vec3& v) const { return Vec3(x - v.x, y - v.y, z - v.z); }
inline Vec3 Vec3::operator-() const { return Vec3(-x, -y, -z); }
inline Vec3 Vec3::operator+() const { return *this; }
inline Vec3& Vec3::Negate() { return Set(-x, -y, -z); }
inline Vec3& Vec3::SetNegate(const Vec3& v) { return Set(-v.x, -v.y, -v.z); }
inline Vec3& Vec3::Scale(float k) { return Set(x * k, y * k, z * k); }
inline Vec3& Vec3::operator*=(float k) { return Scale(k); }
inline Vec3& Vec3::SetScale(const Vec3& v, float k) { return Set(v.x * k, v.y * k, v.z * k); }

inline Vec3& Vec3::DisplaceU(const Vec3& u, float a) { return Set(x + u.x * a, y + u.y * a, z + u.z * a); }

inline Vec3& Vec3::DisplaceUV(const Vec3& u, float a, const Vec3& v, float b)
{
    return Set(x + u.x * a + v.x * b, y + u.y * a + v.y * b, z + u.z * a + v.z * b);
}

inline Vec3& Vec3::SetDisplaceTU(const Vec3& t, const Vec3& u, float a)
{
    return Set(t.x + u.x * a, t.y + u.y * a, t.z + u.z * a);
}

inline Vec3& Vec3::SetDisplaceTUV(const Vec3& t, const Vec3& u, float a, const Vec3& v, float b)
{
    return Set(t.x + u.x * a + v.x * b, t.y + u.y * a + v.y * b, t.z + u.z * a + v.z * b);
}

inline Vec3& Vec3::SetDisplaceUVW(const Vec3& u, float a, const Vec3& v, float b, const Vec3& w, float c)
{
    return Set(u.x * a + v.x * b + w.x * c, u.y * a + v.y * b + w.y * c, u.z * a + v.z * b + w.z * c);
}

inline Vec3& Vec3::SetCross(const Vec3& a, const Vec3& b)
{
    return Set(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

inline float Vec3::Norm2() const { return x * x + y * y + z * z; }
inline float Vec3::Norm() const { return std::sqrt(Norm2()); }

inline float Vec3::SetUnify(const Vec3& v, float len)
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

inline float Vec3::Unify(float len) { return SetUnify(*this, len); }

inline Vec3& Vec3::Constrain(float max)
{
    if (max * max < Norm2())
        Scale(max / Norm());
    return *this;
}

inline bool Vec3::ClipToZero(float eps)
{
    if (!(eps * eps > Norm2()))
        return false;
    Set(0, 0, 0);
    return true;
}

inline bool Vec3::operator==(const Vec3& v) const { return x == v.x && y == v.y && z == v.z; }
inline bool Vec3::operator!=(const Vec3& v) const { return !(*this == v); }

inline bool Vec3::IsZero(float eps) const
{
    return std::fabs(x) <= eps && std::fabs(y) <= eps && std::fabs(z) <= eps;
}

inline bool Vec3::IsEqual(const Vec3& v, float eps) const
{
    return std::fabs(x - v.x) <= eps && std::fabs(y - v.y) <= eps && std::fabs(z - v.z) <= eps;
}
