#pragma once
// What entities ask of physics: whether an entity is simulated, a request to
// simulate it, its rigid body, whether it is a structure; the rigid body
// itself is here. The simulators answer (entity/entity_physics_simulator.h).
//
//     if (xEntity::xPhysics::SimulationTry(unit, xEntity::SR_FORCED, "API:ImpulsiveForce"))
//         xEntity::xPhysics::RigidBody(unit)->ImpulsiveForce(push);
#include <cstdint>

#include "geometry/matrix34.h"
#include "geometry/vec3.h"
#include "scene/entity/entity_physics_body.h"
#include "scene/scene_api.h"

namespace xEntity {

class eEntity;

// Why a simulation starts.
enum eSimulationReason : int32_t {
    SR_AUTO = 0,    // the entity's own circumstances: a collision, a slope
    SR_FORCED = 1,  // from outside: an impulse, a script kick
    SR_END = 2,     // set when the simulation stops
};

// Whether the entity is a structure's root.
SCENE_API bool IsStructure(const eEntity* entity);

namespace xPhysics {

// The simulated body of an entity: a rigid body whose centre of mass lies
// at an offset in the entity's own frame, with its speeds clamped, the
// first-order step after a contact and a rest test every 0.6 s that lets a
// simulation end. A new one is a solid box of 70 x 40 x 45 and mass 20,
// damped with time constants of 2 s, under gravity -9.81.
class SCENE_API eRigidBody : public Physics::CRigidBody {
public:
    eRigidBody();

    // Gravity -9.81 and the set-up with these moments and mass; false, with
    // the body unchanged, for the set-ups Setup refuses.
    bool Build(const Vec3& inertia, float mass);
    // Applies pending impulses and refreshes the derived data now.
    void Update() { Step(0, false); }

    void SetBodyPosition(const Vec3& position);
    void SetLinearDamping(float seconds) { linearDamping_ = seconds; }
    void SetAngularDamping(float seconds) { angularDamping_ = seconds; }
    void SetGravity(const Vec3& gravity) { gravity_ = gravity; }
    float Gravity() const { return gravity_.z; }
    void Gravity(float z) { gravity_.z = z; }

    void ImpulsiveForce(const Vec3& impulse) { AddImpulse(impulse); }
    void ImpulsiveForceAtPoint(const Vec3& impulse, const Vec3& point);
    // A force for the next step only.
    void InstantForceAtPoint(const Vec3& force, const Vec3& point) { AddStepForceAtPoint(force, point); }

    // The entity's transform: the centre of mass at the offset from it.
    void SetWorld(const Matrix34& m);
    void GetWorld(Matrix34& m) const;
    Vec3 GetPointVelocity(const Vec3& point) const;
    // The offset of the centre of mass com (world) from the entity placed
    // at entity.
    void SetComPosition(const Vec3& com, const Matrix34& entity);

    // One quant of dt seconds: the clamps, the step, the rest test.
    void Integrate(float dt);
    // The next Integrate takes the first-order step.
    void OnContact() { contactThisStep_ = 1; }
    bool ContactThisStep() const { return contactThisStep_ != 0; }

    bool IsStable() const { return stable_ != 0; }
    bool IsForceUnstable() const { return forceUnstable_ != 0; }
    void SetForceUnstable(bool on) { forceUnstable_ = on; }
    // Per body axis, the farthest matter from the centre of mass.
    void SetBoundApogees(const Vec3& apogees) { boundApogees_ = apogees; }

private:
    void RestTest(float dt);

    uint8_t contactThisStep_ = 0;
    Vec3 comOffset_{0, 0, 0};
    float restClock_ = 0;
    Matrix34 lastTested_;
    uint8_t stable_ = 1;
    uint8_t forceUnstable_ = 0;
    Vec3 boundApogees_{0, 0, 0};
};

// Starts simulating the entity when it can be; whether it is simulated
// afterwards. The text names the cause for the reader of the call.
SCENE_API bool SimulationTry(eEntity* entity, eSimulationReason reason, const char* cause);
// Whether the entity has a simulator that is active.
SCENE_API bool Simulating(const eEntity* entity);
// The body of the entity's simulator when that is a rigid-body simulator,
// or null.
SCENE_API eRigidBody* RigidBody(eEntity* entity);

}  // namespace xPhysics
}  // namespace xEntity
