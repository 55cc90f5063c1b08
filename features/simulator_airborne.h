#pragma once
// The rigid-body simulator of a falling aircraft ("simulator.airborne"):
// the wreck spins about its length and, while in the air, its airborne
// chassis lifts it on working wings, pushes it with a working engine and
// rights it with a working tail.
//
//     auto* simulator = entity->ExtenderCreate("simulator.airborne");
//     xEntity::xPhysics::SimulationTry(entity, xEntity::SR_FORCED, "shot down");
#include "features/features_api.h"
#include "scene/entity/entity_physics_simulator_rigid.h"

namespace xEntity::xPhysics {

class FEATURES_API eAirborneSimulator : public eSimulatorRigidBody {
public:
    const char* FullName() const override { return "simulator.airborne"; }
    const char* Subname() const override { return "airborne"; }
    eResource* NewObject(unsigned long) const override { return new eAirborneSimulator; }
    // The rigid start; starting, the chassis breaks, the body is damped by
    // 20 s and spins about the forward axis at up to 30° a second.
    void Start(bool on, eSimulationReason reason) override;
    // In the air the chassis' forces first, then the rigid movement.
    void SimulateMovement() override;
    // Grounded, the body is damped by 2 s.
    void OnGrounded() override;
    // A contact of the body alone, friction 0.2, restitution 0.001.
    void OnContact(const Vec3& point, const Vec3& normal, float depth, const eMaterial* a,
                   const eMaterial* b) override;
};

}  // namespace xEntity::xPhysics
