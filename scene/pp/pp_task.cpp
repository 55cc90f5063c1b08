// The path tasks: the straight path when it is cheap enough, else the
// network search, else the grid search; and the end-point correction.
#include "scene/pp/pp_task.h"

#include <cmath>
#include <numbers>

#include "geometry/bounding_object.h"
#include "geometry/dispatch.h"
#include "scene/entity/entity.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_goals.h"
#include "scene/pp/pp_grider.h"
#include "scene/pp/pp_linear_path.h"
#include "scene/pp/pp_network_goals.h"
#include "scene/pp/pp_path.h"
#include "scene/pp/pp_profile.h"

namespace xPather {
namespace {

// The straight path is good enough below this many times its length.
constexpr float kStraightFactor = 1.5f;
// Targets farther than this (squared) are left where they are.
constexpr float kNearTarget2 = 100;
// Ring k has radius 2k times the profile's, so the search reaches out to 12 radii.
constexpr int kRings = 6;
constexpr float kBorderPrecision = 8;

bool Finite(const Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The straight path into path when it costs at most 1.5 times its length
// (or always); whether it was taken.
bool Straight(const eHandle& handle, ePath& path, const Vec2& start, const Vec2& end, bool always)
{
    const eLinearPath line(handle, start, end);
    const float cost = line.EvaluateCost(nullptr);
    // The negated comparison also turns down a NaN cost. For an expected cost of 20, a cost of up
    // to 30 is taken; otherwise path is left alone for the search that follows.
    if (!always && !(cost <= kStraightFactor * line.ExpectedCost()))
        return false;
    line.GetPath(cost, path);
    return true;
}

}  // namespace

void FreeEndPoint(const eHandle& handle, const Vec2& start, Vec2& target)
{
    const eProfile* profile = handle.profile;
    if (!profile || profile->blockers.Bits() == 0 || (target - start).Norm2() > kNearTarget2)
        return;
    // The flag goes on a copy, so the blockers become impassable for these tests while the
    // caller's handle keeps its own flags.
    eHandle copy = handle;
    copy.flags |= eHandle::blockersImpassable;
    if (!IsPositionBlocked(copy, target))
        return;
    // Without an entity the rings start at angle 0.
    const float phase = handle.entity ? 0.1f * float(handle.entity->ActorId().Get()) : 0.0f;
    for (int k = 1; k <= kRings; ++k) {
        const float r = 2.0f * float(k) * profile->radius;
        // Ring k gets floor(2πk) points, 6 on the first and 12 on the second, which keeps
        // neighbours about two radii apart on every ring.
        const int n = int(std::floor(float(k) * 2 * std::numbers::pi_v<float>));
        for (int i = 0; i < n; ++i) {
            const float angle = (float(i) / float(n) + phase) * 2 * std::numbers::pi_v<float>;
            Vec2 p = target;
            p.DisplaceU(Vec2(std::cos(angle), std::sin(angle)), r);
            if (!IsPositionBlocked(copy, p)) {
                // The first free point wins, so inner rings are preferred. Only the position is
                // tested, not the way to it.
                target = p;
                return;
            }
        }
    }
    // Starts as target, which therefore stays put if the move writes nothing.
    Vec2 stop = target;
    MoveUntilBlocked(copy, start, target, stop);
    target = stop;
}

// Relies on a lying outside and b inside, which is not checked: lo stays on the outer side and hi
// on the inner. If no midpoint meets the object, hi stays at b. The precision must be above zero
// or the halving would not end.
Vec2 FindBorderPoint(const Vec2& a, const Vec2& b, const xGeometry::eBoundingObject& object, float precision,
                     bool outerSide)
{
    float lo = 0, hi = 1;
    const Vec2 d = b - a;
    if (std::fabs(d.x) > 0.00001f || std::fabs(d.y) > 0.00001f) {
        // The precision as a fraction of the segment: 8 units on a length of 100 is 0.08, reached
        // after four halvings at 0.0625.
        const float eps = precision / d.Norm();
        while (hi - lo >= eps) {
            const float mid = (lo + hi) / 2;
            if (xGeometry::Intersecting(object, Vec2(a).DisplaceU(d, mid)))
                hi = mid;
            else
                lo = mid;
        }
    }
    return Vec2(a).DisplaceU(d, outerSide ? lo : hi);
}

namespace xTask {

eGeneric::~eGeneric() = default;

// Accepts every point; of the tasks here, eAreaInside alone narrows this.
bool eGeneric::CheckEndPoint(const Vec2&) const { return true; }

bool ePointTask::GetPath(const eHandle& handle, ePath& path, const Vec2& start) const
{
    Vec2 end;
    Target(end);
    if (!Finite(start) || !Finite(end))
        return path.IsValid();
    // Moves the local end only; the task's own target is kept for the next plan.
    FreeEndPoint(handle, start, end);
    // Such a profile takes the straight path whatever it costs and never reaches the search.
    const bool linear = handle.profile && handle.profile->linearPath;
    if (!Straight(handle, path, start, end, linear))
        GetFullPath(handle, path, start, end);
    return path.IsValid();
}

std::unique_ptr<eGeneric> ePoint::Duplicate() const
{
    auto copy = std::make_unique<ePoint>(*this);
    copy->acceptNearest = true;
    return copy;
}

bool ePoint::GetFullPath(const eHandle& handle, ePath& path, const Vec2& start, const Vec2& end) const
{
    // A slot of 0 or more selects the network search, a negative one the grid. Either goal holds
    // the caller's path and fills it, so the result is read from there.
    if (handle.networkSlot >= 0) {
        xNetwork::xGoal::ePoint goal(handle, path, start, end, acceptNearest);
        goal.task = this;
        goal.GetPath();
    } else {
        // The last flag is the inverse of acceptNearest.
        xGoal::eNearestPoint goal(path, handle, start, end, !acceptNearest);
        eGrider().Search(goal);
    }
    return path.IsValid();
}

std::unique_ptr<eGeneric> ePointExact::Duplicate() const { return std::make_unique<ePointExact>(*this); }

bool ePointExact::GetFullPath(const eHandle& handle, ePath& path, const Vec2& start, const Vec2& end) const
{
    if (handle.networkSlot >= 0) {
        xNetwork::xGoal::ePointExact goal(handle, path, start, end);
        goal.task = this;
        goal.GetPath();
    } else {
        xGoal::eSinglePoint goal(path, handle, start, end);
        eGrider().Search(goal);
    }
    return path.IsValid();
}

// The clone makes the task independent of the caller's object. With a null object, area stays null
// and bound keeps its zero default, and the GetPath of the area tasks then plans nothing.
eAreaTask::eAreaTask(const xGeometry::eBoundingObject* object) : area(object ? object->Clone() : nullptr)
{
    if (area)
        xGeometry::Construct(&bound, *area);
}

// The area is owned through a unique_ptr, so a copy needs a clone of its own; Duplicate of both
// area tasks depends on this.
eAreaTask::eAreaTask(const eAreaTask& other)
    : eGeneric(other), bound(other.bound), area(other.area ? other.area->Clone() : nullptr)
{
}

eAreaTask::~eAreaTask() = default;

bool eAreaInside::CheckEndPoint(const Vec2& p) const { return area && xGeometry::Intersecting(*area, p); }

std::unique_ptr<eGeneric> eAreaInside::Duplicate() const { return std::make_unique<eAreaInside>(*this); }

bool eAreaInside::GetPath(const eHandle& handle, ePath& path, const Vec2& start) const
{
    Vec2 centre;
    Target(centre);
    if (!area || !Finite(start) || !Finite(centre))
        return path.IsValid();
    // Already there: a path from start to start at cost 0, without a search.
    if (xGeometry::Intersecting(*area, start)) {
        eLinearPath(handle, start, start).GetPath(0, path);
        return path.IsValid();
    }
    // The inner side is asked for, so that the end point lies in the area and not just short of
    // it.
    const Vec2 border = FindBorderPoint(start, centre, *area, kBorderPrecision, false);
    Vec2 end = border;
    FreeEndPoint(handle, start, end);
    // Moving clear of blockers may have pushed the end out of the area; being inside matters more,
    // so the border point is restored.
    if (!xGeometry::Intersecting(*area, end))
        end = border;
    if (Straight(handle, path, start, end, false))
        return path.IsValid();
    // The end point served the straight try only; both searches are given the whole area.
    if (handle.networkSlot >= 0) {
        xNetwork::xGoal::eAreaInside goal(handle, path, start, area.get());
        goal.task = this;
        goal.GetPath();
    } else {
        xGoal::eSingleArea goal(path, handle, start, area.get());
        eGrider().Search(goal);
    }
    return path.IsValid();
}

std::unique_ptr<eGeneric> eAreaOutside::Duplicate() const { return std::make_unique<eAreaOutside>(*this); }

// Makes no straight try, unlike the other tasks, and goes directly to the search. The grid goal
// also gets twice the radius of the bounding circle, the area's greatest possible width.
bool eAreaOutside::GetPath(const eHandle& handle, ePath& path, const Vec2& start) const
{
    if (!area || !Finite(start))
        return path.IsValid();
    if (handle.networkSlot >= 0) {
        xNetwork::xGoal::eAreaOutside goal(handle, path, start, area.get());
        goal.task = this;
        goal.GetPath();
    } else {
        // A handle without entity leaves from the task's start.
        xGoal::eAvoidArea goal(path, handle, area.get(), 2 * bound.radius, start);
        eGrider().Search(goal);
    }
    return path.IsValid();
}

}  // namespace xTask
}  // namespace xPather
