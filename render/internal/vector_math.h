#pragma once
// Small vector sums the render library's maths shares.
#include "geometry/vec3.h"
#include "render/render_api.h"

namespace xRender::xInternal {

inline float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline Vec3 Cross(const Vec3& a, const Vec3& b)
{
    Vec3 r;
    r.SetCross(a, b);
    return r;
}

// v made unit length, or (0, 0, 1) when it is too short to have a direction.
inline Vec3 Normalised(Vec3 v)
{
    v.Unify();
    return v;
}

}  // namespace xRender::xInternal
