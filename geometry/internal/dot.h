#pragma once
// Dot and cross products of the primitive tests.
#include "geometry/vec3.h"

namespace xGeometry::xInternal {

inline float Dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
inline float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

}  // namespace xGeometry::xInternal
