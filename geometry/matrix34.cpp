// The placement matrix's shared operations: the rotation builders and the
// inverse.
#include <cmath>
#include <cstring>

#include "geometry/internal/guard.h"
#include "geometry/matrix34.h"
#include "geometry/synced_math.h"

using namespace xGeometry::xInternal;

namespace {

Matrix34 Identity()
{
    Matrix34 m;
    const float id[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    std::memcpy(m.e, id, sizeof id);
    return m;
}

}  // namespace

const Matrix34 Matrix34::ID = Identity();

Matrix34& Matrix34::SetAxisAngle(const Vec3& axis, float a)
{
    Rotation().SetAxisAngle(axis, a);
    Position() = Vec3::ZERO;
    return *this;
}

Matrix34& Matrix34::SetRotateToK(const Vec3& v)
{
    const float d = Clamp(v.z, -1, 1);
    Vec3 axis;
    axis.SetCross(Vec3::K, v);
    if (axis.Norm2() > SQUARED_LENGTH_EPSILON)
        axis.Unify(1);
    else
        axis = Vec3::K;
    return SetAxisAngle(axis, xMath::Acos(d));
}

bool Matrix34::SetInverse(const Matrix34& m)
{
    Matrix33 inverse;
    if (!inverse.SetInvert(m.Rotation()))
        return false;
    // p = q·R + t solves to q = p·R⁻¹ − t·R⁻¹: scale 2 at (4, 0, 0) inverts to scale 0.5 at (−2,
    // 0, 0). Locals hold the result until Set, so m may be this matrix.
    const Vec3 p = m.Position();
    Vec3 position;
    position.SetXform(inverse, p).Negate();
    return Set(inverse, position), true;
}
