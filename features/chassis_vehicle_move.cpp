// What a vehicle does before its kind drives a move, and the start and end
// of a kind's step along the path.
#include <algorithm>
#include <cmath>

#include "features/chassis_vehicle.h"
#include "features/internal/vehicle_math.h"
#include "features/order_move.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_physics.h"
#include "scene/pp/pp_path.h"
#include "scene/pp/pp_trajectory.h"

namespace xEntity {

// Answers CC_GoOn only when the vehicle may drive on in this quant. CC_Continue keeps the order
// alive without a step, while CC_Stopped and CC_Reached end it.
eChassisCommand eChassisVehicle::ExecuteMovePrepare(eChassisMove& move, eChassisCommand command)
{
    // The order matters: CheckStartPhysics may itself hand the body to physics, and the tests
    // after it are skipped once it has.
    if (!MoveAble() || CheckStartPhysics() || xPhysics::Simulating(Owner()) || Manual())
        return CC_Stopped;
    xPather::xLocomotion::eController& controller = move.controller;
    // Gear direction and corners are settled only at the edge between two pieces of the path.
    // Within a piece both stay as they were chosen.
    if (controller.IsEdge()) {
        if (controller.IsEnd() || controller.total < 1)
            return CC_Reached;
        cornerPending_ = controller.IsCorner();
        const xPather::xTrajectory::eBasic* piece = controller.GetTrajectory();
        const bool reverse = piece && piece->moveType == xPather::xTrajectory::eBasic::MT_Backward;
        // The next announcement tells of the movement in its new direction.
        if (SetGearDirection(reverse ? GD_Backward : GD_Forward))
            ForgetSubmittedMotion(AS_Move);
    }
    // Kept in a member and tested outside the edge block, because turning to the tangent can take
    // several quants. Until RotateToVector is done, the path isn't advanced.
    if (cornerPending_) {
        Vec2 tangent;
        controller.GetTangent(tangent);
        if (!RotateToVector(Vec3(tangent)))
            return CC_Continue;
        cornerPending_ = false;
    }
    // A waiting vehicle still changes direction and finishes its corner turn; only the drive
    // itself is held back.
    return command == CC_Wait ? CC_Continue : CC_GoOn;
}

// True tells the caller to make its step and finish with EndPathStep. On false the caller has
// nothing to drive, and answer holds the result to return.
bool eChassisVehicle::BeginPathStep(eChassisMove& move, eChassisCommand command, eChassisCommand& answer)
{
    if (command == CC_Stop) {
        answer = CC_Stopped;
        return false;
    }
    answer = ExecuteMovePrepare(move, command);
    if (answer != CC_GoOn)
        return false;
    float distance = move.controller.ToStop();
    if (command == CC_GiveWay) {
        if (currentSpeed_ == 0) {
            answer = CC_Continue;
            return false;
        }
        // Giving way passes no distance at all to QuantSpeed, whatever is left to the real stop.
        // Once the speed is 0, the branch above waits without a step.
        distance = 0;
    }
    QuantSpeed(distance);
    if (IsStuckForALongTime()) {
        answer = CC_Stopped;
        return false;
    }
    return true;
}

bool eChassisVehicle::TwoPointPath(const xPather::ePath& path, std::vector<Vec2>& points,
                                   xPather::xLocomotion::ePath& out, bool exact) const
{
    // The planned path lists its destination first.
    points.clear();
    // Counting down this way is sound for an unsigned index: three points are visited as 2, 1, 0,
    // and an empty path not at all. The list is filled even when the answer is false.
    for (size_t i = path.Points().size(); i-- > 0;)
        points.push_back(path.Points()[i].position);
    if (points.size() != 2)
        return false;
    xPather::xLocomotion::ePaths candidates;
    xPather::xLocomotion::BuildTwoPointPaths(points[0], points[1], Forth(), turnRadius_, candidates);
    SelectPath(out, candidates, Forth(), exact);
    return true;
}

float eChassisVehicle::HorizontalStep() const
{
    const float v = currentSpeed_, fz = Forward().z;
    // The horizontal part of the speed: at 10 with a forward z of 0.6 it is 8. The max keeps a
    // rounding error from putting a negative number under the root.
    const float flat = std::sqrt(std::max(v * v - (fz * v) * (fz * v), 0.0f));
    return v < 0 ? -eQuantImpl::delta * flat : eQuantImpl::delta * flat;
}

eChassisCommand eChassisVehicle::EndPathStep(xPather::xLocomotion::eController& controller, float step,
                                             const Vec2* direction)
{
    if (!MovementBlocked()) {
        // A copy, so that Travel below still gets the whole step whatever MoveToEdge does to its
        // argument.
        float left = step;
        controller.MoveToEdge(left);
    }
    Vec2 at;
    controller.GetPosition(at);
    if (controller.IsEdge() && controller.IsStop())
        currentSpeed_ = 0;
    Vec2 facing;
    if (direction)
        facing = *direction;
    else
        controller.GetTangent(facing);
    // In backward gear the sign is -1, so a step of 0.5 reaches Travel as -0.5.
    Travel(at, facing, float(directionSign_) * step);
    return controller.IsEnd() ? CC_Reached : CC_Continue;
}

}  // namespace xEntity
