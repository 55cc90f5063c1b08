// The goals of grid searches towards many points at once, and towards the
// touch of an area.
#include "geometry/dispatch.h"
#include "geometry/sphere.h"
#include "scene/land/land_queries.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_goals.h"
#include "scene/pp/pp_grider.h"
#include "scene/pp/pp_path.h"
#include "scene/pp/pp_profile.h"

namespace xPather::xGoal {

// Accepts cells for several targets in one search, or for the touch of an area. For many points
// the target is the start itself, so the search spreads around it, and each target's cost doubles
// as its mark of having been reached. The target array stays with the caller, who must set the
// costs to kBlocked or more beforehand and read the results there.
eManyPoints::eManyPoints(const eHandle& handle, const Vec2& start, float extent, eTarget* targets, int32_t count)
    : eGeneric(handle, start, start), targets(targets), count(count), left(count)
{
    boxMin = Vec2(start.x - extent, start.y - extent);
    boxMax = Vec2(start.x + extent, start.y + extent);
    stopWhenEnclosed = false;
}

void eManyPoints::Init(eGrider* searcher)
{
    eGeneric::Init(searcher);
    for (int32_t i = 0; i < count; ++i) {
        eTarget& t = targets[i];
        t.height = xScene::LandAltitude(t.point);
        t.cell = grider->CellOf(t.point);
        if (t.path)
            t.path->Clear();
    }
}

bool eManyPoints::IsReached(const Vec2&, float g, int32_t cell)
{
    if (g >= kBlocked)
        return true;
    bool elsewhere = false;
    for (int32_t i = 0; i < count; ++i) {
        eTarget& t = targets[i];
        if (t.cost < kBlocked)
            continue;
        if (t.cell != cell) {
            elsewhere = true;
            continue;
        }
        t.cost = g;
        --left;
        if (t.path)
            BuildGridPath(*t.path, cell, t.point);
    }
    // Targets sharing a cell are settled together: with two of three in this cell, left drops from
    // 3 to 1 and the search goes on. The second condition also ends it when the remaining targets
    // came in with a cost below kBlocked, which left does not count.
    return left < 1 || !elsewhere;
}

eTouchArea::eTouchArea(ePath& path, const eHandle& handle, const Vec2& start, const Vec2& target,
                       const xGeometry::eBoundingObject* area)
    : eSinglePoint(path, handle, start, target), area(area)
{
}

bool eTouchArea::IsReached(const Vec2& centre, float g, int32_t cell)
{
    if (g >= kBlocked)
        return true;
    if (cell != targetCell) {
        const xGeometry::eCircle2 around{centre, handle.profile ? handle.profile->radius : 0.0f};
        if (!area || !xGeometry::Intersecting(around, *area))
            return false;
    }
    // The path stops at the cell before the touching one; the start's cell was reached by no move
    // and so stands for itself.
    const int32_t from = cell == grider->StartCell() ? cell : grider->From(cell);
    BuildGridPath(path, from, grider->Centre(from));
    return true;
}

}  // namespace xPather::xGoal
