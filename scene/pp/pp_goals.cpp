// The goals of grid searches towards one point or one area, and away from
// an area.
#include "scene/pp/pp_goals.h"

#include <algorithm>

#include "geometry/dispatch.h"
#include "geometry/sphere.h"
#include "scene/entity/entity.h"
#include "scene/pp/internal/pp_math.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_grider.h"
#include "scene/pp/pp_linear_path.h"
#include "scene/pp/pp_path.h"
#include "scene/pp/pp_profile.h"

namespace xPather::xGoal {
namespace {

// The box reaches this much beyond half the distance between the points.
constexpr float kMargin = 5;
// The approach rules of eNearestPoint, in profile radii.
constexpr float kCloserBy = 4;
constexpr float kNearEnough = 10;

Vec2 Lowest(const Vec2& a, const Vec2& b) { return Vec2(std::min(a.x, b.x), std::min(a.y, b.y)); }
Vec2 Highest(const Vec2& a, const Vec2& b) { return Vec2(std::max(a.x, b.x), std::max(a.y, b.y)); }

// Without an area the fallback point is returned, which for eSingleArea makes the start its own
// target.
Vec2 CentreOf(const xGeometry::eBoundingObject* area, const Vec2& otherwise)
{
    if (!area)
        return otherwise;
    xGeometry::eCircle2 circle{};
    xGeometry::Construct(&circle, *area);
    return circle.center;
}

bool Inside(const xGeometry::eBoundingObject* area, const Vec2& p) { return area && xGeometry::Intersecting(*area, p); }

// The entity's position wins over a given start. With neither, the origin is a mere placeholder,
// and eAvoidArea ends the search through hasCentre.
Vec2 Where(const eHandle& handle, const std::optional<Vec2>& start)
{
    if (handle.entity)
        return Vec2(handle.entity->Position().x, handle.entity->Position().y);
    return start.value_or(Vec2(0, 0));
}

}  // namespace

eGeneric::eGeneric(const eHandle& handle, const Vec2& start, const Vec2& target)
    : handle(handle), start(start), target(target)
{
}

eGeneric::~eGeneric() = default;

void eGeneric::Init(eGrider* searcher) { grider = searcher; }

void eGeneric::Done() {}

void eGeneric::Oversized() {}

eSinglePoint::eSinglePoint(ePath& path, const eHandle& handle, const Vec2& start, const Vec2& target)
    : eGeneric(handle, start, target), path(path)
{
    // From (0, 0) to (30, 40) the distance is 50 and h is 30, so the box runs from (-30, -30) to
    // (60, 70), leaving room for detours.
    const float h = xInternal::Distance(start, target) * 0.5f + kMargin;
    const Vec2 low = Lowest(start, target), high = Highest(start, target);
    boxMin = Vec2(low.x - h, low.y - h);
    boxMax = Vec2(high.x + h, high.y + h);
    stopWhenEnclosed = true;
}

void eSinglePoint::Init(eGrider* searcher)
{
    eGeneric::Init(searcher);
    startCell = grider->CellOf(start);
    targetCell = grider->CellOf(target);
    // An earlier result must go before the search, since an unreached target writes nothing and
    // eNearestPoint::Done reads a valid path as success.
    path.Clear();
}

bool eSinglePoint::IsReached(const Vec2&, float g, int32_t cell)
{
    // Single moves at kBlocked are never taken, but their costs add up, so g can still get there.
    // The search then ends with the path left empty.
    if (g >= kBlocked)
        return true;
    if (cell != targetCell)
        return false;
    BuildGridPath(path, cell, target);
    return true;
}

void eSinglePoint::Oversized()
{
    // Init is not called for an oversized box, so the old path has to be cleared here as well.
    path.Clear();
    const eLinearPath line(handle, start, target);
    const float cost = line.EvaluateCost(nullptr);
    if (cost < kBlocked)
        line.GetPath(cost, path);
}

eSingleArea::eSingleArea(ePath& path, const eHandle& handle, const Vec2& start,
                         const xGeometry::eBoundingObject* area)
    : eSinglePoint(path, handle, start, CentreOf(area, start)), area(area)
{
}

bool eSingleArea::IsReached(const Vec2& centre, float g, int32_t cell)
{
    if (g >= kBlocked)
        return true;
    // The path ends at the centre of the accepted cell, not at the target, because any cell inside
    // the area will do.
    if (cell != targetCell && !Inside(area, centre))
        return false;
    BuildGridPath(path, cell, centre);
    return true;
}

// Start and target coincide, so the base box reaches only kMargin each way; a clearance of 20
// makes that 25.
eAvoidArea::eAvoidArea(ePath& path, const eHandle& handle, const xGeometry::eBoundingObject* area, float clearance,
                       std::optional<Vec2> from)
    : eSinglePoint(path, handle, Where(handle, from), Where(handle, from)),
      area(area),
      hasCentre(handle.entity || from)
{
    boxMin = Vec2(boxMin.x - clearance, boxMin.y - clearance);
    boxMax = Vec2(boxMax.x + clearance, boxMax.y + clearance);
    // The target is the start's own cell, whose four sides are reached after a few expansions; the
    // enclosure test would end the search at once.
    stopWhenEnclosed = false;
}

bool eAvoidArea::IsReached(const Vec2& centre, float g, int32_t cell)
{
    if (g >= kBlocked || !hasCentre)
        return true;
    if (Inside(area, centre))
        return false;
    BuildGridPath(path, cell, centre);
    return true;
}

// The inherited version would try a straight path from the start to itself.
void eAvoidArea::Oversized() { path.Clear(); }

eNearestPoint::eNearestPoint(ePath& path, const eHandle& handle, const Vec2& start, const Vec2& target,
                             bool alwaysNearest)
    : eSinglePoint(path, handle, start, target), alwaysNearest(alwaysNearest)
{
}

bool eNearestPoint::IsReached(const Vec2& centre, float g, int32_t cell)
{
    const float d = xInternal::Distance(centre, target);
    // The comparison is strict, so among equally near cells the first one expanded is kept.
    if (d < bestDistance) {
        bestDistance = d;
        bestCell = cell;
        bestPoint = centre;
    }
    return eSinglePoint::IsReached(centre, g, cell);
}

void eNearestPoint::Done()
{
    // No cell was expanded if the start lay outside the grid, and a valid path means the target
    // itself was reached.
    if (bestCell < 0 || path.IsValid())
        return;
    if (alwaysNearest) {
        BuildGridPath(path, bestCell, bestPoint);
        return;
    }
    const float r = handle.profile ? handle.profile->radius : 0.0f;
    const float dStart = xInternal::Distance(start, target);
    const float dBest = xInternal::Distance(bestPoint, target);
    const float dMove = xInternal::Distance(start, bestPoint);
    // With r = 0.5, dStart = 6 and dBest = 4.5 the mover stays, as 6 < 6.5 and 4.5 < 5. With
    // dStart = 20 it goes if the move is longer than the 4.5 that remain. A best cell farther from
    // the target than from the start gives no path. Without a profile r is 0 and the staying rule
    // never applies.
    if (dStart < dBest + kCloserBy * r && dBest < kNearEnough * r)
        BuildGridPath(path, startCell, start);
    else if (dBest < dMove)
        BuildGridPath(path, bestCell, bestPoint);
}

}  // namespace xPather::xGoal
