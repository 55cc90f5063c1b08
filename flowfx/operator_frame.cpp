// The shared directions of the motion operators, and the application names.
#include "flowfx/internal/operator_frame.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "flowfx/birth.h"
#include "flowfx/particle.h"
#include "flowfx/random.h"

namespace xParticleFlow {

namespace {
// Supplies the unit directions that the motion operators move or accelerate particles along, and
// turns application names into codes. RadialDirection points from the emitter or its axis to a
// point and reports failure when the two coincide. TangentDirection builds on it and falls back to
// PerpendicularDirection, which picks a random direction across an axis.
Vec3 Cross(const Vec3& a, const Vec3& b)
{
    Vec3 c;
    c.SetCross(a, b);
    return c;
}
}  // namespace

Vec3 SphereDirection()
{
    const float a = AngleDraw();
    const float b = AngleDraw();
    // The length is 1 for any pair of angles, so callers scale the result without normalizing it.
    return Vec3(std::cos(a) * std::sin(b), std::sin(a) * std::sin(b), std::cos(b));
}

Vec3 PerpendicularDirection(const Vec3& axis)
{
    const Vec3 k(0, 0, 1);
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos returns
    // NaN; the clamp prevents that.
    const float angle = std::acos(std::clamp(Dot(k, axis), -1.0f, 1.0f));
    // The turn that carries world Z onto the axis also carries a vector of the XY plane onto the
    // plane across the axis. When the axis is parallel to Z the cross product vanishes and cannot
    // be normalized; Z then serves as the turn axis, which keeps v in the XY plane for an angle of
    // 0 or π.
    Vec3 about = Cross(k, axis);
    if (about.Norm2() <= 1e-10f)
        about = k;
    else
        about /= about.Norm();
    const float a = AngleDraw();
    const Vec3 v(std::cos(a), std::sin(a), 0);
    // Rodrigues' turn of v by the angle about the unit axis.
    const float c = std::cos(angle), s = std::sin(angle);
    Vec3 turned = v;
    turned *= c;
    turned.DisplaceU(Cross(about, v), s);
    turned.DisplaceU(about, Dot(about, v) * (1 - c));
    return turned;
}

bool RadialDirection(const Vec3& p, const eEmitterFrame& frame, bool fromAxis, Vec3& out)
{
    Vec3 d = p - frame.origin;
    if (fromAxis)
        d.DisplaceU(frame.z, -Dot(d, frame.z));
    const float length2 = d.Norm2();
    const float distance = length2 > 1e-10f ? std::sqrt(length2) : 0.0f;
    // On failure out is left untouched, so a caller must test the result before using it.
    if (distance < 1e-5f)
        return false;
    out = d / distance;
    return true;
}

Vec3 TangentDirection(const Vec3& p, const eEmitterFrame& frame)
{
    Vec3 u;
    if (!RadialDirection(p, frame, true, u))
        return PerpendicularDirection(frame.z);
    // Both vectors are unit and at right angles, so the result needs no normalizing. With u = (1,
    // 0, 0) and Z = (0, 0, 1) it is (0, -1, 0), clockwise seen from the tip of Z.
    return Cross(u, frame.z);
}

int32_t ApplicationNamed(const char* name)
{
    if (EqualNoCase(name, "origin"))
        return eApplyOrigin;
    if (EqualNoCase(name, "axis"))
        return eApplyAxis;
    // Another word raises no error here and its effect is up to the caller: eOperatorSpeedRadial
    // does nothing with it, while eOperatorForceAttraction still pulls towards the emitter.
    return eApplyUnknown;
}

}  // namespace xParticleFlow
