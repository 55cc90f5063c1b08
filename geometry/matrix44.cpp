// The 4×4 matrix: building, products and the projective transform.
#include <cmath>
#include <cstring>

#include "geometry/matrix33.h"
#include "geometry/matrix34.h"
#include "geometry/matrix44.h"
#include "geometry/synced_math.h"

namespace {

// Builds the value from constants on each call instead of copying ID, so SetIdentity() also works
// while ID is still being initialised.
Matrix44 Identity()
{
    Matrix44 m;
    const float id[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::memcpy(m.e, id, sizeof id);
    return m;
}

// The identity with the upper-left block from m.
Matrix44& SetBlock(Matrix44& target, const Matrix33& m)
{
    // Every element is reset first, so nothing of the old target survives, neither its position
    // nor its column 3.
    target.SetIdentity();
    // The 3×3 is packed in threes and the target in fours: i = 1, j = 2 copies element 5 to
    // element 6.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            target.e[4 * i + j] = m.e[3 * i + j];
    return target;
}

}  // namespace

const Matrix44 Matrix44::ID = Identity();

Matrix44::Matrix44(xMath::xMatrix::eIdEnum) { SetIdentity(); }
Matrix44::Matrix44(const Matrix33& m) { SetBlock(*this, m); }

Matrix44::Matrix44(const Matrix34& m)
{
    SetBlock(*this, m.Rotation());
    // Must follow SetBlock, which has just zeroed the position.
    Position() = m.Position();
}

Matrix44& Matrix44::SetIdentity() { return *this = Identity(); }
Matrix44& Matrix44::SetScale(float k) { return SetBlock(*this, Matrix33().SetScale(k)); }
Matrix44& Matrix44::SetScale(const Vec3& s) { return SetBlock(*this, Matrix33().SetScale(s)); }
Matrix44& Matrix44::SetRotateX(float a) { return SetBlock(*this, Matrix33().SetRotateX(a)); }
Matrix44& Matrix44::SetRotateY(float a) { return SetBlock(*this, Matrix33().SetRotateY(a)); }
Matrix44& Matrix44::SetRotateZ(float a) { return SetBlock(*this, Matrix33().SetRotateZ(a)); }
Matrix44& Matrix44::SetAxisAngle(const Vec3& axis, float a) { return SetBlock(*this, Matrix33().SetAxisAngle(axis, a)); }
Matrix44& Matrix44::SetQuaternion(const Quaternion& q) { return SetBlock(*this, Matrix33().SetQuaternion(q)); }

Matrix44& Matrix44::SetTranslation(const Vec3& p)
{
    SetIdentity();
    Position() = p;
    return *this;
}

Matrix44& Matrix44::Translate(const Vec3& p)
{
    // Moves by p in the space the matrix maps into, so p is neither turned nor scaled.
    Position() += p;
    return *this;
}

Matrix44& Matrix44::PreTranslate(const Vec3& p)
{
    // Here p is in the matrix's own space and goes through the upper block first: with a block
    // that scales by 2, p = (1, 0, 0) moves the position by (2, 0, 0).
    Position() += Matrix33(*this).Xform(p);
    return *this;
}

Matrix44& Matrix44::RotateX(float a) { return PostMultiply(Matrix33().SetRotateX(a)); }
Matrix44& Matrix44::RotateY(float a) { return PostMultiply(Matrix33().SetRotateY(a)); }
Matrix44& Matrix44::RotateZ(float a) { return PostMultiply(Matrix33().SetRotateZ(a)); }

Matrix44& Matrix44::PreRotateZ(float a)
{
    const float c = xMath::Cos(a), s = xMath::Sin(a);
    // Copies, because both new rows need both old ones and AxisX is overwritten first.
    const Vec4 x = AxisX(), y = AxisY();
    // A quarter turn (c = 0, s = 1) makes X the old Y and Y the negated old X. Rows Z and W are
    // left alone, so the position stays put, unlike in RotateZ.
    AxisX().Set(c * x.x + s * y.x, c * x.y + s * y.y, c * x.z + s * y.z, c * x.w + s * y.w);
    AxisY().Set(c * y.x - s * x.x, c * y.y - s * x.y, c * y.z - s * x.z, c * y.w - s * x.w);
    return *this;
}

Matrix44& Matrix44::Scale(float k) { return Scale(Vec3(k, k, k)); }

Matrix44& Matrix44::Scale(const Vec3& s)
{
    // Row 3 is included, so the position scales as well; column 3 is left as it is.
    for (int i = 0; i < 4; ++i) {
        e[4 * i] *= s.x;
        e[4 * i + 1] *= s.y;
        e[4 * i + 2] *= s.z;
    }
    return *this;
}

Matrix44& Matrix44::Scale(const Vec2& s)
{
    for (int i = 0; i < 4; ++i) {
        e[4 * i] *= s.x;
        e[4 * i + 1] *= s.y;
    }
    return *this;
}

Matrix44& Matrix44::SetMultiply(const Matrix44& a, const Matrix44& b)
{
    // The product is gathered in a local because a or b may be *this, as in PostMultiply; writing
    // in place would feed finished elements back into the sums.
    Matrix44 r;
    // Row i of the result is row i of a carried through b. For i = 3, a's position is transformed
    // by b and, when a15 is 1, b's position is added.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.e[4 * i + j] = a.e[4 * i] * b.e[j] + a.e[4 * i + 1] * b.e[4 + j] + a.e[4 * i + 2] * b.e[8 + j] +
                             a.e[4 * i + 3] * b.e[12 + j];
    return *this = r;
}

Matrix44& Matrix44::SetMultiply(const Matrix44& a, const Matrix34& b) { return SetMultiply(a, Matrix44(b)); }
Matrix44& Matrix44::SetMultiply(const Matrix44& a, const Matrix33& b) { return SetMultiply(a, Matrix44(b)); }
Matrix44& Matrix44::SetMultiply(const Matrix34& a, const Matrix44& b) { return SetMultiply(Matrix44(a), b); }
// Both extended operands have column 3 = (0, 0, 0, 1), and so has their product.
Matrix44& Matrix44::SetMultiply(const Matrix34& a, const Matrix34& b) { return SetMultiply(Matrix44(a), Matrix44(b)); }
Matrix44& Matrix44::SetMultiply(const Matrix34& a, const Matrix33& b) { return SetMultiply(Matrix44(a), Matrix44(b)); }
Matrix44& Matrix44::SetMultiply(const Matrix33& a, const Matrix44& b) { return SetMultiply(Matrix44(a), b); }
Matrix44& Matrix44::SetMultiply(const Matrix33& a, const Matrix34& b) { return SetMultiply(Matrix44(a), Matrix44(b)); }
Matrix44& Matrix44::SetMultiply(const Matrix33& a, const Matrix33& b) { return SetMultiply(Matrix44(a), Matrix44(b)); }
Matrix44& Matrix44::PostMultiply(const Matrix44& m) { return SetMultiply(*this, m); }
Matrix44& Matrix44::PostMultiply(const Matrix34& m) { return SetMultiply(*this, m); }
Matrix44& Matrix44::PostMultiply(const Matrix33& m) { return SetMultiply(*this, m); }

Matrix44& Matrix44::Xpose() { return SetXpose(Matrix44(*this)); }

Matrix44& Matrix44::SetXpose(const Matrix44& m)
{
    // The copy lets m be *this: otherwise e[1] would be overwritten with e[4] before e[4] reads
    // it.
    const Matrix44 source = m;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            e[4 * i + j] = source.e[4 * j + i];
    return *this;
}

Matrix44& Matrix44::StripTo33()
{
    StripTo34();
    Position() = Vec3::ZERO;
    return *this;
}

Matrix44& Matrix44::StripTo34()
{
    // With this column, w = x·e3 + y·e7 + z·e11 + e15 is 1 for every finite point, so the
    // perspective part is gone.
    e[3] = e[7] = e[11] = 0;
    e[15] = 1;
    return *this;
}

Vec3 Matrix44::Xform(const Vec3& v) const
{
    Vec3 r;
    return r.SetXform(*this, v);
}

bool Matrix44::IsEqual(const Matrix44& m, float eps) const
{
    // The test is a negated ≤ so that a NaN difference counts as unequal; that includes two equal
    // infinities, whose difference is NaN.
    for (int i = 0; i < 16; ++i)
        if (!(std::fabs(e[i] - m.e[i]) <= eps))
            return false;
    return true;
}

// Comparing bits makes 0 and −0 differ and identical NaNs match, the reverse of IsEqual with eps
// 0.
bool Matrix44::operator==(const Matrix44& m) const { return std::memcmp(e, m.e, sizeof e) == 0; }
bool Matrix44::operator!=(const Matrix44& m) const { return !(*this == m); }
