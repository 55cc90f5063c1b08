// The waypoint path: its set-up, length, points along it, cuts and joins.
#include "scene/pp/pp_path.h"

#include <algorithm>

#include "scene/pp/internal/pp_math.h"

namespace xPather {

void ePath::Clear()
{
    points_.clear();
    cost_ = 0;
    valid_ = false;
    handle_ = eHandle();
}

void ePath::Setup(const eHandle& handle, float cost)
{
    handle_ = handle;
    cost_ = cost;
    valid_ = true;
}

float ePath::Length() const
{
    if (!IsValid())
        return 0;
    float length = 0;
    for (size_t i = 0; i + 1 < points_.size(); ++i)
        length += xInternal::Distance(points_[i].position, points_[i + 1].position);
    return length;
}

// The walk of GetPosition and Shorten: the index j of the segment from
// points[j] to points[j - 1] that holds d, with t along it; 0 when none.
namespace {

// Walks from the last element, the start, towards element 0, and needs at least one point because
// the size minus one would wrap. With segments of 10 and then 20 units, d = 15 passes the first
// and stops in the second at t = (15 - 10) / 20 = 0.25.
size_t Find(const ePath::ePoints& points, float d, float& t)
{
    float walked = 0;
    for (size_t j = points.size() - 1; j >= 1; --j) {
        const float length = xInternal::Distance(points[j].position, points[j - 1].position);
        // Skipping coinciding points avoids a division by zero.
        if (length <= 0)
            continue;
        // A d exactly on a waypoint goes to the following segment with t = 0; at the full length
        // no segment is left.
        if (walked + length > d) {
            t = std::min((d - walked) / length, 1.0f);
            return j;
        }
        walked += length;
    }
    return 0;
}

}  // namespace

bool ePath::GetPosition(Vec2& out, float d) const
{
    if (!IsValid())
        return false;
    float t = 0;
    const size_t j = Find(points_, d, t);
    if (j == 0)
        return false;
    out = xInternal::Along(points_[j].position, points_[j - 1].position, t);
    return true;
}

void ePath::Shorten(float d)
{
    if (!IsValid())
        return;
    float t = 0;
    const size_t j = Find(points_, d, t);
    if (j == 0)
        return;
    const eWaypoint& from = points_[j];
    eWaypoint& cut = points_[j - 1];
    cut.position = xInternal::Along(from.position, cut.position, t);
    // With costs 10 and 50 at the segment's ends and t = 0.25, the cut costs 20.
    cut.cost = from.cost + (cut.cost - from.cost) * t;
    cost_ = cut.cost;
    // The erase invalidates from and cut, so it has to follow their last use.
    points_.erase(points_.begin(), points_.begin() + std::ptrdiff_t(j - 1));
}

void ePath::Attach(const ePath& next)
{
    if (!IsValid() || !next.IsValid())
        return;
    // The destination's cost is the base: at 10, a next path with costs 6 and 0 adds one point
    // costing 16, the new total.
    const float base = points_[0].cost;
    // Copied first: next may be this path.
    ePoints inserted(next.points_.begin(), next.points_.end() - 1);
    for (eWaypoint& point : inserted)
        point.cost += base;
    points_.insert(points_.begin(), inserted.begin(), inserted.end());
    cost_ = points_[0].cost;
}

void ePath::Undupe()
{
    if (!IsValid())
        return;
    ePoints kept;
    kept.reserve(points_.size());
    kept.push_back(points_[0]);
    // In a run of equal positions the point nearest the destination stays, so element 0 and the
    // total cost remain.
    for (size_t i = 1; i < points_.size(); ++i)
        if (points_[i].position.x != points_[i - 1].position.x || points_[i].position.y != points_[i - 1].position.y)
            kept.push_back(points_[i]);
    if (kept.size() >= 2)
        points_ = std::move(kept);
}

}  // namespace xPather
