#pragma once
// The projective 4×4 matrix: sixteen floats e0…e15 in four rows X, Y, Z, W;
// the position is (e12, e13, e14). Points are row vectors; a product A·B
// applies A first. The forms named as in Matrix33 act on the upper-left
// 3×3 block and make the rest identity unless said otherwise.
//
//     Matrix44 view(placement);          // from a Matrix34
//     Matrix44 inverse;
//     if (inverse.SetInvert(view)) ...
#include "geometry/geometry_api.h"
#include "geometry/matrix_id.h"
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "geometry/vec4.h"

struct Matrix33;
struct Matrix34;
struct Quaternion;

struct GEOMETRY_API Matrix44 {
    float e[16];

    static const Matrix44 ID;

    // Leaves the elements unset.
    Matrix44() = default;
    explicit Matrix44(xMath::xMatrix::eIdEnum);
    // The block from the 3×3, position 0, e15 = 1.
    explicit Matrix44(const Matrix33& m);
    // The rows and the position from the 3×4, column 3 = (0, 0, 0, 1).
    explicit Matrix44(const Matrix34& m);

    static constexpr int Rows() { return 4; }
    static constexpr int Columns() { return 4; }
    Vec4& AxisX() { return Row(0); }
    Vec4& AxisY() { return Row(1); }
    Vec4& AxisZ() { return Row(2); }
    Vec4& AxisW() { return Row(3); }
    const Vec4& AxisX() const { return Row(0); }
    const Vec4& AxisY() const { return Row(1); }
    const Vec4& AxisZ() const { return Row(2); }
    const Vec4& AxisW() const { return Row(3); }
    Vec4& ExtX() { return Row(0); }
    Vec4& ExtY() { return Row(1); }
    Vec4& ExtZ() { return Row(2); }
    Vec4& ExtW() { return Row(3); }
    const Vec4& ExtX() const { return Row(0); }
    const Vec4& ExtY() const { return Row(1); }
    const Vec4& ExtZ() const { return Row(2); }
    const Vec4& ExtW() const { return Row(3); }
    Vec3& Position() { return *reinterpret_cast<Vec3*>(e + 12); }
    const Vec3& Position() const { return *reinterpret_cast<const Vec3*>(e + 12); }

    Matrix44& SetIdentity();
    Matrix44& SetScale(float k);
    Matrix44& SetScale(const Vec3& s);
    Matrix44& SetRotateX(float a);
    Matrix44& SetRotateY(float a);
    Matrix44& SetRotateZ(float a);
    // Turns by −a about axis for row vectors, as Matrix33::SetAxisAngle.
    Matrix44& SetAxisAngle(const Vec3& axis, float a);
    Matrix44& SetQuaternion(const Quaternion& q);
    // The whole matrix becomes the identity with position p.
    Matrix44& SetTranslation(const Vec3& p);
    // position += p.
    Matrix44& Translate(const Vec3& p);
    // this = T(p)·this: position += p·(upper 3×3).
    Matrix44& PreTranslate(const Vec3& p);

    // this = this·R, all four rows (the position turns too).
    Matrix44& RotateX(float a);
    Matrix44& RotateY(float a);
    Matrix44& RotateZ(float a);
    // this = Rz(a)·this: rows X and Y combined.
    Matrix44& PreRotateZ(float a);
    // Columns 0, 1, 2 of all four rows times k, times s.j, or (Vec2)
    // columns 0 and 1 only.
    Matrix44& Scale(float k);
    Matrix44& Scale(const Vec3& s);
    Matrix44& Scale(const Vec2& s);

    // a·b for every pairing; a smaller matrix counts as extended to 4×4.
    Matrix44& SetMultiply(const Matrix44& a, const Matrix44& b);
    Matrix44& SetMultiply(const Matrix44& a, const Matrix34& b);
    Matrix44& SetMultiply(const Matrix44& a, const Matrix33& b);
    Matrix44& SetMultiply(const Matrix34& a, const Matrix44& b);
    Matrix44& SetMultiply(const Matrix34& a, const Matrix34& b);
    Matrix44& SetMultiply(const Matrix34& a, const Matrix33& b);
    Matrix44& SetMultiply(const Matrix33& a, const Matrix44& b);
    Matrix44& SetMultiply(const Matrix33& a, const Matrix34& b);
    Matrix44& SetMultiply(const Matrix33& a, const Matrix33& b);
    Matrix44& PostMultiply(const Matrix44& m);
    Matrix44& PostMultiply(const Matrix34& m);
    Matrix44& PostMultiply(const Matrix33& m);
    Matrix44& Xpose();
    Matrix44& SetXpose(const Matrix44& m);
    // e3, e7, e11 and the position 0, e15 = 1.
    Matrix44& StripTo33();
    // e3, e7, e11 = 0, e15 = 1.
    Matrix44& StripTo34();

    // The inverse; false for a zero determinant or when Gauss-Jordan
    // elimination with partial pivoting meets a pivot whose magnitude is
    // below 1e-10, and then the target keeps what it held.
    bool Invert();
    bool SetInvert(const Matrix44& m);

    // The projective transform of Vec3::Xform(const Matrix44&).
    Vec3 Xform(const Vec3& v) const;
    // Every |element difference| ≤ eps.
    bool IsEqual(const Matrix44& m, float eps) const;
    // Bit patterns of all sixteen elements.
    bool operator==(const Matrix44& m) const;
    bool operator!=(const Matrix44& m) const;

private:
    Vec4& Row(int i) { return *reinterpret_cast<Vec4*>(e + 4 * i); }
    const Vec4& Row(int i) const { return *reinterpret_cast<const Vec4*>(e + 4 * i); }
};
static_assert(sizeof(Matrix44) == 64);
