// The car path builder: splines where they are smooth and free, short
// moves forward or backward first where they are not.
#include "scene/pp/pp_car_path_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/debug.h"
#include "scene/entity/entity.h"
#include "scene/pp/internal/pp_math.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_handle.h"
#include "scene/pp/pp_locomotion.h"
#include "scene/pp/pp_trajectory.h"

namespace xPather::xTrajectory {
namespace {

constexpr xDebug::eWhere kUnknownType{"pp_car_path_builder", 1};
constexpr float kPi = std::numbers::pi_v<float>;
// Tangents this close count as the same direction.
constexpr float kParallel = 0.00001f;
// The smallest parameter step of the smoothness walk.
constexpr float kSmallestStep = 0.00001f;

bool Backward(const eBasic& segment) { return segment.moveType == eBasic::MT_Backward; }

}  // namespace

// path and waypoints are held by reference and entity by plain pointer, so they must outlive the
// builder. bias starts at 1 and drops to 0 with the first spline placed; from then on previous
// holds the start of the latest spline.
eCarPathBuilder::eCarPathBuilder(xLocomotion::ePath& path, const std::vector<Vec2>& waypoints,
                                 xEntity::eEntity* entity, const Vec2& startDirection, float radius,
                                 float minCurveRatio)
    : path(path),
      waypoints(waypoints),
      entity(entity),
      startDirection(startDirection),
      radius(radius),
      minCurveRatio(minCurveRatio)
{
    // Without a second waypoint there is nothing to build: previous stays.
    if (waypoints.size() >= 2) {
        const float l = xInternal::Distance(waypoints[0], waypoints[1]);
        // The first spline needs a point behind its start, put half the first leg back along the
        // heading: waypoints (0, 0) and (10, 0) with heading (1, 0) give (-5, 0).
        previous = waypoints[0] - xInternal::Scaled(startDirection, l / 2);
    }
}

eCarPathBuilder::~eCarPathBuilder() = default;

void eCarPathBuilder::Render() {}

// A waypoint is approached from the end of what the path already holds, so one that cannot be
// reached ends the build; the segments placed for the waypoints before it stay in the path.
void eCarPathBuilder::Build(float distance, bool forward, bool backwardAllowed)
{
    if (waypoints.size() < 2)
        return;
    for (int32_t index = 1; index < int32_t(waypoints.size()); ++index) {
        SetupWaypoint(index);
        bool reached = false;
        if (forward) {
            backward = false;
            reached = BuildDirection(distance, forward, backwardAllowed);
        }
        // The second pass goes through the same moves, now with splines driven in reverse. allowed
        // is not reset in between, so a move found blocked in the forward pass is skipped here.
        if (!reached && backwardAllowed) {
            backward = true;
            reached = BuildDirection(distance, forward, backwardAllowed);
        }
        if (!reached)
            return;
    }
}

void eCarPathBuilder::SetupWaypoint(int32_t index)
{
    backward = false;
    // A path that already has segments is continued from the end of its last one, which keeps
    // position and heading unbroken from waypoint to waypoint.
    if (path.Empty()) {
        position = entity ? Vec2(entity->Position().x, entity->Position().y) : waypoints[0];
        direction = startDirection;
    } else {
        const eBasic& last = *path.Tasks().back().trajectory;
        last.GetPosition(1, position);
        last.GetTangent(1, direction);
    }
    waypoint = index;
    // The last waypoint is its own successor, so the spline's fourth point has a valid index there
    // too.
    nextWaypoint = index + 1 < int32_t(waypoints.size()) ? index + 1 : index;
    // direction is taken as a unit vector, which puts both centres one radius to the side: at (0,
    // 0) heading (1, 0) with radius 4, A is (0, -4) on the right and B is (0, 4) on the left.
    sideCentreA = position + xInternal::Scaled(Vec2(direction.y, -direction.x), radius);
    sideCentreB = position + xInternal::Scaled(Vec2(-direction.y, direction.x), radius);
    std::fill(std::begin(allowed), std::end(allowed), true);
}

bool eCarPathBuilder::BuildDirection(float distance, bool forward, bool backwardAllowed)
{
    // The detours grow from small to large, so the shortest one that works wins; with radius 4 the
    // arcs are about 2.1, 4.2 and 6.3 units long. A successful try has already inserted its
    // segments, so the chain must stop there, as the short-circuit of || does.
    const float sixth = kPi / 6, third = kPi / 3, half = kPi / 2;
    if (TrySpline())
        return true;
    if (forward && Try(MT_ForwardStraight, distance))
        return true;
    if (backwardAllowed && Try(MT_BackwardStraight, distance))
        return true;
    if (forward && (Try(MT_ForwardA, sixth) || Try(MT_ForwardB, sixth)))
        return true;
    if (backwardAllowed && (Try(MT_BackwardA, sixth) || Try(MT_BackwardB, sixth)))
        return true;
    if (forward && (Try(MT_ForwardStraight, 2 * distance) || Try(MT_ForwardA, third) || Try(MT_ForwardB, third)))
        return true;
    if (backwardAllowed &&
        (Try(MT_BackwardStraight, 2 * distance) || Try(MT_BackwardA, third) || Try(MT_BackwardB, third)))
        return true;
    if (forward && (Try(MT_ForwardA, half) || Try(MT_ForwardB, half)))
        return true;
    return backwardAllowed && (Try(MT_BackwardA, half) || Try(MT_BackwardB, half));
}

std::unique_ptr<eBasic> eCarPathBuilder::Spline(const Vec2& start, const Vec2& before, float startBias) const
{
    auto spline = std::make_unique<eHermite>(before, start, waypoints[size_t(waypoint)],
                                             waypoints[size_t(nextWaypoint)], startBias, 0.0f);
    if (backward)
        spline->moveType = eBasic::MT_Backward;
    if (!IsSmooth(*spline) || !IsPassable(*spline))
        return nullptr;
    return spline;
}

bool eCarPathBuilder::TrySpline()
{
    Vec2 before = previous;
    // A change of driving direction starts the spline along the heading:
    // from a point behind the mover going forward, ahead of it backwards.
    const bool lastBackward = !path.Empty() && Backward(*path.Tasks().back().trajectory);
    // An empty path counts as driven forward, so a first spline in reverse takes this branch too.
    // With the waypoint 10 units from (0, 0) and heading (1, 0), before is (-5, 0) going forward
    // and (5, 0) going backward.
    if (lastBackward != backward) {
        const float l = xInternal::Distance(position, waypoints[size_t(waypoint)]);
        before = position + xInternal::Scaled(direction, backward ? l / 2 : -l / 2);
    }
    std::unique_ptr<eBasic> spline = Spline(position, before, bias);
    if (!spline)
        return false;
    // The next spline starts at this waypoint, so the start of this one becomes its point behind.
    // State changes only after success; a failed try leaves previous and bias as they were.
    previous = position;
    bias = 0;
    path.Insert(waypoint, std::move(spline));
    return true;
}

// The direction of the move and the member backward are independent: a forward arc may lead into a
// spline driven in reverse, as when turning in several moves.
bool eCarPathBuilder::Try(int32_t type, float amount)
{
    if (type < MT_ForwardStraight || type > MT_BackwardB)
        xDebug::Error(kUnknownType, "unknown movement type");
    if (!allowed[type])
        return false;
    std::unique_ptr<eBasic> move;
    switch (type) {
    case MT_ForwardStraight:
        move = std::make_unique<eLine>(position, position + xInternal::Scaled(direction, amount));
        break;
    case MT_BackwardStraight:
        move = std::make_unique<eLine>(position, position - xInternal::Scaled(direction, amount));
        move->moveType = eBasic::MT_Backward;
        break;
    case MT_ForwardA:
        // Around the right circle a forward drive turns clockwise, hence the negative angle, and
        // around the left one counterclockwise. The backward arcs use the same centres with the
        // signs swapped.
        move = std::make_unique<eArc>(position, sideCentreA, radius, -amount);
        break;
    case MT_ForwardB:
        move = std::make_unique<eArc>(position, sideCentreB, radius, amount);
        break;
    case MT_BackwardA:
        move = std::make_unique<eArc>(position, sideCentreA, radius, amount);
        move->moveType = eBasic::MT_Backward;
        break;
    default:
        move = std::make_unique<eArc>(position, sideCentreB, radius, -amount);
        move->moveType = eBasic::MT_Backward;
        break;
    }
    // A blocked move stays blocked when it is longer: the try is spent at
    // this waypoint.
    if (!IsPassable(*move)) {
        allowed[type] = false;
        return false;
    }
    Vec2 end, heading;
    move->GetPosition(1, end);
    move->GetTangent(1, heading);
    const float l = xInternal::Distance(end, waypoints[size_t(waypoint)]);
    const Vec2 before = end + xInternal::Scaled(heading, backward ? l / 2 : -l / 2);
    std::unique_ptr<eBasic> spline = Spline(end, before, 1);
    // A failed spline does not spend the move: a longer one, or the same one in the backward pass,
    // may still work. Nothing is inserted before this point, so the path gets no move without its
    // spline.
    if (!spline)
        return false;
    previous = end;
    bias = 0;
    path.Insert(waypoint, std::move(move));
    path.Insert(waypoint, std::move(spline));
    return true;
}

bool eCarPathBuilder::IsSmooth(const eBasic& segment) const
{
    // A step covers half a unit of length: a segment 10 units long gets 0.05, so 20 steps. One
    // shorter than half a unit is judged in a single step from end to end.
    const float step = std::max(0.5f / std::max(segment.length, kSmallestStep), kSmallestStep);
    Vec2 p, tangent;
    segment.GetPosition(0, p);
    segment.GetTangent(0, tangent);
    for (float t = 0; t < 1;) {
        t = std::min(t + step, 1.0f);
        Vec2 q, next;
        segment.GetPosition(t, q);
        segment.GetTangent(t, next);
        const float dot = xInternal::Dot(tangent, next);
        // With unit tangents this limit is a turn of about 0.0045 radians; anything less counts as
        // straight and is not divided by.
        if (std::fabs(dot - 1) >= kParallel) {
            // Rounding can push the dot product past 1, where acos gives no number, hence the
            // clamp. Distance by angle approximates the turning radius: 0.5 units with a turn of
            // 0.25 radians gives 2, which passes a limit of 0.5.
            const float angle = std::acos(std::clamp(dot, -1.0f, 1.0f));
            if (angle > 0 && xInternal::Distance(p, q) / angle < minCurveRatio)
                return false;
        }
        p = q;
        tangent = next;
    }
    return true;
}

bool eCarPathBuilder::IsPassable(const eBasic& segment) const
{
    // The cost is sampled in random steps, so a segment that just grazes an obstacle may be judged
    // differently from one call to the next.
    return PassageCost(eHandle(entity), segment, 0, 1, nullptr) < kBlocked;
}

}  // namespace xPather::xTrajectory
