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

#include "flowfx/birth.h"
#include "flowfx/flowfx_api.h"
#include "flowfx/particle.h"
#include "flowfx/internal/random_sources.h"
#include "flowfx/random.h"
#include "geometry/vec3.h"

namespace xParticleFlow {

// The emitter position O and its unit axes X, Y, Z, from the particle's
// birth record (the world's when it has none).
// Inline: every motion operator builds one per particle and frame.
struct FLOWFX_LOCAL eEmitterFrame {
    explicit eEmitterFrame(const eParticle& particle)
    {
        if (const eBirth* birth = particle.birth) {
            origin = birth->frame.Position();
            x = birth->frame.AxisX();
            y = birth->frame.AxisY();
            z = birth->frame.AxisZ();
        }
    }
    // The world vector x·X + y·Y + z·Z.
    Vec3 In(const Vec3& local) const
    {
        Vec3 world;
        world.SetDisplaceUVW(x, local.x, y, local.y, z, local.z);
        return world;
    }

    Vec3 origin{0, 0, 0}, x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
};

inline float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// A draw of source 1 as an angle in [0, 2π), and as a fraction in [0, 1).
inline float AngleDraw()
{
    return float(xInternal::Sources()[eParticleSource].Draw()) * (6.2831853f / 16777216.0f);
}
inline float FractionDraw() { return float(xInternal::Sources()[eParticleSource].Draw()) * (1.0f / 16777216.0f); }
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
