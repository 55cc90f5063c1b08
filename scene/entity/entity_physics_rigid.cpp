// An entity's rigid body: the entity's transform beside the centre of mass,
// the clamps and the choice of step of a quant, the rest test.
#include <algorithm>
#include <cmath>

#include "geometry/synced_math.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/internal/entity_physics_vec.h"

namespace xEntity::xPhysics {
namespace {

using Physics::xInternal::Cross;
using Physics::xInternal::Dot;
using Physics::xInternal::Mul;

// A solid box of 70 x 40 x 45 and mass 20: (m/12)(y² + z², z² + x², x² + y²).
const Vec3 kBoxInertia(6041.6665f, 11541.667f, 10833.333f);
// The inertia above was worked out with this mass: 20 / 12 × (40² + 45²) is 6041.67. Change the
// two together.
constexpr float kBoxMass = 20;
constexpr float kGravity = -9.81f;
// A time constant in seconds, not a rate: with no outside force a velocity drops to 1/e of itself
// in 2 s, and a larger value damps less.
constexpr float kDamping = 2.0f;
constexpr float kMaxSpeed = 250;
// A quarter turn a step at most.
constexpr float kQuarterTurn = 2 * 3.1415927f * 0.25f;
// Seconds between rest tests, and the distance and arc that count as rest
// for steps of up to 0.02 s.
constexpr float kRestPeriod = 0.6f;
constexpr float kRestDistance = 0.05f;

}  // namespace

// The first rest test measures against the identity pose, as no earlier pose exists.
eRigidBody::eRigidBody() : lastTested_(Matrix34::ID)
{
    linearDamping_ = kDamping;
    angularDamping_ = kDamping;
    Build(kBoxInertia, kBoxMass);
}

bool eRigidBody::Build(const Vec3& inertia, float mass) { return Setup(Vec3(0, 0, kGravity), inertia, mass); }

void eRigidBody::SetBodyPosition(const Vec3& position)
{
    // A body moved by hand loses its rest and has to earn it again in RestTest.
    stable_ = 0;
    SetPosition(position);
}

void eRigidBody::ImpulsiveForceAtPoint(const Vec3& impulse, const Vec3& point)
{
    // Off-centre impulses also spin the body, through the lever arm from the centre of mass at the
    // time of the call.
    AddImpulse(impulse);
    AddAngularImpulse(Cross(point - position_, impulse));
}

void eRigidBody::SetWorld(const Matrix34& m)
{
    stable_ = 0;
    // The body's position is its centre of mass, not the entity's origin, so the offset is turned
    // into world axes and added. GetWorld subtracts it again.
    position_ = m.Position() + m.Rotation().Xform(comOffset_);
    Physics::Mat3 rotation;
    // The entity's matrix stores one axis after another, the body's holds the axes as columns:
    // e[5], the z of the second axis, goes to m[2][1]. GetWorld must mirror this indexing.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            rotation.m[i][j] = m.e[3 * j + i];
    SetOrientation(rotation);
}

void eRigidBody::GetWorld(Matrix34& m) const
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m.e[3 * i + j] = rotation_.m[j][i];
    m.Position() = position_ - rotation_ * comOffset_;
}

Vec3 eRigidBody::GetPointVelocity(const Vec3& point) const
{
    return velocity_ + Cross(angularVelocity_, point - position_);
}

void eRigidBody::SetComPosition(const Vec3& com, const Matrix34& entity)
{
    Matrix34 inverse;
    // The offset is kept in the entity's own axes, so it stays true as the entity moves. The other
    // branch serves a transform for which SetInverse reports failure.
    if (inverse.SetInverse(entity))
        comOffset_ = inverse.Xform(com);
    else
        comOffset_.SetUnxform(entity, com);
}

void eRigidBody::Integrate(float dt)
{
    // Scales the whole vector, which keeps its direction: a speed of 500 is halved to 250.
    const float speed2 = velocity_.Norm2();
    if (speed2 > kMaxSpeed * kMaxSpeed)
        velocity_ = Mul(velocity_, kMaxSpeed / std::sqrt(speed2));
    // The limit depends on the step: for dt = 0.02 it is about 78.5 rad/s.
    const float maxTurn = kQuarterTurn / dt;
    const float turn2 = angularVelocity_.Norm2();
    if (turn2 > maxTurn * maxTurn)
        angularVelocity_ = Mul(angularVelocity_, maxTurn / std::sqrt(turn2));
    // A step with contacts takes the single-evaluation integrator, a free one the four-stage one.
    // The flag is cleared afterwards, so a contact must be reported anew for each step.
    if (contactThisStep_)
        Step(dt, false);
    else
        StepFourthOrder(dt, false);
    contactThisStep_ = 0;
    RestTest(dt);
}

void eRigidBody::RestTest(float dt)
{
    restClock_ += dt;
    if (!(restClock_ > kRestPeriod))
        return;
    // Subtracting keeps the remainder, so the tests hold their average period: a clock at 0.61
    // goes on from 0.01.
    restClock_ -= kRestPeriod;
    // Longer steps get a wider limit: dt = 0.04 doubles it to 0.1.
    const float scale = std::max(1.0f, 50 * dt);
    Matrix34 pose;
    GetWorld(pose);
    const Vec3 moved = pose.Position() - lastTested_.Position();
    const float d2 = Dot(moved, moved);
    const Vec3* axes[3] = {&pose.AxisX(), &pose.AxisY(), &pose.AxisZ()};
    const Vec3* last[3] = {&lastTested_.AxisX(), &lastTested_.AxisY(), &lastTested_.AxisZ()};
    const float apogees[3] = {boundApogees_.x, boundApogees_.y, boundApogees_.z};
    float arc = 0;
    // Rounding can push the dot product of two unit axes just past 1, where the arc cosine is
    // undefined, hence the clamp. The angle times the body's extent gives an arc: 0.01 rad at 10
    // is 0.1, too much for a limit of 0.05.
    for (int i = 0; i < 3; ++i)
        arc = std::max(arc, xMath::Acos(std::clamp(Dot(*axes[i], *last[i]), -1.0f, 1.0f)) * apogees[i]);
    const float limit = kRestDistance * scale;
    stable_ = d2 < limit * limit && arc < limit && !forceUnstable_;
    // Stored whatever the outcome, so the next test measures one period's motion alone. A steady
    // creep of 0.04 per period still counts as rest.
    lastTested_ = pose;
}

}  // namespace xEntity::xPhysics
