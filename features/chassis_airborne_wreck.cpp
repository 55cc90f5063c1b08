// The forces on a falling aircraft while it is still in the air.
#include <algorithm>
#include <cmath>

#include "features/chassis_airborne.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_physics.h"

namespace xEntity {

namespace {
// Adds the forces of a simulated fall to the rigid body, as far as components_ says that wings,
// engine and tail still work. Without a rigid body nothing happens.
constexpr float kGravity = 9.81f;
// Lift never carries more than this share of the weight.
constexpr float kMostLift = 0.75f;
constexpr float kTailForce = 0.3f;
constexpr float kTailArm = 10;
}  // namespace

void eChassisAirborne::ApplySimulationForces()
{
    xPhysics::eRigidBody* body = xPhysics::RigidBody(Owner());
    if (!body)
        return;
    const float mass = body->Mass();
    const float top = MaxSpeed();
    const float ratio = top > 0 ? Velocity().Norm() / top : 0;
    const float lift = std::fabs(Up().z) * std::min(ratio, kMostLift);
    // Summed as an acceleration and multiplied by the mass at the end. Lift needs both wings:
    // level at half of top speed it is 4.905, half of gravity.
    Vec3 force(0, 0, 0);
    if ((components_ & (CB_WingLeft | CB_WingRight)) == (CB_WingLeft | CB_WingRight))
        force.z += kGravity * lift;
    if (components_ & CB_Engine) {
        const Vec3& forward = Forward();
        force.x += forward.x * accStarting_;
        force.y += forward.y * accStarting_;
        // Even with the nose up, the vertical part of the thrust points down by at least a tenth
        // of accStarting_.
        force.z += std::min(forward.z, -0.1f) * accStarting_;
    }
    force.Scale(mass);
    body->AddStepForce(force);
    // A push toward Up() at 10 units behind the centre of mass tips the nose down.
    if (components_ & CB_Tail) {
        Vec3 tail = Up();
        tail.Scale(kTailForce * mass);
        const Vec3& com = body->ComPosition();
        const Vec3& forward = Forward();
        body->AddStepForceAtPoint(tail, Vec3(com.x - forward.x * kTailArm, com.y - forward.y * kTailArm,
                                             com.z - forward.z * kTailArm));
    }
}

}  // namespace xEntity
