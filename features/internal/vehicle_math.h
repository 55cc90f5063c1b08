#pragma once
// Small vector helpers of the vehicle's steps: products, the flat angle
// between directions and a uniform synced draw.
#include <algorithm>

#include "base/synced_math.h"
#include "features/features_api.h"
#include "geometry/vec2.h"
#include "geometry/matrix34.h"
#include "geometry/vec3.h"
#include "loombase/randomizer.h"

namespace xBone {
class eBone;
}

namespace xEntity::xVehicle {

// The bone's parameter as a number, or fallback when it has none.
FEATURES_LOCAL float BoneNumber(const xBone::eBone& bone, const char* name, float fallback);
// Whether the bone's name begins with prefix, in any case.
FEATURES_LOCAL bool NameBegins(const xBone::eBone& bone, const char* prefix);

inline float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
inline float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }
inline Vec3 Cross(const Vec3& a, const Vec3& b)
{
    Vec3 c;
    c.SetCross(a, b);
    return c;
}
// v times k.
inline Vec3 Scaled(Vec3 v, float k) { return v.Scale(k); }
inline Vec2 Scaled(Vec2 v, float k) { return v.Scale(k); }
// The angle of the up axis u from the world vertical.
inline float Tilt(const Vec3& u) { return xMath::Acos(std::clamp(u.z, -1.0f, 1.0f)); }
// The signed angle from a to b, in [−π, π].
inline float SignedAngle(const Vec2& a, const Vec2& b) { return xMath::Atan2(Cross(a, b), Dot(a, b)); }
// A draw in [0, 1) of 24 bits from the generator in force.
inline float Fraction() { return float(xRnd::randomizer->Next()) * (1.0f / 16777216.0f); }
// The unit direction of v's x and y; (1, 0) when they are nearly zero.
inline Vec2 Flat(const Vec3& v)
{
    Vec2 d(v.x, v.y);
    if (d.Norm2() <= 0.00001f)
        return Vec2(1, 0);
    d.Unify();
    return d;
}

// Upright (up the vertical) facing the unit heading d, at position.
inline Matrix34 Upright(const Vec2& d, const Vec3& position)
{
    Matrix34 m = Matrix34::ID;
    m.AxisX() = Vec3(d, 0);
    m.AxisZ() = Vec3::K;
    m.AxisY().SetCross(m.AxisZ(), m.AxisX());
    m.Position() = position;
    return m;
}

}  // namespace xEntity::xVehicle
