// The rigid body's forces, its accelerations and its two integrators.
#include <cmath>
#include <cstring>

#include "geometry/synced_math.h"
#include "scene/entity/entity_physics_body.h"
#include "scene/entity/internal/entity_physics_vec.h"

namespace Physics {
namespace {

using xInternal::Cross;
using xInternal::Div;
using xInternal::Mul;

// Hamilton product: the result turns by b first and then by a. Rotated depends on this order, and
// swapping the factors would apply the new turn in the body's own axes.
Quaternion Product(const Quaternion& a, const Quaternion& b)
{
    return Quaternion(a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                      a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w);
}

}  // namespace

// Turns q by the world-space angular velocity w held constant for t. The half angle is what a unit
// quaternion needs: w = (0, 0, 2) over t = 0.5 gives h = 0.5, a turn of 1 radian about z.
Quaternion Rotated(const Quaternion& q, const Vec3& w, float t)
{
    const float speed = w.Norm();
    // A body without spin has no axis, and the divisions by speed below would yield NaN.
    if (speed == 0)
        return q;
    const float h = t * speed / 2;
    const float s = xMath::Sin(h);
    const Vec3 axis(w.x / speed, w.y / speed, w.z / speed);
    return Product(Quaternion(xMath::Cos(h), s * axis.x, s * axis.y, s * axis.z), q);
}

// The lever arm is taken from the centre of mass as it is now, with the point in world space. With
// the centre at the origin, a force (0, 0, 10) at (1, 0, 0) adds the torque (0, -10, 0). The
// contribution lasts until EndOfStep overwrites the step sums.
void CRigidBody::AddStepForceAtPoint(const Vec3& f, const Vec3& point)
{
    stepForce_ += f;
    stepTorque_ += Cross(point - position_, f);
}

// These sums outlive a step: EndOfStep copies them into the step sums, so a force added here first
// acts after the next EndOfStep. The torque is fixed at the call and doesn't follow the body as it
// moves.
void CRigidBody::AddWorldForceAtPoint(const Vec3& f, const Vec3& point)
{
    worldForce_ += f;
    worldTorque_ += Cross(point - position_, f);
}

void CRigidBody::ClearBodyForce()
{
    bodyForce_ = Vec3(0, 0, 0);
    bodyForceOn_ = 0;
}

void CRigidBody::AddBodyForce(const Vec3& f)
{
    bodyForce_ += f;
    bodyForceOn_ = 1;
}

// The point is an offset from the centre of mass in body axes, hence no position_ is subtracted.
// EndOfStep turns both sums into world axes.
void CRigidBody::AddBodyForceAtPoint(const Vec3& f, const Vec3& point)
{
    AddBodyForce(f);
    AddBodyTorque(Cross(point, f));
}

void CRigidBody::ClearBodyTorque()
{
    bodyTorque_ = Vec3(0, 0, 0);
    bodyTorqueOn_ = 0;
}

void CRigidBody::AddBodyTorque(const Vec3& t)
{
    bodyTorque_ += t;
    bodyTorqueOn_ = 1;
}

CRigidBody::eDecay CRigidBody::Decay(float dt) const
{
    // Taken once a step: every stage of a step decays alike. Steps of one
    // length with the same time constants decay alike as well.
    const float taus[2] = {linearDamping_, angularDamping_};
    // The cache key is compared bit for bit, so a change in dt or in either time constant forces
    // new exponentials.
    if (std::memcmp(&decayDt_, &dt, sizeof dt) == 0 && std::memcmp(decayTaus_, taus, sizeof taus) == 0)
        return decay_;
    eDecay decay{0, 0};
    // A time constant of zero or less means no damping and leaves the rate at 0. For τ = 2 and dt
    // = 0.02 the rate is (1 - e^-0.01) / 0.02, about 0.4975. dt must not be zero; both integrators
    // return or skip before asking.
    if (linearDamping_ > 0)
        decay.linear = (1 - xMath::Exp(-dt / linearDamping_)) / dt;
    if (angularDamping_ > 0)
        decay.angular = (1 - xMath::Exp(-dt / angularDamping_)) / dt;
    decayDt_ = dt;
    decayTaus_[0] = taus[0];
    decayTaus_[1] = taus[1];
    decay_ = decay;
    return decay;
}

void CRigidBody::Evaluate(const eDecay& decay, Vec3& a, Vec3& alpha) const
{
    const Vec3& w = angularVelocity_;
    // Euler's equation: w × Iw is the gyroscopic term, which turns the spin of an uneven body even
    // when no torque acts.
    alpha = inverseWorldInertia_ * (stepTorque_ - Cross(w, worldInertia_ * w));
    if (angularDamping_ > 0)
        alpha -= Mul(w, decay.angular);
    const Vec3 external = Div(stepForce_, mass_) + gravity_;
    // Without damping there is no terminal velocity to relax to, so the plain acceleration is
    // returned.
    if (linearDamping_ <= 0) {
        a = external;
        return;
    }
    // Relaxes the velocity towards the terminal one: a first-order step
    // moves it by exactly the fraction 1 - e^(-dt/τ).
    const Vec3 terminal = Mul(external, linearDamping_);
    // With τ = 2 and gravity -9.81 the terminal velocity is -19.62. A body at rest with dt = 0.02
    // then gets about -9.76, slightly less than free fall.
    a = Mul(-(velocity_ - terminal), decay.linear);
}

void CRigidBody::EndOfStep()
{
    // Assigned, not added: this drops what was applied for the finished step alone and seeds the
    // next one with the lasting forces.
    stepForce_ = worldForce_;
    if (bodyForceOn_)
        stepForce_ += ToWorld(bodyForce_);
    stepTorque_ = worldTorque_;
    if (bodyTorqueOn_)
        stepTorque_ += ToWorld(bodyTorque_);
    Refresh();
}

void CRigidBody::Step(float dt, bool skipImpulses)
{
    if (dirty_)
        Refresh();
    if (!skipImpulses)
        ApplyImpulses();
    // A zero step still applies impulses and refreshes, but leaves the step forces waiting for a
    // step that has a length.
    if (dt != 0) {
        Vec3 a, alpha;
        Evaluate(Decay(dt), a, alpha);
        acceleration_ = a;
        angularAcceleration_ = alpha;
        // Semi-implicit Euler: the velocities advance first, and the new ones move the position
        // and orientation. Moving with the old velocities would be the less stable explicit form.
        angularVelocity_ += Mul(alpha, dt);
        velocity_ += Mul(a, dt);
        position_ += Mul(velocity_, dt);
        orientation_ = Rotated(orientation_, angularVelocity_, dt);
        EndOfStep();
    }
    Refresh();
}

void CRigidBody::StepFourthOrder(float dt, bool skipImpulses)
{
    if (dirty_)
        Refresh();
    if (!skipImpulses)
        ApplyImpulses();
    if (dt == 0) {
        Refresh();
        return;
    }
    // The stages overwrite the live state, so the start is kept here and the final update is built
    // from it, not from the last trial state.
    const Quaternion q0 = orientation_;
    const Vec3 x0 = position_, w0 = angularVelocity_, v0 = velocity_;
    Vec3 dv[4], dw[4];
    const eDecay decay = Decay(dt);
    // Each stage sets the state, refreshes and evaluates.
    const auto stage = [&](int k, const Quaternion& q, const Vec3& x, const Vec3& w, const Vec3& v) {
        orientation_ = q;
        position_ = x;
        angularVelocity_ = w;
        velocity_ = v;
        Refresh();
        Vec3 a, alpha;
        Evaluate(decay, a, alpha);
        dv[k] = Mul(a, dt);
        dw[k] = Mul(alpha, dt);
    };
    const float half = dt / 2;
    stage(0, q0, x0, w0, v0);
    // Each later stage starts again from the saved state, advanced with the slopes of the one
    // before: half a step for the two middle stages, a whole step for the last.
    stage(1, Rotated(q0, w0, half), x0 + Mul(v0, half), w0 + Div(dw[0], 2), v0 + Div(dv[0], 2));
    stage(2, Rotated(q0, w0 + Div(dw[0], 2), half), x0 + Mul(v0 + Div(dv[0], 2), half), w0 + Div(dw[1], 2),
          v0 + Div(dv[1], 2));
    stage(3, Rotated(q0, w0 + Div(dw[1], 2), dt), x0 + Mul(v0 + Div(dv[1], 2), dt), w0 + dw[2], v0 + dv[2]);
    orientation_ = Rotated(q0, w0 + Div(dw[0] + dw[1] + dw[2], 6), dt);
    // The usual 1-2-2-1 average of the stage velocities v0, v0 + dv0/2, v0 + dv1/2 and v0 + dv2
    // collapses to this sum, which is why dv[3] is absent. With a constant dv it gives v0 + dv/2.
    position_ = x0 + Mul(v0 + Div(dv[0] + dv[1] + dv[2], 6), dt);
    angularVelocity_ = w0 + Div(dw[0] + Mul(dw[1], 2) + Mul(dw[2], 2) + dw[3], 6);
    velocity_ = v0 + Div(dv[0] + Mul(dv[1], 2) + Mul(dv[2], 2) + dv[3], 6);
    // The reported accelerations are averages over the step, not the value of one stage.
    acceleration_ = Div(velocity_ - v0, dt);
    angularAcceleration_ = Div(angularVelocity_ - w0, dt);
    EndOfStep();
}

}  // namespace Physics
