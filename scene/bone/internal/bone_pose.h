#pragma once
// The base matrix of a bone's pose in an animation file: the rotation of the
// unit quaternion in row-vector form and the position, the third row
// negated for a bone the file stores mirrored.
#include "geometry/matrix34.h"
#include "geometry/quaternion.h"
#include "geometry/vec3.h"

namespace xBone::xInternal {

inline Matrix34 PoseMatrix(const Quaternion& q, const Vec3& p, bool mirror)
{
    const float w = q.w, x = q.x, y = q.y, z = q.z;
    Matrix34 m;
    m.AxisX() = Vec3(2 * (w * w + x * x) - 1, 2 * (w * z + x * y), 2 * (x * z - w * y));
    m.AxisY() = Vec3(2 * (x * y - w * z), 2 * (w * w + y * y) - 1, 2 * (w * x + y * z));
    m.AxisZ() = Vec3(2 * (w * y + x * z), 2 * (y * z - w * x), 2 * (w * w + z * z) - 1);
    if (mirror)
        m.AxisZ() = -m.AxisZ();
    m.Position() = p;
    return m;
}

}  // namespace xBone::xInternal
