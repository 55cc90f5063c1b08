#pragma once
// The small vector steps the pather's files share.
#include <cmath>

#include "geometry/vec2.h"

namespace xPather::xInternal {

// a + (b − a)·t.
inline Vec2 Along(const Vec2& a, const Vec2& b, float t) { return Vec2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t); }
inline Vec2 Scaled(const Vec2& v, float k) { return Vec2(v.x * k, v.y * k); }
inline float Dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
inline float Distance(const Vec2& a, const Vec2& b) { return (b - a).Norm(); }
// Within 0.00001 of each other in both coordinates.
inline bool Coincide(const Vec2& a, const Vec2& b)
{
    return std::fabs(a.x - b.x) <= 0.00001f && std::fabs(a.y - b.y) <= 0.00001f;
}

}  // namespace xPather::xInternal
