#pragma once
// One rigid body on its own: the centre of mass, the orientation, linear and
// angular velocity, mass and principal moments, persistent forces (in world
// and in body axes) and one-step forces, accumulated impulses, exponential
// damping and gravity, and two integrators: the fourth-order step (the
// default) and a first-order semi-implicit one (Step). Single precision,
// world units and seconds, +z up; the arithmetic takes the synced maths only.
//
//     Physics::CRigidBody body;
//     if (body.Setup(Vec3(0, 0, -9.81f), Vec3(1, 2, 3), 20)) {
//         body.AddImpulse(Vec3(0, 0, 40));
//         body.StepFourthOrder(0.033f);           // impulses first, then the step
//     }
#include <cstdint>

#include "geometry/quaternion.h"
#include "geometry/vec3.h"
#include "scene/scene_api.h"

struct Matrix44;

namespace Physics {

// A 3 × 3 matrix, m[row][column], acting on column vectors: M·v.
struct SCENE_API Mat3 {
    float m[3][3];

    Vec3 operator*(const Vec3& v) const
    {
        return Vec3(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                    m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z);
    }
    // Mᵀ·v.
    Vec3 Transposed(const Vec3& v) const
    {
        return Vec3(m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
                    m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z);
    }
};

class SCENE_API CRigidBody {
public:
    // No gravity, damping time constants 100 s, mass 1 and moments (1, 1, 1)
    // at the origin, at rest.
    CRigidBody();
    CRigidBody(const CRigidBody&) = default;
    CRigidBody& operator=(const CRigidBody&) = default;
    virtual ~CRigidBody();

    // The first-order step: impulses (unless skipped), then one step of dt
    // with the accelerations of the current state.
    virtual void Step(float dt, bool skipImpulses);
    // What the body has to say about a refused set-up; nothing here.
    virtual void Report(const char* message);
    // A hook for derived bodies; nothing here.
    virtual void Hook(int32_t code);
    // Orientation w x y z, position, angular velocity, velocity.
    virtual void GetState(float state[13]) const;
    // The same order; the quaternion is normalised and the body is dirty.
    virtual void SetState(const float state[13]);
    // Rows: the body axes in world (fourth entries 0), then the position
    // with 1.
    virtual void GetTransform(Matrix44& transform) const;
    virtual void GetPosition(Vec3& position) const;

    // Refuses (through Report, changing nothing) negative moments, moments
    // against the triangle rule and a mass that is not positive and finite.
    bool Setup(const Vec3& gravity, const Vec3& inertia, float mass);
    // The fourth-order step, with Step's arguments.
    void StepFourthOrder(float dt, bool skipImpulses = false);

    // Position of the centre of mass; every change marks the body dirty.
    void SetPosition(const Vec3& p);
    void SetPosition(float x, float y, float z) { SetPosition(Vec3(x, y, z)); }
    void AddPosition(const Vec3& d);
    void AddPosition(float x, float y, float z) { AddPosition(Vec3(x, y, z)); }
    void AddPositionLocal(const Vec3& d) { AddPosition(ToWorld(d)); }
    void AddPositionLocal(float x, float y, float z) { AddPositionLocal(Vec3(x, y, z)); }
    const Vec3& ComPosition() const { return position_; }

    // Orientation, always normalised.
    void SetOrientation(const Quaternion& q);
    void SetOrientation(float w, float x, float y, float z) { SetOrientation(Quaternion(w, x, y, z)); }
    // From a rotation matrix (column vectors: world = R·body).
    void SetOrientation(const Mat3& rotation);
    // Turns by the angle about a body axis.
    void RotateLocalX(float angle);
    void RotateLocalY(float angle);
    void RotateLocalZ(float angle);
    const Quaternion& Orientation() const { return orientation_; }

    const Vec3& Velocity() const { return velocity_; }
    Vec3 VelocityLocal() const { return ToBody(velocity_); }
    void SetVelocity(const Vec3& v)
    {
        velocity_ = v;
        dirty_ = 1;
    }
    void SetVelocity(float x, float y, float z) { SetVelocity(Vec3(x, y, z)); }
    void AddVelocityLocal(const Vec3& v) { SetVelocity(velocity_ + ToWorld(v)); }
    const Vec3& AngularVelocity() const { return angularVelocity_; }
    Vec3 AngularVelocityLocal() const { return ToBody(angularVelocity_); }
    void SetAngularVelocity(const Vec3& w)
    {
        angularVelocity_ = w;
        dirty_ = 1;
    }
    void SetAngularVelocity(float x, float y, float z) { SetAngularVelocity(Vec3(x, y, z)); }
    void SetAngularVelocityLocal(const Vec3& w) { SetAngularVelocity(ToWorld(w)); }
    // Mean accelerations over the last step.
    const Vec3& Acceleration() const { return acceleration_; }
    Vec3 AccelerationLocal() const { return ToBody(acceleration_); }
    const Vec3& AngularAcceleration() const { return angularAcceleration_; }
    Vec3 AngularAccelerationLocal() const { return ToBody(angularAcceleration_); }

    // Forces and torques of the next step only.
    void AddStepForce(const Vec3& f) { stepForce_ += f; }
    void AddStepForceLocal(const Vec3& f) { AddStepForce(ToWorld(f)); }
    void AddStepForceAtPoint(const Vec3& f, const Vec3& point);
    void AddStepTorque(const Vec3& t) { stepTorque_ += t; }
    void AddStepTorqueLocal(const Vec3& t) { AddStepTorque(ToWorld(t)); }
    // Persistent forces in world axes.
    void ClearWorldForce() { worldForce_ = Vec3(0, 0, 0); }
    void AddWorldForce(const Vec3& f) { worldForce_ += f; }
    void AddWorldForceAtPoint(const Vec3& f, const Vec3& point);
    void ClearWorldTorque() { worldTorque_ = Vec3(0, 0, 0); }
    void AddWorldTorque(const Vec3& t) { worldTorque_ += t; }
    // Persistent forces in body axes, switched on by adding, off by clearing.
    void ClearBodyForce();
    void AddBodyForce(const Vec3& f);
    // The force and the point in body axes.
    void AddBodyForceAtPoint(const Vec3& f, const Vec3& point);
    void ClearBodyTorque();
    void AddBodyTorque(const Vec3& t);
    // Impulses, applied at the start of the next step.
    void ClearImpulse() { impulse_ = Vec3(0, 0, 0); }
    void AddImpulse(const Vec3& j) { impulse_ += j; }
    void AddImpulseLocal(const Vec3& j) { AddImpulse(ToWorld(j)); }
    void ClearAngularImpulse() { angularImpulse_ = Vec3(0, 0, 0); }
    void AddAngularImpulse(const Vec3& j) { angularImpulse_ += j; }
    void AddAngularImpulseLocal(const Vec3& j) { AddAngularImpulse(ToWorld(j)); }

    // The principal moments ("TOI_body").
    const Vec3& Inertia() const { return inertia_; }
    const Mat3& InverseWorldInertia() const { return inverseWorldInertia_; }
    const Mat3& Rotation() const { return rotation_; }
    float Mass() const { return mass_; }
    const Vec3& GravityVector() const { return gravity_; }
    bool Dirty() const { return dirty_ != 0; }

protected:
    // The derived data from the orientation and the moments.
    void Refresh();
    void ApplyImpulses();
    // The damping of a step of dt: (1 - e^(-dt/τ)) / dt, linear and angular.
    struct eDecay {
        float linear;
        float angular;
    };
    eDecay Decay(float dt) const;
    // Accelerations at the current state for a step with that damping.
    void Evaluate(const eDecay& decay, Vec3& a, Vec3& alpha) const;
    void EndOfStep();
    void RotateLocal(const Vec3& axis, float angle);
    Vec3 ToWorld(const Vec3& v) const { return rotation_ * v; }
    Vec3 ToBody(const Vec3& v) const { return rotation_.Transposed(v); }
    // The inverse moment about body axis i: none for a zero moment.
    float InverseMoment(int i) const;

    Vec3 gravity_;
    float linearDamping_ = 100.0f;
    float angularDamping_ = 100.0f;
    Vec3 position_;
    Quaternion orientation_;
    Vec3 velocity_;
    Vec3 angularVelocity_;
    Vec3 acceleration_;
    Vec3 angularAcceleration_;
    float mass_;
    Vec3 inertia_;
    Mat3 worldInertia_;
    Mat3 inverseWorldInertia_;
    Mat3 rotation_;
    Vec3 stepForce_;
    Vec3 stepTorque_;
    Vec3 worldForce_;
    Vec3 worldTorque_;
    Vec3 bodyForce_;
    Vec3 bodyTorque_;
    Vec3 impulse_;
    Vec3 angularImpulse_;
    int32_t bodyForceOn_ = 0;
    int32_t bodyTorqueOn_ = 0;
    int32_t dirty_ = 1;

private:
    // What the derived data were last made of: a refresh of the same bits
    // leaves them as they are.
    Quaternion refreshedOrientation_;
    Vec3 refreshedInertia_;
    bool refreshed_ = false;
    // The damping of the last step length and time constants.
    mutable float decayDt_ = 0;
    mutable float decayTaus_[2] = {0, 0};
    mutable eDecay decay_{0, 0};
};

// q turned by the angular velocity w over t: (cos h, sin h·w/|w|) ⊗ q with
// h = t·|w|/2; q itself for no turning.
SCENE_API Quaternion Rotated(const Quaternion& q, const Vec3& w, float t);

}  // namespace Physics
