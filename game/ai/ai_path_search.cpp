// The game's point tasks, the free spot near a point and the waypoint
// search.
#include "game/ai/ai_path_search.h"

#include <cmath>

#include "geometry/bounding_object.h"
#include "loombase/randomizer.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_goals.h"
#include "scene/pp/pp_grider.h"
#include "scene/pp/pp_network_goals.h"
#include "scene/pp/pp_path.h"
#include "scene/pp/pp_profile.h"

namespace Game::AI::PathFinder {
namespace {

// The grid when the handle asks for it or travels over no network.
bool OnGrid(const xPather::eHandle& handle)
{
    // Either condition is enough: the flag forces the grid even on a handle that uses the network.
    return (handle.flags & kGridSearch) != 0 || !handle.UsingNetwork();
}

}  // namespace

std::unique_ptr<xPather::xTask::eGeneric> ePointSmart::Duplicate() const
{
    // The copy constructor carries the target over, and the caller owns the new task.
    return std::make_unique<ePointSmart>(*this);
}

bool ePointSmart::GetFullPath(const xPather::eHandle& handle, xPather::ePath& path, const Vec2& start,
                              const Vec2& to) const
{
    if (OnGrid(handle)) {
        xPather::xGoal::eNearestPoint goal(path, handle, start, to, false);
        xPather::eGrider().Search(goal);
    } else {
        xPather::xNetwork::xGoal::ePoint goal(handle, path, start, to, false);
        // The goal is handed this task before GetPath runs. It is a local object, so the pointer
        // is not held by it beyond this call.
        goal.task = this;
        goal.GetPath();
    }
    return path.IsValid();
}

std::unique_ptr<xPather::xTask::eGeneric> ePointExactSmart::Duplicate() const
{
    return std::make_unique<ePointExactSmart>(*this);
}

bool ePointExactSmart::GetFullPath(const xPather::eHandle& handle, xPather::ePath& path, const Vec2& start,
                                   const Vec2& to) const
{
    if (OnGrid(handle)) {
        // Differs from ePointSmart in the goal alone: this one accepts just the point itself, so a
        // blocked point gives an invalid path and a false result.
        xPather::xGoal::eSinglePoint goal(path, handle, start, to);
        xPather::eGrider().Search(goal);
    } else {
        xPather::xNetwork::xGoal::ePointExact goal(handle, path, start, to);
        goal.task = this;
        goal.GetPath();
    }
    return path.IsValid();
}

}  // namespace Game::AI::PathFinder

namespace Game::AI {
namespace {

bool Search(const xPather::xTask::eGeneric& task, const xPather::eHandle& handle, const Vec2& start,
            xPather::ePath& path)
{
    // Cleared first so that a route left from an earlier search cannot pass for the result of this
    // one.
    path.Clear();
    task.GetPath(handle, path, start);
    return path.IsValid();
}

}  // namespace

bool FindFreePointNear(int tries, int count, const xPather::eHandle& handle, Vec2& point)
{
    const float profileRadius = handle.Profile() ? handle.Profile()->radius : 0.0f;
    // The reach grows with tries: for a profile radius of 0.5, tries of 0 gives 0.5 and tries of 2
    // gives 2.89 * 0.5 = 1.445. Without a profile it is 0, and every candidate is the point
    // itself.
    const float radius = std::pow(1.7f, float(tries)) * profileRadius;
    for (int i = 0; i < count; ++i) {
        const uint32_t first = xRnd::randomizer->Next();
        const uint32_t second = xRnd::randomizer->Next();
        // A draw of 8388608 gives 0.25 + 0.5, so 0.75 of the radius; the same draw for the angle
        // gives half a turn. The 0.5 keeps candidates from landing close to the point.
        const float distance = (float(first) * (1.0f / 33554432.0f) + 0.5f) * radius;
        const float angle = float(second) * 6.2831855f / 16777216.0f;
        const Vec2 candidate(point.x + std::cos(angle) * distance, point.y + std::sin(angle) * distance);
        if (!xPather::IsPositionBlocked(handle, candidate)) {
            point = candidate;
            return true;
        }
    }
    // The point is left unchanged when every candidate was blocked, or when count is zero or less.
    return false;
}

bool SearchWaypointPath(const xPather::eHandle& handle, const Vec2& start, const Vec2& destination, bool exact,
                        float attackDistance, xPather::ePath& path)
{
    // Each axis is compared on its own. True here comes with an empty path, so a caller can't take
    // the result as proof that there are points to walk.
    if (std::fabs(destination.x - start.x) <= 1e-5f && std::fabs(destination.y - start.y) <= 1e-5f) {
        path.Clear();
        return true;
    }
    if (attackDistance <= 0.0f && exact)
        return Search(PathFinder::ePointExactSmart(destination), handle, start, path);
    // The circle lives on the stack and is passed by address, which holds because the search ends
    // within this block. If no place inside it can be reached, control falls through to the
    // nearest-point search, not the exact one. Without the exact flag the attack distance has no
    // effect here.
    if (attackDistance > 0.0f && exact) {
        xGeometry::eBoundingTemplate<xGeometry::eCircle2> circle;
        circle.center = destination;
        circle.radius = attackDistance;
        if (Search(xPather::xTask::eAreaInside(&circle), handle, start, path))
            return true;
    }
    return Search(PathFinder::ePointSmart(destination), handle, start, path);
}

}  // namespace Game::AI
