// The waypoint path's straight shortcuts: the acceptance test, the smoothing
// pass and the greedy skipping.
#include <algorithm>

#include "scene/pp/internal/pp_scratch.h"
#include "scene/pp/pp_linear_path.h"
#include "scene/pp/pp_path.h"

namespace xPather {
namespace {

// A straight move may cost up to this much more than the planned stretch.
constexpr float kDetour = 1.5f;

}  // namespace

bool ePath::IsPassable(const eWaypoint& from, const eWaypoint& to) const
{
    const float cost = eLinearPath(handle_, from.position, to.position).EvaluateCost(nullptr);
    return kDetour * (to.cost - from.cost) > cost;
}

void ePath::Smooth()
{
    if (!IsValid())
        return;
    for (size_t i = 1; i + 1 < points_.size(); ++i) {
        const eWaypoint& a = points_[i + 1];
        const eWaypoint& b = points_[i - 1];
        if (IsPassable(a, b))
            points_[i].position = Vec2((a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f);
    }
}

void ePath::Optimize()
{
    if (!IsValid())
        return;
    // Each call its own list: a path optimised while another is.
    xInternal::eScratch<eWaypoint> kept;
    kept->push_back(points_.back());
    for (size_t k = points_.size() - 2; k >= 1; --k)
        if (!IsPassable(kept->back(), points_[k - 1]))
            kept->push_back(points_[k]);
    kept->push_back(points_[0]);
    std::reverse(kept->begin(), kept->end());
    points_.assign(kept->begin(), kept->end());
}

}  // namespace xPather
