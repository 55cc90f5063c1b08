// The wheeled chassis drives: along its controller steering toward the
// tangent, and under the player's hand on the bicycle model.
#include <algorithm>
#include <cmath>

#include "features/chassis_wheel.h"
#include "features/internal/vehicle_math.h"
#include "features/order_move.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_physics.h"

namespace xEntity {

namespace {

// Moves a wheeled vehicle for one quant by turning a steering angle and a step into a new place
// and heading. On a path the angle follows from the bend toward the tangent, and the controller
// finishes the step. Under the player's hand the angle builds up from the command bits, the speed
// comes from QuantManualSpeed, and the body runs along a line or a circle into Travel.
constexpr float kTiny = 0.00001f;
// Below this steering angle a manual vehicle drives straight.
constexpr float kStraight = 0.05f;

// v turned by the angle of cosine c and sine s.
Vec2 Turned(const Vec2& v, float c, float s) { return Vec2(c * v.x - s * v.y, s * v.x + c * v.y); }

Vec2 Turned(const Vec2& v, float angle) { return Turned(v, xMath::Cos(angle), xMath::Sin(angle)); }

}  // namespace

eChassisCommand eChassisWheel::PerformMove(eChassisMove& move, eChassisCommand command)
{
    eChassisCommand answer = CC_Stopped;
    if (!BeginPathStep(move, command, answer))
        return answer;
    xPather::xLocomotion::eController& controller = move.controller;
    const float dt = eQuantImpl::delta;
    const float v = currentSpeed_;
    const float sign = float(directionSign_);
    Vec2 tangent;
    controller.GetTangent(tangent);
    // Backing up, the steering looks at the way behind the turning axle.
    if (sign * v < 0) {
        // A copy is moved, so the real controller stays where it is.
        xPather::xLocomotion::eController behind = controller;
        behind.MoveToEnd(-mainAxle_);
        behind.GetTangent(tangent);
    }
    // Rounding can push the dot product just past 1, where the arc cosine has no answer.
    const float along =
        alongAcos_(std::clamp(xVehicle::Dot(Forth(), tangent), -1.0f, 1.0f), [](float x) { return xMath::Acos(x); });
    // The arc cosine lost the side, and this sign brings it back. The speed factor flips it in
    // reverse and makes it 0 at a stand, which sets the wheels straight.
    const float side = xVehicle::Dot(Vec2(Side().x, Side().y), tangent) * sign * v;
    const float s = side <= -kTiny ? -1.0f : side > kTiny ? 1.0f : 0.0f;
    const float tanAlong = alongTan_(along, [](float a) { return xMath::Tan(a); });
    // Steers harder than the heading error: 0.2 off gives about 0.385. maxSteer_ is not applied
    // here; TurnWheels limits only the bones.
    steer_ = s * steerAtan_(2 * tanAlong, [](float x) { return xMath::Atan(x); });
    TurnWheels(steer_);
    // A speed of 10 for 0.1 with a steering tangent of 0.4 on a wheel base of 4 yaws by 0.1.
    const float yaw = std::fabs(steer_) < kTiny
                          ? 0.0f
                          : dt * sign * v * steerTan_(steer_, [](float a) { return xMath::Tan(a); }) / wheelBase_;
    float step = HorizontalStep();
    // Nothing rolls back over the start of the path.
    if (controller.index == 0 && controller.t == 0 && step < 0) {
        AddMotion(AS_Brake);
        currentSpeed_ = 0;
        step = 0;
    }
    const Vec2 direction = Turned(Forth(), yawCos_(yaw, [](float a) { return xMath::Cos(a); }),
                                  yawSin_(yaw, [](float a) { return xMath::Sin(a); }));
    return EndPathStep(controller, step, &direction);
}

void eChassisWheel::ManualSimulation()
{
    if (CheckStartPhysics() || xPhysics::Simulating(Owner()))
        return;
    const uint32_t word = CommandWord();
    const bool able = MoveAble() || (crashFlags_ & CF_Driving);
    // Opposite keys pressed together cancel out, for throttle and steering alike.
    const bool throttle = able && ((word & 1u) != 0) != ((word & 2u) != 0);
    float input = 0;
    if (able && ((word & 4u) != 0) != ((word & 8u) != 0))
        input = (word & 4u) ? -1.0f : 1.0f;
    const float dt = eQuantImpl::delta;
    const float before = steer_;
    // Steering against the present angle uses both rates: from 0.3, with 0.14 a quant for each, it
    // first falls back to 0.16 and then reaches 0.02.
    if (steer_ * input <= 0) {
        const float back = steerOff_ * dt;
        steer_ = std::fabs(steer_) > back ? steer_ - std::copysign(back, steer_) : 0.0f;
    }
    steer_ = std::clamp(steer_ + input * steerOn_ * dt, -maxSteer_, maxSteer_);
    currentTurnSpeed_ = steer_;
    if (steer_ != before)
        TurnWheels(steer_);
    // Comes after the steering, so the wheels still turn at a stand.
    if (!throttle && currentSpeed_ == 0) {
        if (HasCollisionTrack())
            KillCollisionTrack();
        return;
    }
    QuantManualSpeed(throttle);
    // Read only now, because QuantManualSpeed may change both the gear direction and the speed.
    const float v = float(directionSign_) * currentSpeed_;
    float step = 0;
    if (currentSpeed_ != 0) {
        AddMotion(AS_Move);
        // A blocked vehicle keeps its speed but covers no ground.
        step = MovementBlocked() ? 0.0f : dt * v;
    }
    Vec3 position = Position();
    Vec2 direction = Forth();
    if (std::fabs(steer_) < kStraight) {
        position.x += Forward().x * step;
        position.y += Forward().y * step;
        UpdateCollisionTrack(v);
    } else {
        // Signed like the steering: 0.4 on a wheel base of 5 gives about 11.8, and a step of 1
        // then yaws by 0.085. The straight branch keeps the tangent away from 0.
        const float radius = wheelBase_ / xMath::Tan(steer_);
        const float yaw = step / radius;
        Vec2 centre(position.x, position.y);
        // The centre lies abreast of the main axle, not of the vehicle's origin, so that axle
        // rolls without sliding sideways while the origin swings round it.
        centre.DisplaceUV(direction, mainAxle_, Vec2(-direction.y, direction.x), radius);
        const Vec2 offset = Turned(Vec2(position.x, position.y) - centre, yaw);
        position.x = centre.x + offset.x;
        position.y = centre.y + offset.y;
        direction = Turned(direction, yaw);
        UpdateCollisionTrack(v, centre, radius);
    }
    // Corrects the new position against the old one, and so must come before Travel places the
    // body.
    ConstrainByMap(position, Position());
    Travel(Vec2(position.x, position.y), direction, step);
}

}  // namespace xEntity
