#pragma once
// The few vector routines the rigid bodies and the contact solver share:
// each component divided (not multiplied by an inverse), products and the
// cross product, written out so that every build rounds them alike.
#include "geometry/vec3.h"

namespace Physics::xInternal {

inline Vec3 Mul(const Vec3& v, float k) { return Vec3(v.x * k, v.y * k, v.z * k); }
inline Vec3 Div(const Vec3& v, float k) { return Vec3(v.x / k, v.y / k, v.z / k); }
inline float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return Vec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

}  // namespace Physics::xInternal
