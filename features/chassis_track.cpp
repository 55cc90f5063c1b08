// The tracked chassis: its turn ramps, its cost and curve-built paths,
// turning on the spot and its roller bones.
#include "features/chassis_track.h"

#include <algorithm>
#include <cmath>

#include "features/internal/vehicle_math.h"
#include "features/order_move.h"
#include "loombase/quant.h"
#include "scene/bone/bone_revolute.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_physics.h"
#include "scene/pp/pp_curve_builder.h"
#include "scene/pp/pp_handle.h"
#include "scene/pp/pp_path.h"

namespace xEntity {

namespace {

// Turns a tracked vehicle in place, plans its paths and looks up its roller bones. Loading
// converts start and stop times into turn ramps, and RotateToVector applies them quant by quant
// through currentTurnSpeed_, which carries the turn rate from one call to the next.
// CreateLocomotionPath builds a curve and, where both driving directions are open, lets
// ChooseDirection price it against its reverse with GetLocomotionCost. UpdateBones has to find the
// roller and its joint before OnQuant can adjust them.
constexpr float kAligned = 0.005f;
constexpr float kTiny = 0.00001f;
constexpr float kInversePi = 0.31830987f;

}  // namespace

eChassisTrack::eChassisTrack() { vehicleFlags_ = uint8_t((vehicleFlags_ | VF_Tracked) & ~VF_Wheeled); }

void eChassisTrack::MakeInstance(const eResource* base, unsigned long key)
{
    eChassisVehicle::MakeInstance(base, key);
    if (const auto* prototype = dynamic_cast<const eChassisTrack*>(base)) {
        turnAcceleration_ = prototype->turnAcceleration_;
        turnDeceleration_ = prototype->turnDeceleration_;
    }
}

void eChassisTrack::OnLocomotionLoader(const eLocomotionLoader& loader)
{
    // The base call must come first, because it sets the turnSpeed_ divided below. With turntime 1
    // and turnstop 0.5 the rate is 2π rad/s and the deceleration 4π rad/s².
    eChassisVehicle::OnLocomotionLoader(loader);
    turnDeceleration_ = turnSpeed_ / loader.turnstop;
    turnAcceleration_ = turnSpeed_ / loader.turnstart;
}

float eChassisTrack::GetLocomotionCost(const xPather::xLocomotion::eEvaluator& evaluator) const
{
    // One reversal, a turning of π, 10 backward and 20 forward cost 2 + 1 + 2 + 3 = 8.
    return 2 * float(evaluator.reversals) + evaluator.turning * kInversePi + 0.2f * evaluator.backwardLength +
           0.15f * evaluator.forwardLength;
}

eChassisCommand eChassisTrack::PerformRotate(eChassisRotate& rotate, eChassisCommand command)
{
    if (command == CC_Stop || !MoveAble() || xPhysics::Simulating(Owner()))
        return CC_Stopped;
    return RotateToVector(rotate.target.Position() - Position()) ? CC_Reached : CC_Continue;
}

bool eChassisTrack::RotateToVector(const Vec3& v)
{
    const float a = -xVehicle::SignedAngle(Forth(), Vec2(v.x, v.y));
    if (std::fabs(a) <= kAligned) {
        currentTurnSpeed_ = 0;
        return true;
    }
    const float dt = eQuantImpl::delta;
    const float d = turnDeceleration_;
    float w = currentTurnSpeed_;
    const float speed = std::fabs(w);
    // This reduces to speed² / (2d), the angle still swept while braking to rest: 0.5 rad/s at 0.5
    // rad/s² needs 0.25 rad. The rate grows while that angle is smaller than the remaining one and
    // the spin is not opposed to it; otherwise it brakes.
    const float stopping = d > 0 ? (speed / d) * (speed - 0.5f * d * speed / d) : 0.0f;
    if (stopping < std::fabs(a) && w * a >= 0) {
        const float sign = a > kTiny ? 1.0f : a < -kTiny ? -1.0f : 0.0f;
        w = std::clamp(w + sign * turnAcceleration_ * dt, -MaxTurnSpeed(), MaxTurnSpeed());
    } else {
        w = std::fabs(w) > d * dt ? w - std::copysign(d * dt, w) : 0.0f;
    }
    currentTurnSpeed_ = w;
    // The step is capped at the remaining angle, so a fast spin cannot overshoot. The answer is
    // still false here; the next call sees the alignment and clears the turn rate.
    RotateByAngle(std::clamp(w * dt, -std::fabs(a), std::fabs(a)));
    return false;
}

void eChassisTrack::CreateLocomotionPath(const xPather::ePath& path, xPather::xLocomotion::ePath& out, bool exact)
{
    std::vector<Vec2> points;
    if (TwoPointPath(path, points, out, exact))
        return;
    if (points.size() < 2)
        return;
    xPather::xTrajectory::eCurveBuilder builder(points, turnRadius_, 2 * turnRadius_);
    // The curve is built as if driven forward, so a chassis that may only reverse starts from its
    // opposite heading and the finished path is reversed below.
    const Vec2 start = DisableForward() ? -Forth() : Forth();
    // The heading constrains the curve only when the first leg lies in the half-plane ahead;
    // otherwise the start direction stays free and reversing is considered.
    const bool along = xVehicle::Dot(start, points[1] - points[0]) > 0;
    if (along)
        builder.DirectionAtStart(start);
    builder.BuildRotors();
    builder.CleanRotors();
    builder.CheckPassability(xPather::eHandle(Owner()));
    out.Create(builder);
    if (DisableForward())
        out.Reverse();
    else if (!DisableBackward() && !along)
        ChooseDirection(out);
}

void eChassisTrack::ChooseDirection(xPather::xLocomotion::ePath& out) const
{
    xPather::xLocomotion::ePath reversed = out;
    reversed.Reverse();
    const float ahead = GetLocomotionCost(xPather::xLocomotion::eEvaluator(&out, Forth()));
    const float back = GetLocomotionCost(xPather::xLocomotion::eEvaluator(&reversed, Forth()));
    // A tie goes to the reversed path.
    if (!(back > ahead))
        std::swap(out, reversed);
}

void eChassisTrack::OnQuant()
{
    eChassisVehicle::OnQuant();
    // Checked after the base quant, since the manual simulation run there can ask physics to take
    // over.
    if (xPhysics::Simulating(Owner()))
        return;
    AdjustRoller();
    AdjustTrailer();
}

void eChassisTrack::UpdateBones()
{
    eChassisVehicle::UpdateBones();
    if (SkeletonDummy())
        return;
    static const eTag roller("roller"), joint("roller_joint");
    eSkeleton* skeleton = Owner()->Skeleton();
    rollerRadius_ = 0;
    roller_ = skeleton->Find(roller);
    if (roller_)
        rollerRadius_ = xVehicle::BoneNumber(*roller_, "radius", 0);
    // The joint is null if the bone is missing or not revolute, and AdjustRoller then does
    // nothing.
    rollerJoint_ = dynamic_cast<xBone::eRevoluteBone*>(skeleton->Find(joint));
}

}  // namespace xEntity
