// A foot path handle's planning: the waypoint path with its escape
// searches, and the locomotion path the unit walks.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/ai/ai_foot_path.h"
#include "game/ai/ai_path_search.h"
#include "game/ai/ai_path_settings.h"
#include "game/ai/ai_placement.h"
#include "scene/entity/entity.h"
#include "scene/pp/pp_curve_builder.h"
#include "scene/pp/pp_handle.h"
#include "scene/pp/pp_linear_path.h"
#include "scene/pp/pp_profile.h"

namespace Game::AI {

// Plans where a foot unit walks in two stages. The static functions fill a waypoint path by a
// straight line, a search or an escape leg followed by a search. BuildLocomotion then turns the
// handle's waypoints into lines or arcs and binds the controller and the look-ahead to them.
// Waypoint paths run backwards, with the destination at the front and the unit's spot at the back,
// and everything here relies on that order. The waypoints must therefore be planned before
// BuildLocomotion runs, with the unit still near their last point.
void FootPath::BuildWaypointPath(float& attackDistance, const xPather::eProfile* profile, int blockCounter,
                                 const Vec2& destination, PathFlags& flags, xPather::ePath& path, const Vec2& start)
{
    if (!profile)
        return;
    const xPather::eHandle handle(profile);
    if (PathSettings::mode == PathSettings::kStraight) {
        path.Clear();
        path.Add({destination, 0.0f});
        path.Add({start, 0.0f});
        path.Setup(handle, 0.0f);
        return;
    }
    // A unit already standing in a blocked spot takes the escape branch even when its block
    // counter is 0.
    const bool startBlocked = IsPositionBlockedForProfile(profile, start);
    if (blockCounter < 1 && !startBlocked) {
        SearchWaypointPath(handle, start, destination, (flags & PathFlag_Exact) != 0, attackDistance, path);
    } else {
        // With radius 1 a counter of 2 reaches for 1.3^3, about 2.2, and a counter of 3 for about
        // 2.86. The maximum keeps a larger distance the caller already had.
        if (blockCounter > 1) {
            // Blocked again and again: reach for less, for good.
            attackDistance = std::max(attackDistance, std::pow(1.3f, float(blockCounter + 1)) * profile->radius);
            flags &= ~PathFlag_Exact;
        }
        const bool exact = (flags & PathFlag_Exact) != 0;
        BuildEscapePath(start, handle, destination, 2 * blockCounter, PathSettings::struckCount, exact,
                        attackDistance, path);
        // The first attempt scales its tries with the counter, so it passes 0 for a blocked start
        // without earlier blocks. Only when that leaves no valid path is the full count tried.
        if (!path.IsValid())
            BuildEscapePath(start, handle, destination, PathSettings::struckCount, PathSettings::struckCount, exact,
                            attackDistance, path);
        return;
    }
    const auto& points = path.Points();
    if (path.IsValid() && points.size() == 2 && path.Length() < 0.1f) {
        // A step this short still gets a head to walk to.
        const xPather::ePath::ePoints copy = points;
        // Points, handle and cost are all taken before Clear, because points refers into the path
        // being emptied.
        const xPather::eHandle keep = path.Handle();
        const float cost = path.Cost();
        path.Clear();
        path.Add({destination, copy.front().cost});
        for (const auto& point : copy)
            path.Add(point);
        path.Setup(keep, cost);
    }
}

void FootPath::BuildEscapePath(const Vec2& start, const xPather::eHandle& handle, const Vec2& destination, int tries,
                               int count, bool exact, float attackDistance, xPather::ePath& path)
{
    path.Clear();
    Vec2 free = start;
    if (FindFreePointNear(tries, count, handle, free)) {
        const xPather::eLinearPath line(handle, start, free);
        line.GetPath(line.ExpectedCost(), path);
    }
    // The front of the escape leg is the free spot, so the search goes on from there. Without a
    // leg it begins at the unit itself.
    const Vec2 from = path.IsValid() ? path.Points().front().position : start;
    xPather::ePath rest;
    SearchWaypointPath(handle, from, destination, exact, attackDistance, rest);
    if (path.IsValid())
        path.Attach(rest);
    else
        path = rest;
}

bool FootPath::BuildLocomotion(xEntity::eEntity* entity, const FootMovement& movement)
{
    drift_ = Vec2(0.0f, 0.0f);
    const auto& waypoints = waypoints_.Points();
    const Vec2 at(entity->Position().x, entity->Position().y);
    // Norm2 is a squared length, so the unit may stand up to about 0.32 from the path's start.
    // This return leaves the previous locomotion and controller as they were, though the drift is
    // already zero.
    if (waypoints.empty() || (waypoints.back().position - at).Norm2() >= 0.1f)
        return false;
    // The room of the walk's scratch lists comes with the first locomotion:
    // the quants that walk it, turns included, allocate nothing. Room for a
    // crowd around the unit, so that steering does not grow its list.
    if (neighbours_.capacity() < kNeighbours)
        neighbours_.reserve(kNeighbours);
    if (points_.capacity() < kPoints)
        points_.reserve(kPoints);
    points_.clear();
    // Reversed into walking order, so points_[0] is the start and points_[1] the first point to
    // head for.
    for (auto it = waypoints.rbegin(); it != waypoints.rend(); ++it)
        points_.push_back(it->position);
    locomotion_.Tasks().clear();
    controller_.Init(nullptr);
    if (PathSettings::mode == PathSettings::kArcs) {
        const Vec2 forward(entity->Forward().x, entity->Forward().y);
        bool keepHeading = false;
        if (blockCounter_ == 0 && points_.size() >= 2) {
            Vec2 to = points_[1] - at;
            to = to.Norm2() > 1e-5f ? Vec2(to.x / to.Norm(), to.y / to.Norm()) : Vec2(1.0f, 0.0f);
            // Rounding can push the product just past 1, where acos gives NaN and the heading
            // would be dropped.
            const float cosine = std::clamp(forward.x * to.x + forward.y * to.y, -1.0f, 1.0f);
            keepHeading = std::acos(cosine) < PathSettings::maxAngle * std::numbers::pi_v<float> / 180.0f;
        }
        xPather::xTrajectory::eCurveBuilder curves(points_, movement.smallRadius, movement.radius);
        if (keepHeading)
            curves.DirectionAtStart(forward);
        curves.BuildRotors();
        curves.CleanRotors();
        curves.CheckPassability(waypoints_.Handle());
        locomotion_.Create(curves);
    } else {
        for (size_t i = 1; i < points_.size(); ++i)
            locomotion_.InsertLine(int32_t(i - 1), points_[i - 1], points_[i]);
    }
    bool walkable = false;
    if (!locomotion_.Empty()) {
        locomotion_.Build();
        controller_.Init(&locomotion_);
        // A path of 0.1 or less stays bound to the controller but is reported as not walkable and
        // gets no look-ahead.
        walkable = controller_.total > 0.1f;
    }
    lookAhead_.Reset();
    if (walkable)
        lookAhead_.Build(waypoints_, locomotion_);
    return walkable;
}

}  // namespace Game::AI
