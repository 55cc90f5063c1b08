// The falling aircraft's simulator.
#include "features/simulator_airborne.h"

#include "features/chassis.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_contact.h"

namespace xEntity::xPhysics {

namespace {
// Start turns the body into a spinning wreck by breaking its chassis and setting damping and a
// random spin. From then on each movement step adds the chassis' forces until the body is
// grounded, when the damping changes. The overrides also run the rigid simulator's version, except
// OnContact, which only adds a contact.
constexpr float kAirDamping = 20;
constexpr float kGroundDamping = 2;
constexpr float kSpin = 0.5235988f;  // 30° a second
}  // namespace

void eAirborneSimulator::Start(bool on, eSimulationReason reason)
{
    eSimulatorRigidBody::Start(on, reason);
    if (!on)
        return;
    eChassis* chassis = Chassis(Owner());
    if (chassis && !chassis->Dummy() && !chassis->Broken())
        chassis->Broken(true);
    if (eRigidBody* body = Body()) {
        body->SetLinearDamping(kAirDamping);
        // A draw in [0, 1) of 24 bits, to (-1, 1).
        const float r = float(xRnd::randomizer->Next()) / float(1u << 24) * 2 - 1;
        // A copy, so scaling leaves the owner's axis alone. A draw of 12582912 gives 0.75, so r is
        // 0.5 and the spin 15° a second.
        Vec3 spin = Owner()->Forward();
        spin.Scale(r * kSpin);
        body->SetAngularVelocity(spin);
    }
}

void eAirborneSimulator::SimulateMovement()
{
    if (!Grounded()) {
        if (eChassis* chassis = Chassis(Owner()))
            chassis->ApplySimulationForces();
    }
    eSimulatorRigidBody::SimulateMovement();
}

void eAirborneSimulator::OnGrounded()
{
    if (Grounded() && Body())
        Body()->SetLinearDamping(kGroundDamping);
    eSimulatorRigidBody::OnGrounded();
}

void eAirborneSimulator::OnContact(const Vec3& point, const Vec3& normal, float depth, const eMaterial*,
                                   const eMaterial*)
{
    // Both materials are ignored, so every surface gives the same friction and restitution.
    ContactAdd(eContact(Body(), nullptr, point, normal, depth, 0.2f, 0.001f));
}

}  // namespace xEntity::xPhysics
