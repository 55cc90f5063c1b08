// The straight path: its cost, its waypoints and its end pulled back to an
// entity's outline.
#include "scene/pp/pp_linear_path.h"

#include <cmath>

#include "geometry/dispatch.h"
#include "scene/pp/internal/pp_math.h"
#include "scene/pp/internal/pp_scratch.h"
#include "scene/pp/internal/pp_steps.h"
#include "scene/pp/pp_path.h"
#include "scene/pp/pp_profile.h"

namespace xPather {
namespace {

using eCapsule = xGeometry::eBoundingTemplate<xGeometry::eCapsule2>;
using eCircle = xGeometry::eBoundingTemplate<xGeometry::eCircle2>;

// The bisection of AlignToObject halves its step until it is this or less.
constexpr float kAlignPrecision = 0.01f;

// A handle can lack a profile while the profile table is empty; its capsule then has no width.
float Radius(const eHandle& handle) { return handle.profile ? handle.profile->radius : 0.0f; }

eCapsule Capsule(const Vec2& from, const Vec2& to, float radius)
{
    eCapsule capsule;
    capsule.Set(from, to);
    capsule.radius = radius;
    return capsule;
}

}  // namespace

eLinearPath::eLinearPath(const eHandle& handle, const Vec2& start, const Vec2& end)
    : handle(handle), start(start), end(end)
{
    // Clips the member, not the parameter of the same name, so the caller's point keeps its value.
    // The start is taken as given.
    endClipped = this->handle.Clip(this->end);
}

float eLinearPath::EvaluateCost(eBlockage* blockage) const
{
    if (endClipped && handle.IsStrictClip())
        return kBlocked;
    float areas = 0;
    {
        xInternal::eScratch<const xSpatial::eArea*> found;
        if (start == end) {
            eCircle circle;
            circle.center = start;
            circle.radius = Radius(handle);
            QueryAreas(handle, circle, *found);
        } else {
            eCapsule capsule = Capsule(start, end, Radius(handle));
            QueryAreas(handle, capsule, *found);
        }
        if (!found->empty()) {
            areas = PassageCost(handle, *found, blockage);
            if (areas >= kBlocked)
                return kBlocked;
        }
    }
    // Open ground costs 1 a unit at least: a line this long is blocked
    // without walking it.
    if (!(ExpectedCost() < kBlocked)) {
        // The negated comparison also brings a NaN distance here, before it could reach the step
        // count.
        if (blockage)
            *blockage = {eBlockage::BK_Land, nullptr};
        return kBlocked;
    }
    eAccurateCostIntegrator land(handle, start);
    const int n = xInternal::StepCount(xInternal::Distance(start, end));
    float total = 0;
    for (int i = 1; i <= n; ++i) {
        // Each point is worked out afresh from the two ends, so rounding does not build up: with n
        // = 4 the fractions are 0.25, 0.5, 0.75 and exactly 1.
        total += land.Step(xInternal::Along(start, end, float(i) / float(n)));
        if (total >= kBlocked) {
            if (blockage)
                *blockage = {eBlockage::BK_Land, nullptr};
            return kBlocked;
        }
    }
    // The sum can pass kBlocked though neither part did: 60000 for areas and 50000 for land give
    // 110000, with no BK_Land reported. Callers should therefore compare with < kBlocked, not for
    // equality.
    return areas + total;
}

float eLinearPath::ExpectedCost() const { return xInternal::Distance(start, end); }

float eLinearPath::TerrainCost() const { return eAccurateCostIntegrator(handle, start).Step(end); }

void eLinearPath::GetPath(float cost, ePath& path) const
{
    path.Clear();
    // Waypoints go in from the end back to the start, each with the cost of getting there from the
    // start.
    path.Add({end, cost});
    path.Add({start, 0});
    path.Setup(handle, cost);
}

void eLinearPath::AlignToObject(const xEntity::eEntity* entity)
{
    // Each call its own list: a planner inside a goal aligns too.
    xInternal::eScratch<const xSpatial::eArea*> kept;
    eCapsule capsule = Capsule(start, end, Radius(handle));
    QueryAreas(handle, capsule, *kept);
    // Keeps the entity's own planar areas. Those without a bound are dropped too, which the
    // dereference in the loop below relies on.
    std::erase_if(*kept, [entity](const xSpatial::eArea* area) {
        const xGeometry::eBoundingObject* bound = area->Bound();
        const xGeometry::eObjectType* type = bound ? bound->Shape().second : nullptr;
        return area->Owner() != entity || !type || type->dimension != xGeometry::eObjectType::ePlanar;
    });
    if (kept->empty())
        return;
    // Bisects for the longest free fraction of the line; this works because every probe begins at
    // start, so a longer one covers the shorter. Steps run from 1/2 to 1/64, six probes in all. If
    // the capsule is free up to 0.6, then 0.5 passes, 0.75 and 0.625 fail, 0.5625 and 0.59375
    // pass, 0.609375 fails, and best is 0.59375.
    float best = 0, step = 0.5f;
    do {
        const float f = best + step;
        const eCapsule probe = Capsule(start, xInternal::Along(start, end, f), Radius(handle));
        bool free = true;
        for (const xSpatial::eArea* area : *kept)
            if (xGeometry::Intersecting(probe, *area->Bound())) {
                free = false;
                break;
            }
        if (free)
            best = f;
        step *= 0.5f;
    } while (step > kAlignPrecision);
    // The fraction is at most 63/64, so end moves back a little even when no probe hit; when all
    // of them hit, it lands on start.
    end = xInternal::Along(start, end, best);
}

}  // namespace xPather
