#pragma once
// What entities ask of physics: whether an entity is simulated, a request to
// simulate it, its rigid body, whether it is a structure. No simulator kind
// exists in this library yet, so every entity answers that it is not
// simulated and has no rigid body.
//
//     if (xEntity::xPhysics::SimulationTry(unit, xEntity::SR_FORCED, "API:ImpulsiveForce"))
//         xEntity::xPhysics::RigidBody(unit)->ImpulsiveForce(push);
#include <cstdint>

#include "geometry/vec3.h"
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

// The simulated body of an entity.
class SCENE_API eRigidBody {
public:
    virtual ~eRigidBody();
    // The centre of mass in world coordinates.
    virtual Vec3 ComPosition() const = 0;
    virtual Vec3 AngularVelocity() const = 0;
    virtual void SetAngularVelocity(const Vec3& velocity) = 0;
    // The three principal moments of inertia.
    virtual Vec3 Inertia() const = 0;
    // An impulse at the centre of mass, and at a world point.
    virtual void ImpulsiveForce(const Vec3& impulse) = 0;
    virtual void ImpulsiveForceAtPoint(const Vec3& impulse, const Vec3& point) = 0;
};

// Starts simulating the entity when it can be; whether it is simulated
// afterwards. The text names the cause for the reader of the call.
SCENE_API bool SimulationTry(eEntity* entity, eSimulationReason reason, const char* cause);
// Whether the entity has a simulator that is active.
SCENE_API bool Simulating(const eEntity* entity);
// The entity's rigid body, or null.
SCENE_API eRigidBody* RigidBody(eEntity* entity);

}  // namespace xPhysics
}  // namespace xEntity
