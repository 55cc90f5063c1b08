#pragma once
// The rigid-body simulator of a ship under physics ("simulator.water"): a
// sinking or drifting hull is carried by the water at its four corners
// while it keeps every floating volume of its prototype, and at the
// centres of the floating volumes it has left once it lost some.
//
//     auto* simulator = entity->ExtenderCreate("simulator.water");
//     xEntity::xPhysics::SimulationTry(entity, xEntity::SR_FORCED, "holed");
#include <cstdint>

#include "features/features_api.h"
#include "scene/entity/entity_physics_simulator_rigid.h"

namespace xEntity::xPhysics {

class FEATURES_API eWaterborneSimulator : public eSimulatorRigidBody {
public:
    const char* FullName() const override { return "simulator.water"; }
    const char* Subname() const override { return "water"; }
    eResource* NewObject(unsigned long) const override { return new eWaterborneSimulator; }
    // On spawn the floating volumes of the entity's prototype are counted;
    // then the rigid simulator's notifications.
    void OnNotify(eNotify& notify) override;
    // Starting, the hull's extents along the entity's forward and side axes
    // are taken from its floating volumes' outlines (60 each without any);
    // then the rigid start.
    void Start(bool on, eSimulationReason reason) override;
    // The water's lift, damped by 0.4 s, then the rigid movement.
    void SimulateMovement() override;

    uint32_t PrototypeFloats() const { return prototypeFloats_; }
    float HalfLength() const { return halfLength_; }
    float HalfWidth() const { return halfWidth_; }

private:
    // Lift at the corners of an intact hull, else at the floating volumes left.
    void Buoyancy();

    uint32_t prototypeFloats_ = 0;
    float halfLength_ = 0;
    float halfWidth_ = 0;
};

}  // namespace xEntity::xPhysics
