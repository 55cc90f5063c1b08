// The particle generator's emission.
#include <algorithm>
#include <cmath>

#include "base/set.h"
#include "emitters/generator.h"
#include "emitters/internal/draws.h"
#include "emitters/manager.h"
#include "emitters/view.h"
#include "emitters/visualizer.h"
#include "loombase/quant.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_fx.h"

namespace xParticleSystem {

namespace {

// Turns a generator's settings into new particles. Emit adds rate times quant length to an
// accumulator, takes whole particles from it, places them with the one frame EmissionFrame gives
// for that quant and hands them to the manager. The random values come from one shared randomizer,
// so the order of the draws is part of the result.
float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The rows of the rotation that turns (0, 0, 1) onto the unit axis: the
// images of the three unit vectors.
Matrix34 TurnOnto(const Vec3& axis)
{
    const Vec3 k(0, 0, 1);
    const float angle = std::acos(std::clamp(Dot(k, axis), -1.0f, 1.0f));
    Vec3 about;
    about.SetCross(k, axis);
    // An axis along z leaves a cross product too short to normalise. For (0, 0, 1) the angle is 0
    // as well, so the turn is the identity.
    if (about.Norm2() <= 1e-10f)
        about = k;
    else
        about /= about.Norm();
    const float c = std::cos(angle), s = std::sin(angle);
    Matrix34 turn = Matrix34::ID;
    for (Vec3* row : {&turn.AxisX(), &turn.AxisY(), &turn.AxisZ()}) {
        const Vec3 v = *row;
        Vec3 cross;
        // Rodrigues' formula: v cos + (about x v) sin + about (about . v)(1 - cos). Cross and dot
        // both need the unturned v.
        cross.SetCross(about, v);
        Vec3 turned = v;
        turned *= c;
        turned.DisplaceU(cross, s);
        turned.DisplaceU(about, Dot(about, v) * (1 - c));
        *row = turned;
    }
    turn.Position() = Vec3(0, 0, 0);
    return turn;
}

Vec3 Turned(const Matrix34& turn, const Vec3& v)
{
    // The position of the matrix takes no part, so Emit adds the origin itself, to points and not
    // to directions.
    Vec3 out;
    out.SetDisplaceUVW(turn.AxisX(), v.x, turn.AxisY(), v.y, turn.AxisZ(), v.z);
    return out;
}

int32_t MinCount()
{
    const auto* set = static_cast<const xSet::eSet<int>*>(xSet::Find("r_particleMinCount", &typeid(int)));
    return set ? set->Value() : 5;
}

}  // namespace

Matrix34 eGenerator::EmissionFrame() const
{
    xRnd::eRandomizer& draws = *xRnd::randomizer;
    const Matrix34 world = view && view->Bone() ? view->Bone()->MatrixWorld() : Matrix34::ID;
    Vec3 axis = (flags & F_AXIS_Z) ? Vec3(0, 0, 1) : world.AxisX();
    if (flags & F_DEFLECTED) {
        // Pitch is measured from z: an axis of (1, 0, 0) has yaw 0 and pitch π/2, and a theta of
        // -π/2 turns it to (0, 0, 1).
        const float yaw = std::atan2(axis.y, axis.x) + psi.Value(draws);
        const float length = axis.Norm();
        const float pitch = std::acos(length > 0 ? axis.z / length : 1.0f) + theta.Value(draws);
        axis = Vec3(std::cos(yaw) * std::sin(pitch), std::sin(pitch) * std::sin(yaw), std::cos(pitch));
    }
    Matrix34 frame = TurnOnto(axis);
    frame.Position() = world.Position() + offset;
    return frame;
}

Vec3 eGenerator::Turn(const Matrix34& frame, const Vec3& v) { return Turned(frame, v); }

bool eGenerator::Emit(eManager& manager)
{
    const float dt = eQuantImpl::delta;
    xRnd::eRandomizer& draws = *xRnd::randomizer;
    float perSecond = drawnRate;
    // Without a drawn rate the budget is spread over the central lifetime: 100 particles and 2
    // seconds give 50 per second.
    if (!(perSecond > 0))
        perSecond = lifetime.centre != 0 ? float(budget) / lifetime.centre : 0;
    if (perSecond > 0 && view && view->Bone()) {
        accumulator += perSecond * dt;
        int32_t n = int32_t(std::min(accumulator, float(eManager::maxAlive)));
        if (budget - live > 0)
            n = std::min(n, budget - live);
        // With block 0 the fraction waits for a later quant: 2.7 gives 2 births and keeps 0.7.
        // Otherwise births wait for a full block and the surplus is dropped: with block 10, a
        // total of 12.5 gives 10 and keeps 0.
        if (n >= block) {
            if (block != 0) {
                n = block;
                accumulator = float(block);
            }
            const Matrix34 turn = EmissionFrame();
            const Vec3 origin = turn.Position();
            const Vec3 ownerVelocity = owner ? xEntity::Velocity(owner) : Vec3(0, 0, 0);
            const bool small = budget < MinCount();
            const auto* system = dynamic_cast<const eView*>(view);
            eMover* const mover = system ? system->Mover() : nullptr;
            eVisualizer* const visualizer = system ? system->Visualizer() : nullptr;
            for (int32_t i = 0; i < n; ++i) {
                const float phi = xInternal::Angle();
                const float r = radius.Value(draws);
                Vec3 local, direction;
                if (law == lawDisk) {
                    const float a1 = alpha1.Value(draws), a0 = alpha0.Value(draws);
                    const float outer = radius.centre + radius.spread;
                    // The angle from the axis runs from a0 at the centre to a1 at the outer
                    // radius: r 1.5 of 3 with angles 0 and 0.6 gives 0.3. An outer radius near 0
                    // would divide by zero, so a1 is taken.
                    const float f = std::fabs(outer) < 0.00001f ? 1.0f : r / outer;
                    const float alpha = a0 + f * (a1 - a0);
                    local = Vec3(r * std::cos(phi), r * std::sin(phi), 0);
                    direction = Vec3(std::cos(phi) * std::sin(alpha), std::sin(alpha) * std::sin(phi), std::cos(alpha));
                } else {
                    const float a0 = alpha0.Value(draws), a1 = alpha1.Value(draws);
                    const float u = xInternal::Uniform();
                    // Drawing the cosine evenly, not the angle, spreads directions evenly over the
                    // sphere's surface; drawing the angle would crowd them at the pole.
                    const float beta = std::acos(std::cos(a0) + (std::cos(a1) - std::cos(a0)) * u);
                    direction = Vec3(std::sin(beta) * std::cos(phi), std::sin(beta) * std::sin(phi), std::cos(beta));
                    local = direction;
                    local *= r;
                }
                eBirth birth;
                birth.speed = Turned(turn, direction);
                birth.speed *= speed.Value(draws);
                birth.position = Turned(turn, local) + origin;
                // A random part of the quant's path keeps births of one quant from sharing a
                // start. The owner's velocity shifts only this start and is not kept in the
                // particle's speed.
                Vec3 drift = birth.speed + ownerVelocity;
                birth.position.DisplaceU(drift, dt * xInternal::Uniform());
                accumulator -= 1;
                birth.rotation = (flags & F_AUTOTURN) ? std::atan2(turn.AxisZ().y, turn.AxisZ().x) : 0.0f;
                birth.spawner = owner ? xEntity::FXSpawner(owner) : nullptr;
                birth.life = lifetime.Value(draws);
                if (birth.life == 0)
                    birth.life = 0.001f;
                const float share = VisibleShare();
                const float u = xInternal::Uniform();
                // A thinned particle is still added, ages and counts as live; it is just not
                // drawn. Generators with a budget under the minimum are not thinned.
                birth.visible = share > u || share == 1 || small;
                birth.mover = mover;
                birth.visualizer = visualizer;
                birth.colour = colours.empty() ? xColors::WHITE
                                               : colours[size_t(float(colours.size()) * xInternal::Uniform())];
                // The reference and the live count taken here are paired with Died and
                // ReleaseReference in the manager's Release.
                manager.Add(birth).generator = this;
                AddReference();
                ++live;
            }
        }
    }
    // A generator whose time is 0 from the start has no limit. Otherwise the quant that uses up
    // the rest returns false, and the view drops the generator.
    if (remaining > 0) {
        remaining -= dt;
        return remaining > 0;
    }
    return true;
}

}  // namespace xParticleSystem
