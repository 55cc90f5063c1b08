// The particle systems' mover.
#include "emitters/mover.h"

#include <cmath>

#include "emitters/internal/draws.h"
#include "emitters/particle.h"
#include "flowfx/land_height.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_token.h"
#include "loombase/quant.h"
#include "scene/env/env_wind.h"
#include "scene/land/land_queries.h"

namespace xParticleSystem {

namespace {
// Moves one particle at a time for the manager, with settings LoadIt reads from the mover's block.
// Step tests the land at the present position, then moves the particle, then damps its speed and
// applies gravity. TestLand reports a bounce or a stop through the particle's flags, which the
// manager's Quant reads. One mover serves many particles, so its own fields hold nothing that
// belongs to a single one.
void Flag(uint32_t& flags, uint32_t bits, bool on) { flags = on ? flags | bits : flags & ~bits; }
}  // namespace

void eMover::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("damping")) {
        damping = reader.GetFloat();
    } else if (item.IsKey("gravity")) {
        for (auto part = reader.begin(); part != reader.end(); ++part)
            if (part.IsKey("value"))
                gravity = reader.GetFloat();
    } else if (item.IsKey("collisions")) {
        for (auto part = reader.begin(); part != reader.end(); ++part) {
            // "precised" also sets F_TERRAIN, since Step makes no land test without it.
            if (part.IsKey("terrain"))
                Flag(flags, F_TERRAIN, xInternal::ReadFlag(reader));
            else if (part.IsKey("precised"))
                Flag(flags, F_TERRAIN | F_PRECISE, xInternal::ReadFlag(reader));
            else if (part.IsKey("restitution"))
                restitution = reader.GetFloat();
            else if (part.IsKey("once"))
                Flag(flags, F_ONCE, xInternal::ReadFlag(reader));
            else if (part.IsKey("reflection"))
                Flag(flags, F_REFLECTION, xInternal::ReadFlag(reader));
        }
    } else if (item.IsKey("nodependonwind")) {
        wind = !xInternal::ReadFlag(reader);
    }
}

void eMover::TestLand(eParticle& particle) const
{
    float ground = 0;
    if (!xParticleFlow::GroundHeight(particle.position, (flags & F_PRECISE) != 0, ground))
        return;
    if (ground > particle.position.z) {
        particle.position.z = ground;
        // The first test only lifts a particle born below the land; bounces start with the second.
        if (particle.flags & eParticle::F_TERRAIN_TESTED) {
            Vec3& v = particle.speed;
            // With restitution 0.5 on flat land, a speed of (3, 0, -4) becomes (1.5, 0, 2) by
            // reflection, which scales the whole vector, and (3, 0, 2) without it, where only z is
            // scaled.
            if (flags & F_REFLECTION) {
                Vec3 w = v;
                w *= restitution;
                const float length2 = w.Norm2();
                Vec3 unit(0, 0, 1);
                float c = 0;
                if (length2 > 1e-10f) {
                    c = std::sqrt(length2);
                    unit = w / c;
                }
                const Vec3 n = xScene::LandNormal(Vec2(particle.position.x, particle.position.y));
                const float d = unit.x * n.x + unit.y * n.y + unit.z * n.z;
                unit.DisplaceU(n, -2 * d);
                v = unit;
                v *= c;
            } else {
                v.z = -v.z * restitution;
            }
            // This is a speed under 0.0015. A resting particle still ages, but from the next quant
            // on the manager no longer steps it.
            if (v.Norm2() < 2.25e-6f) {
                v = Vec3(0, 0, 0);
                particle.flags |= eParticle::F_REST;
            }
            // Quant looks at the flag after Step, so the visualizer learns of the bounce in the
            // same quant.
            particle.Stage(eParticle::stageCollided);
            particle.flags |= eParticle::F_STAGE_CHANGED;
        }
        if (flags & F_ONCE)
            particle.flags |= eParticle::F_REST;
    }
    particle.flags |= eParticle::F_TERRAIN_TESTED;
}

void eMover::Step(eParticle& particle)
{
    const float dt = eQuantImpl::delta;
    if (flags & F_TERRAIN)
        TestLand(particle);
    particle.position.DisplaceU(particle.speed, dt);
    // Wind shifts the position and leaves the speed alone, so it is neither damped nor built up.
    if (wind)
        particle.position.DisplaceU(xScene::xEnvironment::WindSpeed(), dt);
    // The exponential is worked out only when dt changes; the initial -1 forces the first time.
    // Damping 2 and dt 0.1 give about 0.951. Damping altered after that has no effect until dt
    // changes.
    if (dt != cachedDt) {
        cachedDt = dt;
        factor = std::exp(-dt / damping);
    }
    particle.speed.x *= factor;
    particle.speed.y *= factor;
    particle.speed.z = factor * particle.speed.z + dt * -gravity;
}

}  // namespace xParticleSystem
