// The land collision.
#include "flowfx/operator_collide.h"

#include <cmath>

#include "base/debug.h"
#include "flowfx/internal/library_records.h"
#include "flowfx/internal/operator_frame.h"
#include "flowfx/land_height.h"
#include "flowfx/loading.h"
#include "flowfx/particle.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "scene/land/land_queries.h"

namespace xParticleFlow {

namespace {
// Keeps particles above the land and makes them bounce. Load reads the settings and the collision
// list; PostProcess, run after the move, compares the new height with the ground. Two flags on the
// particle link one step to the next: one marks that an earlier step was checked, the other that
// contact is already under way.
constexpr xDebug::eWhere kBadRestitution{"operator_collide", 61};
}  // namespace

const eOperator::eInfo* eOperatorCollideLand::IR_Info() const { return &xRecords::CollideLand(); }

void eOperatorCollideLand::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("precized")) {
            precized = reader.GetBool();
        } else if (item.IsKey("real_reflection")) {
            realReflection = reader.GetBool();
        } else if (item.IsKey("restitution")) {
            restitution = reader.GetFloat();
            // Written so that a value that is no number fails too.
            if (!(restitution >= 0 && restitution <= 1))
                xDebug::Error(kBadRestitution, "collide.land: restitution should be in range [0..1]");
        } else if (item.IsKey("on_collision(once)")) {
            LoadOperatorList(reader, onCollision);
        }
    }
}

void eOperatorCollideLand::PostProcess(eParticle& particle)
{
    static const eParticleFlags::eId2 init("collision.land.init");
    static const eParticleFlags::eId2 collided("collision.land.collided");
    float h = 0;
    // Without a ground height the particle and its flags stay as they are.
    if (!GroundHeight(particle.position, precized, h))
        return;
    Vec3& p = particle.position;
    Vec3& v = particle.velocity;
    if (h <= p.z) {
        // Being at or above the ground ends the contact, so the next dip counts as a new
        // collision.
        particle.flags.Flag(collided, false);
    } else {
        p.z = h;
        // A particle found below ground on its first check is just lifted, with no bounce and no
        // collision list.
        if (particle.flags.Flag(init)) {
            if (particle.flags.Flag(collided)) {
                // Still below ground one step after a bounce, the particle is stopped instead of
                // bouncing again.
                v = Vec3(0, 0, 0);
            } else {
                particle.flags.Flag(collided, true);
                const float e = restitution;
                if (!realReflection) {
                    // Treats the ground as level: restitution 0.5 turns (2, 0, -4) into (1, 0, 2).
                    v = Vec3(e * v.x, e * v.y, -e * v.z);
                } else {
                    const Vec3 n = xScene::LandNormal(Vec2(p.x, p.y));
                    Vec3 w = v;
                    w *= e;
                    const float length2 = w.Norm2();
                    // Guards the division by the length; a speed this small, or a restitution of
                    // 0, ends in rest.
                    if (length2 > 1e-10f) {
                        const float length = std::sqrt(length2);
                        Vec3 u = w / length;
                        // Mirrors the unit direction about the normal. With n = (0, 0, 1),
                        // direction (0.6, 0, -0.8) has dot -0.8 and becomes (0.6, 0, 0.8); the
                        // damped speed is then put back.
                        u.DisplaceU(n, -2 * Dot(u, n));
                        v = u;
                        v *= length;
                    } else {
                        v = Vec3(0, 0, 0);
                    }
                }
                // Runs on the first step of a contact, after the new velocity is set, so the
                // list's operators see the bounced particle.
                onCollision.Run(particle);
            }
        }
    }
    particle.flags.Flag(init, true);
}

}  // namespace xParticleFlow
