#pragma once
// The 3×3 rotation and scale matrix: nine floats e0…e8 row by row; the rows
// are the images of the X, Y and Z unit vectors. Points are row vectors
// (v' = v·M) and a product A·B applies A first, then B. Angles in radians.
//
//     Matrix33 m;
//     m.SetRotateZ(1.5707964f).RotateX(0.5f);   // first about Z, then about X
//     Vec3 v = m.Xform(Vec3::I);
#include "geometry/geometry_api.h"
#include "geometry/matrix_id.h"
#include "geometry/vec3.h"

struct Matrix34;
struct Matrix44;
struct Quaternion;

struct GEOMETRY_API GEOMETRY_VIEW Matrix33 {
    float e[9];

    static const Matrix33 ID;

    // Three Euler angles in the order of Compose (about Z, then Y, then Z
    // again) and a uniform scale.
    struct GEOMETRY_API Angles {
        float g[3];
        float scale;
        Angles() : g{0, 0, 0}, scale(1) {}
        // The three angles (not the scale) from degrees to radians.
        Angles& Radians();
        // The three angles from radians to degrees.
        Angles& Degrees();
    };

    // Leaves the elements unset.
    Matrix33() = default;
    explicit Matrix33(xMath::xMatrix::eIdEnum);
    // The first nine floats.
    explicit Matrix33(const Matrix34& m);
    // The upper-left 3×3 block.
    explicit Matrix33(const Matrix44& m);

    static constexpr int Rows() { return 3; }
    static constexpr int Columns() { return 3; }
    Vec3& AxisX() { return Row(0); }
    Vec3& AxisY() { return Row(1); }
    Vec3& AxisZ() { return Row(2); }
    const Vec3& AxisX() const { return Row(0); }
    const Vec3& AxisY() const { return Row(1); }
    const Vec3& AxisZ() const { return Row(2); }
    Vec3w& ExtX() { return Row(0); }
    Vec3w& ExtY() { return Row(1); }
    Vec3w& ExtZ() { return Row(2); }
    const Vec3w& ExtX() const { return Row(0); }
    const Vec3w& ExtY() const { return Row(1); }
    const Vec3w& ExtZ() const { return Row(2); }

    Matrix33& SetIdentity();
    Matrix33& SetScale(float k);
    Matrix33& SetScale(const Vec3& s);
    // Right-handed turns by +a about the axis.
    Matrix33& SetRotateX(float a);
    Matrix33& SetRotateY(float a);
    Matrix33& SetRotateZ(float a);
    // The axis-angle matrix; for row vectors it turns by −a about axis
    // (SetAxisAngle(Vec3::K, a) equals SetRotateZ(−a)). The axis is not
    // normalised.
    Matrix33& SetAxisAngle(const Vec3& axis, float a);
    // The rotation that carries the unit vector from onto to.
    Matrix33& SetRotateToVector(const Vec3& from, const Vec3& to);
    // The frame with row Z = z and row X = x made perpendicular to it.
    Matrix33& SetZX(const Vec3& z, const Vec3& x);
    // The rotation matrix of a quaternion.
    Matrix33& SetQuaternion(const Quaternion& q);

    // this = this·R for the rotation R of the Set form.
    Matrix33& RotateX(float a);
    Matrix33& RotateY(float a);
    Matrix33& RotateZ(float a);
    Matrix33& RotateAxisAngle(const Vec3& axis, float a);
    Matrix33& RotateToVector(const Vec3& from, const Vec3& to);
    Matrix33& PostMultiply(const Matrix33& m);
    // this = Rz(a)·this.
    Matrix33& PreRotateZ(float a);
    // All nine elements times k.
    Matrix33& Scale(float k);
    Matrix33& SetMultiply(const Matrix33& a, const Matrix33& b);
    Matrix33& Xpose();
    Matrix33& SetXpose(const Matrix33& m);
    // Nothing to strip from a 3×3 matrix.
    Matrix33& StripTo33() { return *this; }

    // The inverse; false, with the target unchanged, when |determinant| is
    // 1e-5 or less.
    bool Invert();
    bool SetInvert(const Matrix33& m);

    // v·this.
    Vec3 Xform(const Vec3& v) const;
    // out = v·this.
    void TransformTo(const Vec3& v, Vec3& out) const;
    // Every |element difference| ≤ eps.
    bool IsEqual(const Matrix33& m, float eps) const;
    // Bit patterns of all nine elements.
    bool operator==(const Matrix33& m) const;
    bool operator!=(const Matrix33& m) const;
    float Determinant() const;
    // True when the determinant is greater than 0, the reverse of what the
    // name says; callers rely on this answer.
    bool NegativeScaling() const;

    // Rz(g0)·Ry(g1)·Rz(g2), times the scale.
    Matrix33& Compose(const Angles& angles);
    // The angles and the scale of the first row; false when the rows are
    // not of one length (the angles are filled in either case).
    bool Decompose(Angles& angles) const;

private:
    Vec3& Row(int i) { return *reinterpret_cast<Vec3*>(e + 3 * i); }
    const Vec3& Row(int i) const { return *reinterpret_cast<const Vec3*>(e + 3 * i); }
};
static_assert(sizeof(Matrix33) == 36);
