// The vector steps of the joint solvers.
#include "scene/bone/internal/bone_ik_math.h"

#include <algorithm>
#include <cmath>

#include "geometry/synced_math.h"

namespace xBone::xInternal {
namespace {

// Turns directions into angles and back for the joint solvers, with K = (0, 0, 1) as the direction
// at rest. Yaw and pitch split a direction into two turns that KPitchedYawed puts together again,
// while KCarried uses a single turn about the cross product.
float Yaw(const Vec3& u) { return xMath::Atan2(u.x, u.z); }

float Pitch(const Vec3& u)
{
    // Sine and cosine of the yaw give the horizontal length: (0.6, 0.8, 0) has 0.6, so the pitch
    // is Atan2(0.8, 0.6), about 0.93.
    const float yaw = Yaw(u);
    return xMath::Atan2(u.y, xMath::Sin(yaw) * u.x + xMath::Cos(yaw) * u.z);
}

}  // namespace

Vec3 UnitOrK(const Vec3& v)
{
    const float n2 = v.Norm2();
    // Written as a negation so that a NaN length also ends in K.
    if (!(n2 > 1e-10f))
        return Vec3(0, 0, 1);
    const float k = 1.0f / std::sqrt(n2);
    return Vec3(v.x * k, v.y * k, v.z * k);
}

float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Both vectors must be unit; the clamp catches rounding just past 1, where the arccosine has no
// value.
float AngleBetween(const Vec3& a, const Vec3& b) { return xMath::Acos(std::clamp(Dot(a, b), -1.0f, 1.0f)); }

Vec3 Turned(const Vec3& v, const Matrix34& m)
{
    // Only the rotation part is used, so this suits directions, not points.
    const float* e = m.e;
    return Vec3(v.x * e[0] + v.y * e[3] + v.z * e[6], v.x * e[1] + v.y * e[4] + v.z * e[7],
                v.x * e[2] + v.y * e[5] + v.z * e[8]);
}

float WrapOnce(float angle)
{
    // One turn at most: 4 becomes about -2.28, but 10 becomes 3.72, still above pi.
    if (angle > kPi)
        return angle - kTwoPi;
    if (angle < -kPi)
        return angle + kTwoPi;
    return angle;
}

bool LineMeetsSphere(const Vec3& o, const Vec3& d, float r, float& t)
{
    const float a = Dot(d, d);
    const float b = 2.0f * Dot(o, d);
    const float c = Dot(o, o) - r * r;
    if (!(a > 0))
        return false;
    const float discriminant = b * b - 4.0f * a * c;
    if (discriminant < 0)
        return false;
    // The larger root, in lengths of d: from the centre with d = (0, 0, 2) and r = 1, t is 0.5.
    t = (-b + std::sqrt(discriminant)) / (2.0f * a);
    return true;
}

Vec3 TurnAbout(const Vec3& v, const Vec3& axis, float angle)
{
    // Rodrigues: v·cos + (axis × v)·sin + axis·(axis·v)·(1 - cos).
    const float c = xMath::Cos(angle), s = xMath::Sin(angle);
    Vec3 across;
    across.SetCross(axis, v);
    const float along = Dot(axis, v) * (1.0f - c);
    return Vec3(v.x * c + across.x * s + axis.x * along, v.y * c + across.y * s + axis.y * along,
                v.z * c + across.z * s + axis.z * along);
}

Vec3 KCarried(const Vec3& from, const Vec3& to)
{
    Vec3 axis;
    axis.SetCross(from, to);
    // Without a usable cross product the axis is K, and K turned about itself stays K.
    if (!(axis.Norm2() > 1e-10f))
        axis = Vec3(0, 0, 1);
    else
        axis = UnitOrK(axis);
    return TurnAbout(Vec3(0, 0, 1), axis, AngleBetween(from, to));
}

Vec3 KPitchedYawed(float pitch, float yaw)
{
    // Rx(pitch) takes K to (0, -sin, cos); Ry(yaw) takes (x, y, z) to
    // (cos·x + sin·z, y, cos·z - sin·x).
    const float cp = xMath::Cos(pitch), sp = xMath::Sin(pitch);
    const float cy = xMath::Cos(yaw), sy = xMath::Sin(yaw);
    return Vec3(sy * cp, -sp, cy * cp);
}

// Pitch is positive upwards but KPitchedYawed lowers K for a positive angle, hence a minus b for
// pitch and b minus a for yaw.
Vec3 KSocketTurn(const Vec3& a, const Vec3& b) { return KPitchedYawed(Pitch(a) - Pitch(b), Yaw(b) - Yaw(a)); }

}  // namespace xBone::xInternal
