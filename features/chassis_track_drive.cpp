// The tracked chassis drives: along its controller, under the player's hand
// on a circle or turning on the spot, and the crash driver's steering.
#include <algorithm>
#include <cmath>

#include "features/chassis_track.h"
#include "features/internal/vehicle_math.h"
#include "features/order_move.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_physics.h"

namespace xEntity {

namespace {

// Drives the tracked chassis in three ways that share currentSpeed_ and currentTurnSpeed_. An
// ordered move takes its step between BeginPathStep and EndPathStep, while manual driving decodes
// the command word into a straight step, a step on a circle or a turn on the spot. The crash
// driver moves nothing itself: it rewrites the command word that ManualSimulation reads.
constexpr uint32_t kForward = 1u << MC_Forward;
constexpr uint32_t kBackward = 1u << MC_Backward;
constexpr uint32_t kTurnOne = 1u << MC_TurnOne;
constexpr uint32_t kTurnOther = 1u << MC_TurnOther;

// Opposite commands held together cancel out, the same as neither being held.
bool ExactlyOne(uint32_t word, uint32_t a, uint32_t b) { return ((word & a) != 0) != ((word & b) != 0); }

}  // namespace

eChassisCommand eChassisTrack::PerformMove(eChassisMove& move, eChassisCommand command)
{
    eChassisCommand answer = CC_Stopped;
    if (!BeginPathStep(move, command, answer))
        return answer;
    return EndPathStep(move.controller, HorizontalStep(), nullptr);
}

void eChassisTrack::ManualSimulation()
{
    if (CheckStartPhysics() || xPhysics::Simulating(Owner()))
        return;
    const uint32_t word = CommandWord();
    const bool throttle = ExactlyOne(word, kForward, kBackward);
    const bool turnInput = ExactlyOne(word, kTurnOne, kTurnOther);
    const float s = (word & kTurnOne) ? 1.0f : -1.0f;
    const float dt = eQuantImpl::delta;
    // Remaining speed counts as motion, so a released throttle lets the vehicle roll on through
    // this branch until its speed is gone.
    const bool moving = currentSpeed_ != 0 || throttle;
    const bool turning = currentTurnSpeed_ != 0 || turnInput;
    if (!moving && HasCollisionTrack())
        KillCollisionTrack();
    if (moving) {
        // Driving discards any spin on the spot, so a later turn in place ramps up from zero.
        currentTurnSpeed_ = 0;
        QuantManualSpeed(throttle);
        float v = 0, step = 0;
        // Tested again because QuantManualSpeed may just have brought the speed to zero; the step
        // then stays 0.
        if (currentSpeed_ != 0) {
            AddMotion(AS_Move);
            v = float(directionSign_) * currentSpeed_;
            step = v * dt;
        }
        const Vec3& at = Position();
        Vec3 target(at.x + Forward().x * step, at.y + Forward().y * step, at.z);
        Vec2 direction = Forth();
        if (!turnInput) {
            UpdateCollisionTrack(v);
        } else {
            Vec2 centre(at.x, at.y);
            centre.DisplaceU(xVehicle::Flat(Side()), -turnRadius_ * s);
            Vec2 out(target.x - centre.x, target.y - centre.y);
            // The straight step leaves the circle slightly and is pulled back onto it, or the body
            // would spiral outward. With radius 5 and step 0.5 the point lies about 5.025 from the
            // centre and returns to 5.
            if (out.Norm2() > 0.00001f) {
                out.Unify();
                target.x = centre.x + out.x * turnRadius_;
                target.y = centre.y + out.y * turnRadius_;
                // The circle's tangent, facing on the way the body faced.
                direction = out.Left();
                if (xVehicle::Dot(direction, Forth()) < 0)
                    direction.Negate();
            }
            UpdateCollisionTrack(v, centre, -s * turnRadius_);
        }
        // A blocked vehicle stays, its tracks and wheels still turn.
        if (MovementBlocked())
            target = at;
        ConstrainByMap(target, at);
        // The full step is passed even if the target was held back, so the running gear moves by
        // the commanded distance.
        Travel(Vec2(target.x, target.y), direction, step);
        return;
    }
    if (!turning)
        return;
    float w = currentTurnSpeed_;
    // Steering against the present spin slows it at turnAcceleration_, not turnDeceleration_. With
    // the default ramps, 0.5 rad/s takes about 1.9 s to cancel this way and about 1 s with the
    // command released.
    if (Manual() && MoveAble() && turnInput)
        w += s * turnAcceleration_ * dt;
    else
        w = std::fabs(w) > turnDeceleration_ * dt ? w - std::copysign(turnDeceleration_ * dt, w) : 0.0f;
    // MaxTurnSpeed follows the terrain damping, so the rate can drop at once on heavier ground.
    w = std::clamp(w, -MaxTurnSpeed(), MaxTurnSpeed());
    currentTurnSpeed_ = w;
    if (w != 0)
        RotateByAngle(w * dt);
}

void eChassisTrack::CrashDriverQuant()
{
    const float d = crashDuration_, e = crashElapsed_;
    if (std::fabs(currentSpeed_) <= 0.5f * slow_) {
        crashFlags_ &= ~CF_Driving;
        return;
    }
    // The side is settled once, at the start of the crash, and kept in the flags. An unbroken
    // vehicle draws it at random; with both tracks out, the left one decides because it is tested
    // first.
    if (e == 0) {
        static const eTag left("trackleft"), right("trackright");
        crashFlags_ &= ~(CF_KindOne | CF_KindTwo);
        if (!Broken())
            crashFlags_ |= xVehicle::Fraction() > 0.5f ? CF_KindTwo : CF_KindOne;
        else if (!ComponentWork(left))
            crashFlags_ |= CF_KindOne;
        else if (!ComponentWork(right))
            crashFlags_ |= CF_KindTwo;
    }
    uint32_t word = CommandWord() & ~(kForward | kBackward);
    // The phases overlap. With a duration of 2, throttle alone is added up to 2, throttle and turn
    // between 2 and 4, and from 4 on the vehicle turns without throttle.
    if (e < 2 * d)
        word |= currentSpeed_ >= 0 ? kForward : kBackward;
    if (e > d)
        word = (word & ~(kTurnOne | kTurnOther)) | ((crashFlags_ & CF_KindOne) ? kTurnOne : kTurnOther);
    CommandWord(word);
}

}  // namespace xEntity
