#pragma once
// The placement matrix: twelve floats, the rotation rows X, Y, Z (its first
// nine floats are a Matrix33) followed by the position row. A point p is
// placed as p·R + position; a product A·B places by A first, then by B.
// The small operations are header code; inversion and the rotation builders
// are shared out of line.
//
//     Matrix34 world;
//     world.SetMultiply(local, parent);     // local first, then parent
//     Matrix34 back;
//     if (back.SetInverse(world)) ...
#include "geometry/geometry_api.h"
#include "geometry/matrix33.h"
#include "geometry/vec3.h"

struct GEOMETRY_API Matrix34 {
    float e[12];

    static const Matrix34 ID;

    // Leaves the elements unset.
    Matrix34() = default;
    Matrix34(const Matrix33& rotation, const Vec3& position) { Set(rotation, position); }

    Matrix33& Rotation() { return *reinterpret_cast<Matrix33*>(e); }
    const Matrix33& Rotation() const { return *reinterpret_cast<const Matrix33*>(e); }
    Vec3& AxisX() { return Row(0); }
    Vec3& AxisY() { return Row(1); }
    Vec3& AxisZ() { return Row(2); }
    Vec3& Position() { return Row(3); }
    const Vec3& AxisX() const { return Row(0); }
    const Vec3& AxisY() const { return Row(1); }
    const Vec3& AxisZ() const { return Row(2); }
    const Vec3& Position() const { return Row(3); }

    Matrix34& Set(const Matrix33& rotation, const Vec3& position)
    {
        Rotation() = rotation;
        Position() = position;
        return *this;
    }
    Matrix34& SetIdentity() { return *this = ID; }

    // a·b: every row of a turned by b's rotation, a's position placed by b.
    Matrix34& SetMultiply(const Matrix34& a, const Matrix34& b)
    {
        Matrix34 r;
        for (int i = 0; i < 4; ++i) {
            const float* row = a.e + 3 * i;
            for (int j = 0; j < 3; ++j)
                r.e[3 * i + j] = row[0] * b.e[j] + row[1] * b.e[3 + j] + row[2] * b.e[6 + j];
        }
        r.Position() += b.Position();
        return *this = r;
    }
    Matrix34& PostMultiply(const Matrix34& m) { return SetMultiply(*this, m); }

    // The axis-angle matrix of Matrix33 with position 0.
    Matrix34& SetAxisAngle(const Vec3& axis, float a);
    // The rotation, position 0, that turns the unit direction v onto Vec3::K.
    Matrix34& SetRotateToK(const Vec3& v);
    // The inverse: the rotation inverted as a general 3×3 matrix, the
    // position −(p·R⁻¹). False, with the target unchanged, when the
    // rotation's |determinant| is 1e-5 or less.
    bool SetInverse(const Matrix34& m);
    bool Invert() { return SetInverse(*this); }

    // v·this with the position added.
    Vec3 Xform(const Vec3& v) const
    {
        Vec3 r;
        return r.SetXform(*this, v);
    }

    bool IsEqual(const Matrix34& m, float eps) const
    {
        return Rotation().IsEqual(m.Rotation(), eps) && Position().IsEqual(m.Position(), eps);
    }

private:
    Vec3& Row(int i) { return *reinterpret_cast<Vec3*>(e + 3 * i); }
    const Vec3& Row(int i) const { return *reinterpret_cast<const Vec3*>(e + 3 * i); }
};
static_assert(sizeof(Matrix34) == 48);

inline Vec3& Vec3::SetXform(const Matrix34& m, const Vec3& v)
{
    const float* e = m.e;
    return Set(v.x * e[0] + v.y * e[3] + v.z * e[6] + e[9], v.x * e[1] + v.y * e[4] + v.z * e[7] + e[10],
               v.x * e[2] + v.y * e[5] + v.z * e[8] + e[11]);
}

inline Vec3& Vec3::Xform(const Matrix34& m) { return SetXform(m, *this); }
