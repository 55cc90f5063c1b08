#pragma once
// The rotation quaternion: w (the scalar part), x, y, z; the layout of a
// Vec4. The rotation it stands for is that of Matrix33::SetQuaternion.
//
//     Quaternion q(angle, Vec3::K, 1);      // +angle about Z
//     Quaternion half;
//     half.Slerp(Quaternion::ID, q, 0.5f);
//     Vec3 v = Vec3::I;
//     q.Xform(v);
#include "geometry/geometry_api.h"
#include "geometry/vec3.h"

struct Matrix33;

struct GEOMETRY_API Quaternion {
    float w, x, y, z;

    static const Quaternion ID;

    // Leaves the components unset.
    Quaternion() = default;
    constexpr Quaternion(float w, float x, float y, float z) : w(w), x(x), y(y), z(z) {}
    Quaternion(float angle, const Vec3& axis, int normalize) { Set(angle, axis, normalize); }
    Quaternion(const Vec3& from, const Vec3& to) { Set(from, to); }
    explicit Quaternion(const Matrix33& m) { Set(m); }

    Quaternion& Set(float w, float x, float y, float z);
    // +angle about axis; with normalize ≠ 0 the axis is made unit first
    // ((0, 0, 1) when its squared length is 1e-10 or less).
    Quaternion& Set(float angle, const Vec3& axis, int normalize);
    // The rotation that carries the unit vector from onto to.
    Quaternion& Set(const Vec3& from, const Vec3& to);
    // The rotation of the matrix (the scalar part may come out negated).
    Quaternion& Set(const Matrix33& m);

    // this = a·b (Hamilton product).
    Quaternion& Mult(const Quaternion& a, const Quaternion& b);
    // this = q·this.
    Quaternion& Premult(const Quaternion& q);
    // this = this·q.
    Quaternion& Postmult(const Quaternion& q);
    Quaternion& operator%=(const Quaternion& q);
    Quaternion operator%(const Quaternion& q) const;

    Quaternion& operator+=(const Quaternion& q);
    Quaternion& operator-=(const Quaternion& q);
    Quaternion operator+(const Quaternion& q) const;
    Quaternion operator-(const Quaternion& q) const;
    Quaternion& Scale(float k);
    Quaternion& operator*=(float k);
    Quaternion operator*(float k) const;
    // Multiplies by 1/k; a divisor of magnitude 1e-10 or less leaves the
    // quaternion unchanged.
    Quaternion& operator/=(float k);
    Quaternion operator/(float k) const;
    float Dot(const Quaternion& q) const;

    // Divides by the length; a squared length of 1e-10 or less gives ID.
    Quaternion& Normalize();
    Quaternion& Normalize(const Quaternion& q);
    // Negates w: the inverse rotation (minus the conjugate).
    Quaternion& Invert();
    Quaternion& Invert(const Quaternion& q);

    // (x, y, z) made unit; Vec3::K when its squared length is 1e-10 or less.
    Vec3 Axis() const;
    // 2·acos(w), w clamped to [−1, 1].
    float Angle() const;

    // v turned by the rotation.
    void Xform(const Vec3& v, Vec3& out) const;
    void Xform(Vec3& v) const;
    // v turned by the inverse rotation.
    void InvXform(const Vec3& v, Vec3& out) const;
    void InvXform(Vec3& v) const;

    // this = ½·q·(0, omega): the rate of change under angular velocity omega.
    Quaternion& Deriv(const Quaternion& q, const Vec3& omega);
    // Spherical interpolation from a (t = 0) to b (t = 1) along the shorter
    // arc; linear and then normalised when the two are close.
    Quaternion& Slerp(Quaternion a, Quaternion b, float t);

    // Every |component difference| ≤ 1e-5.
    bool operator==(const Quaternion& q) const;
    bool operator!=(const Quaternion& q) const;
};
static_assert(sizeof(Quaternion) == 16);
