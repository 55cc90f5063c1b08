#pragma once
// What the motion operators share: the emitter frame of a particle's birth
// record, the draws of random source 1 as angles and fractions, and the
// directions they fall back on.
//
//     const eEmitterFrame frame(particle);
//     Vec3 d;
//     if (!RadialDirection(particle.position, frame, false, d))
//         d = frame.In(SphereDirection());
#include <cstdint>

#include "flowfx/flowfx_api.h"
#include "geometry/vec3.h"

namespace xParticleFlow {

class eParticle;

// The emitter position O and its unit axes X, Y, Z, from the particle's
// birth record (the world's when it has none).
struct FLOWFX_LOCAL eEmitterFrame {
    explicit eEmitterFrame(const eParticle& particle);
    // The world vector x·X + y·Y + z·Z.
    Vec3 In(const Vec3& local) const;

    Vec3 origin, x, y, z;
};

FLOWFX_LOCAL float Dot(const Vec3& a, const Vec3& b);
// A draw of source 1 as an angle in [0, 2π), and as a fraction in [0, 1).
FLOWFX_LOCAL float AngleDraw();
FLOWFX_LOCAL float FractionDraw();
// Two angle draws a, b: (cos a·sin b, sin a·sin b, cos b), in frame terms.
FLOWFX_LOCAL Vec3 SphereDirection();
// One angle draw: a world unit vector perpendicular to the axis.
FLOWFX_LOCAL Vec3 PerpendicularDirection(const Vec3& axis);
// The unit direction away from O, or (fromAxis) away from the line through
// O along Z; false when the distance is below 1e-5.
FLOWFX_LOCAL bool RadialDirection(const Vec3& p, const eEmitterFrame& frame, bool fromAxis, Vec3& out);
// Around the axis: the radial direction from the axis crossed with Z, or
// the perpendicular direction where there is none.
FLOWFX_LOCAL Vec3 TangentDirection(const Vec3& p, const eEmitterFrame& frame);

// The "application" names, without regard to case: 0 origin, 1 axis, −1
// any other.
enum eApplication : int32_t { eApplyUnknown = -1, eApplyOrigin = 0, eApplyAxis = 1 };
FLOWFX_LOCAL int32_t ApplicationNamed(const char* name);

}  // namespace xParticleFlow
