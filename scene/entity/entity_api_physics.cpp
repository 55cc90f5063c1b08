// The body's quantities and the pushes that go to physics.
#include "scene/entity/entity_api_physics.h"

#include <algorithm>
#include <cmath>

#include "base/console.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_zones.h"
#include "scene/entity/internal/entity_api_impulse.h"
#include "scene/entity/internal/entity_api_size.h"

namespace xEntity {
namespace {

// Without a zones extender an entity counts as a body of half a unit.
constexpr float kDefaultRadius = 0.5f;
// In radians, about 1.5708.
constexpr float kQuarterTurn = 0.25f * 6.2831855f;
// Radians per second per unit of a 24-bit draw: a twelfth of a turn per
// second at most.
constexpr float kSpinPerDraw = 3.120892e-8f;
constexpr float kHalfDraws = 8388608.0f;  // 2^23

float Largest(const Vec3& v) { return std::max({v.x, v.y, v.z}); }
float Smallest(const Vec3& v) { return std::min({v.x, v.y, v.z}); }


}  // namespace

float Mass(const eEntity* entity)
{
    // The notification carries this variable's address and the extenders write through it, so its
    // starting value is the result when nobody answers. Velocity works the same way.
    float mass = 0;
    NC_GetMass(&mass).Send(entity);
    return mass;
}

Vec3 Velocity(const eEntity* entity)
{
    Vec3 velocity(0, 0, 0);
    NC_GetVelocity(&velocity).Send(entity);
    return velocity;
}

float Radius(const eEntity* entity)
{
    if (!entity)
        return 0;
    const eZones* zones = Zones(entity);
    // The scale applies to the default too: at scale 2 an entity without zones has radius 1.
    // Height applies no scale of its own.
    return (zones ? zones->Radius() : kDefaultRadius) * entity->Scale();
}

float Height(const eEntity* entity)
{
    const eZones* zones = Zones(entity);
    return zones ? xInternal::EnclosingRadius(zones->Boundary()) : kDefaultRadius;
}

bool Stationary(const eEntity* entity)
{
    const eZones* zones = Zones(entity);
    return zones && zones->Stationary();
}

namespace xInternal {

float EnclosingRadius(const xGeometry::eBox3& box)
{
    Vec3 diagonal;
    diagonal.SetSub(box.max, box.min);
    // Half the box's diagonal: a box of 2 by 3 by 6 has a diagonal of 7 and gives 3.5.
    return 0.5f * diagonal.Norm();
}

// Estimates the turning speed after the impulse as torque over the smallest moment of inertia plus
// the present spin, and compares it with the speed that makes a quarter turn in one quant. With a
// quant of 0.05 s the limit is about 31.4 radians per second, so an estimate of 62.8 gives a share
// of 0.5.
float ImpulseShare(const xPhysics::eRigidBody& body, const Vec3& point, const Vec3& impulse, float quantSeconds)
{
    const float moment = Smallest(body.Inertia());
    // Both values are divisors below. A share of 0 makes ImpulsiveForce send the whole impulse to
    // the centre of mass.
    if (moment == 0 || quantSeconds == 0)
        return 0;
    Vec3 torque;
    torque.SetCross(point - body.ComPosition(), impulse);
    const float turn = Largest(torque) / moment + Largest(body.AngularVelocity());
    const float limit = kQuarterTurn / quantSeconds;
    return limit < turn ? limit / turn : 1;
}

// Maps a 24-bit draw into the open range -1 to 1. The added half makes it symmetric and keeps it
// off zero: draw 0 gives -8388607.5 / 8388608 and draw 16777215 the same with a plus sign.
float SignedDraw(uint32_t draw) { return (static_cast<float>(draw) - kHalfDraws + 0.5f) / kHalfDraws; }

Vec3 FalldownSpin(xRnd::eRandomizer& random)
{
    // The order of the draws, y, then x, then speed, is part of the result: swapping them gives
    // another spin for the same random sequence.
    const float y = SignedDraw(random.Next());
    const float x = SignedDraw(random.Next());
    const float speed = static_cast<float>(random.Next()) * kSpinPerDraw;
    Vec3 axis(x, y, 0);
    // Two draws near the middle leave an axis too short to give a direction, so the spin then goes
    // about z.
    if (axis.Norm2() > 1e-10f) {
        axis.Unify(speed);
        return axis;
    }
    return Vec3(0, 0, speed);
}

}  // namespace xInternal

void ImpulsiveForce(eEntity* entity, const Vec3& point, const Vec3& impulse)
{
    // Physics has to accept the entity for simulation before its rigid body is asked for.
    if (!entity || !xPhysics::SimulationTry(entity, SR_FORCED, "API:ImpulsiveForce"))
        return;
    if (point.IsZero(1e-5f))
        xConsole::eWriter(1) << "impulse point for " << Dump(entity) << " is zero" << xConsole::endl;
    xPhysics::eRigidBody* body = xPhysics::RigidBody(entity);
    if (!body)
        return;
    const float share = xInternal::ImpulseShare(*body, point, impulse, eQuantImpl::delta);
    // The two parts add up to the full impulse, so the push stays whole and only the turning
    // shrinks: a share of 0.25 puts a quarter at the point and three quarters at the centre.
    if (share < 1) {
        Vec3 atPoint, atCentre;
        atPoint.SetScale(impulse, share);
        atCentre.SetScale(impulse, 1 - share);
        body->ImpulsiveForceAtPoint(atPoint, point);
        body->ImpulsiveForce(atCentre);
    } else {
        body->ImpulsiveForceAtPoint(impulse, point);
    }
}

void Falldown(eEntity* entity)
{
    // The extenders are asked first; once one answers, physics is left alone.
    if (!entity || NC_Falldown().Send(entity).Answered())
        return;
    if (!xPhysics::SimulationTry(entity, SR_FORCED, "Entity::Falldown"))
        return;
    // Drawn before the body is looked up, so three numbers leave the shared randomizer even when
    // there is no body.
    const Vec3 spin = xInternal::FalldownSpin(*xRnd::randomizer);
    if (xPhysics::eRigidBody* body = xPhysics::RigidBody(entity))
        body->SetAngularVelocity(spin);
}

}  // namespace xEntity
