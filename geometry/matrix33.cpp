// The 3×3 matrix: building, products, inversion and the queries.
#include <cmath>
#include <cstring>

#include "geometry/internal/guard.h"
#include "geometry/matrix33.h"
#include "geometry/matrix34.h"
#include "geometry/matrix44.h"
#include "geometry/quaternion.h"
#include "geometry/synced_math.h"

using namespace xGeometry::xInternal;

namespace {

// The limit is absolute, so small uniform scales fall under it: 0.02 gives a determinant of 8e-6
// and is refused, 0.03 gives 2.7e-5 and passes.
constexpr float INVERT_EPSILON = 1e-5f;

Matrix33 Identity()
{
    Matrix33 m;
    const float id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::memcpy(m.e, id, sizeof id);
    return m;
}

}  // namespace

const Matrix33 Matrix33::ID = Identity();

Matrix33::Matrix33(xMath::xMatrix::eIdEnum) { SetIdentity(); }
Matrix33::Matrix33(const Matrix34& m) { std::memcpy(e, m.e, sizeof e); }

Matrix33::Matrix33(const Matrix44& m)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            e[3 * i + j] = m.e[4 * i + j];
}

// Built anew rather than copied from ID, which may still be unset when a static object of another
// file calls this.
Matrix33& Matrix33::SetIdentity() { return *this = Identity(); }

Matrix33& Matrix33::SetScale(float k) { return SetScale(Vec3(k, k, k)); }

Matrix33& Matrix33::SetScale(const Vec3& s)
{
    SetIdentity();
    e[0] = s.x;
    e[4] = s.y;
    e[8] = s.z;
    return *this;
}

Matrix33& Matrix33::SetRotateX(float a)
{
    const float c = xMath::Cos(a), s = xMath::Sin(a);
    const float r[9] = {1, 0, 0, 0, c, s, 0, -s, c};
    std::memcpy(e, r, sizeof r);
    return *this;
}

Matrix33& Matrix33::SetRotateY(float a)
{
    const float c = xMath::Cos(a), s = xMath::Sin(a);
    const float r[9] = {c, 0, -s, 0, 1, 0, s, 0, c};
    std::memcpy(e, r, sizeof r);
    return *this;
}

// The rows are the images of the unit vectors: a = π/2 gives row X = (0, 1, 0), so X turns onto Y.
Matrix33& Matrix33::SetRotateZ(float a)
{
    const float c = xMath::Cos(a), s = xMath::Sin(a);
    const float r[9] = {c, s, 0, -s, c, 0, 0, 0, 1};
    std::memcpy(e, r, sizeof r);
    return *this;
}

// The axis must have length 1: (0, 0, 2) with a = π/2 gives a last element of 1 · 2 · 2 = 4, where
// a rotation has 1.
Matrix33& Matrix33::SetAxisAngle(const Vec3& u, float a)
{
    const float c = xMath::Cos(a), s = xMath::Sin(a), k = 1 - c;
    const float r[9] = {c + k * u.x * u.x,         k * u.x * u.y - s * u.z, k * u.x * u.z + s * u.y,
                        k * u.x * u.y + s * u.z, c + k * u.y * u.y,         k * u.y * u.z - s * u.x,
                        k * u.x * u.z - s * u.y, k * u.y * u.z + s * u.x, c + k * u.z * u.z};
    std::memcpy(e, r, sizeof r);
    return *this;
}

Matrix33& Matrix33::SetRotateToVector(const Vec3& from, const Vec3& to)
{
    // Rounding can take the dot product of two unit vectors just past 1, where the arc cosine is
    // undefined.
    const float d = Clamp(from.x * to.x + from.y * to.y + from.z * to.z, -1, 1);
    Vec3 axis;
    axis.SetCross(to, from);
    if (axis.Norm2() > SQUARED_LENGTH_EPSILON)
        axis.Unify(1);
    else
        axis = Vec3::K;
    return SetAxisAngle(axis, xMath::Acos(d));
}

Matrix33& Matrix33::SetZX(const Vec3& z, const Vec3& x)
{
    Vec3 across;
    Vec3 ax = x;
    if (across.SetCross(x, z).Norm2() < PARALLEL_EPSILON)
        ax = std::fabs(z.x) > std::fabs(z.z) ? Vec3::K : Vec3::I;
    // Removing the part along z leaves a perpendicular row only when z has length 1.
    const float along = ax.x * z.x + ax.y * z.y + ax.z * z.z;
    Vec3 rowX(ax.x - along * z.x, ax.y - along * z.y, ax.z - along * z.z);
    if (rowX.Norm2() > SQUARED_LENGTH_EPSILON)
        rowX.Unify(1);
    else
        rowX = Vec3::K;
    // z may be a row of this matrix, and the cross product below needs it after the rows are
    // overwritten.
    const Vec3 rowZ = z;
    AxisZ() = rowZ;
    AxisX() = rowX;
    AxisY().SetCross(rowZ, rowX);
    return *this;
}

Matrix33& Matrix33::SetQuaternion(const Quaternion& q)
{
    // The diagonal terms hold only for a unit quaternion. w = z = 0.7071 gives row X = (0, 1, 0),
    // the same turn as SetRotateZ(π/2).
    const float w = q.w, x = q.x, y = q.y, z = q.z;
    const float r[9] = {2 * (w * w + x * x) - 1, 2 * (w * z + x * y),     2 * (x * z - w * y),
                        2 * (x * y - w * z),     2 * (w * w + y * y) - 1, 2 * (w * x + y * z),
                        2 * (w * y + x * z),     2 * (y * z - w * x),     2 * (w * w + z * z) - 1};
    std::memcpy(e, r, sizeof r);
    return *this;
}

Matrix33& Matrix33::RotateX(float a) { return PostMultiply(Matrix33().SetRotateX(a)); }
Matrix33& Matrix33::RotateY(float a) { return PostMultiply(Matrix33().SetRotateY(a)); }
Matrix33& Matrix33::RotateZ(float a) { return PostMultiply(Matrix33().SetRotateZ(a)); }
Matrix33& Matrix33::RotateAxisAngle(const Vec3& axis, float a) { return PostMultiply(Matrix33().SetAxisAngle(axis, a)); }

Matrix33& Matrix33::RotateToVector(const Vec3& from, const Vec3& to)
{
    return PostMultiply(Matrix33().SetRotateToVector(from, to));
}

Matrix33& Matrix33::PostMultiply(const Matrix33& m) { return SetMultiply(*this, m); }

Matrix33& Matrix33::PreRotateZ(float a)
{
    const float c = xMath::Cos(a), s = xMath::Sin(a);
    // Each new row mixes both old ones, so both are copied first; a turn about Z from the left
    // does not touch row Z.
    const Vec3 x = AxisX(), y = AxisY();
    AxisX().Set(c * x.x + s * y.x, c * x.y + s * y.y, c * x.z + s * y.z);
    AxisY().Set(c * y.x - s * x.x, c * y.y - s * x.y, c * y.z - s * x.z);
    return *this;
}

Matrix33& Matrix33::Scale(float k)
{
    for (float& element : e)
        element *= k;
    return *this;
}

Matrix33& Matrix33::SetMultiply(const Matrix33& a, const Matrix33& b)
{
    // Gathered in r because a or b may be this matrix, as in PostMultiply.
    Matrix33 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.e[3 * i + j] = a.e[3 * i] * b.e[j] + a.e[3 * i + 1] * b.e[3 + j] + a.e[3 * i + 2] * b.e[6 + j];
    return *this = r;
}

Matrix33& Matrix33::Xpose() { return SetXpose(Matrix33(*this)); }

Matrix33& Matrix33::SetXpose(const Matrix33& m)
{
    const Matrix33 source = m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            e[3 * i + j] = source.e[3 * j + i];
    return *this;
}

bool Matrix33::Invert() { return SetInvert(*this); }

bool Matrix33::SetInvert(const Matrix33& m)
{
    const float* a = m.e;
    // The cofactors of the first row serve twice: for the determinant and, times k, as the first
    // column of the inverse. For diag(2, 4, 5), c0 is 20, the determinant 40 and the first element
    // 0.5.
    const float c0 = a[4] * a[8] - a[5] * a[7];
    const float c1 = a[5] * a[6] - a[3] * a[8];
    const float c2 = a[3] * a[7] - a[4] * a[6];
    const float det = a[0] * c0 + a[1] * c1 + a[2] * c2;
    // The negated comparison refuses a NaN determinant too.
    if (!(std::fabs(det) > INVERT_EPSILON))
        return false;
    const float k = 1 / det;
    const float r[9] = {c0 * k, (a[2] * a[7] - a[1] * a[8]) * k, (a[1] * a[5] - a[2] * a[4]) * k,
                        c1 * k, (a[0] * a[8] - a[2] * a[6]) * k, (a[2] * a[3] - a[0] * a[5]) * k,
                        c2 * k, (a[1] * a[6] - a[0] * a[7]) * k, (a[0] * a[4] - a[1] * a[3]) * k};
    std::memcpy(e, r, sizeof r);
    return true;
}

Vec3 Matrix33::Xform(const Vec3& v) const
{
    Vec3 r;
    return r.SetXform(*this, v);
}

void Matrix33::TransformTo(const Vec3& v, Vec3& out) const { out.SetXform(*this, v); }

bool Matrix33::IsEqual(const Matrix33& m, float eps) const
{
    for (int i = 0; i < 9; ++i)
        if (!(std::fabs(e[i] - m.e[i]) <= eps))
            return false;
    return true;
}

// Comparing bytes makes 0 and −0 differ and a NaN equal to one of the same bits; IsEqual accepts
// the two zeros and fails on a NaN.
bool Matrix33::operator==(const Matrix33& m) const { return std::memcmp(e, m.e, sizeof e) == 0; }
bool Matrix33::operator!=(const Matrix33& m) const { return !(*this == m); }

float Matrix33::Determinant() const
{
    return (e[0] * e[4] - e[1] * e[3]) * e[8] + (e[3] * e[2] - e[0] * e[5]) * e[7] + (e[1] * e[5] - e[4] * e[2]) * e[6];
}

bool Matrix33::NegativeScaling() const { return Determinant() > 0; }
