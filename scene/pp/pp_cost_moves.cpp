// The moves priced with the cost model: along a trajectory segment, a
// point's and a sector's freedom, a free point nearby, a walk until
// blocked and the straight path from an entity.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "scene/entity/entity.h"
#include "scene/pp/internal/pp_math.h"
#include "scene/pp/internal/pp_random.h"
#include "scene/pp/internal/pp_steps.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_network.h"
#include "scene/pp/pp_linear_path.h"
#include "scene/pp/pp_path.h"
#include "scene/pp/pp_profile.h"
#include "scene/pp/pp_trajectory.h"

namespace xPather {
namespace {

using xInternal::Fraction;

constexpr float kPi = std::numbers::pi_v<float>;
// Segments shorter than this count as this long for the step size.
constexpr float kShortest = 0.00001f;
// How much wider each ring of FindAvoidancePoint is.
constexpr float kRingGrowth = 1.3f;

Vec2 Around(const Vec2& centre, float angle, float distance)
{
    return Vec2(centre.x + std::cos(angle) * distance, centre.y + std::sin(angle) * distance);
}

}  // namespace

float PassageCost(const eHandle& handle, const xTrajectory::eBasic& segment, float t0, float t1, eBlockage* blockage)
{
    Vec2 p;
    segment.GetPosition(t0, p);
    eAreaCostIntegrator walk(handle, p, blockage);
    // Written as a negation so that a parameter that is not a number also ends here with 0.
    if (!(t1 > t0))
        return 0;
    // Turns units into the segment's parameter: at length 10 the scale is 0.05, so a step advances
    // t by 0.025 to 0.075, that is 0.25 to 0.75 units.
    const float scale = kCostStep / std::max(segment.length, kShortest);
    float sum = 0, t = t0;
    // t stays within [0, 1]: a t1 beyond 1 ends at the segment's end.
    while (sum < kBlocked && t < t1) {
        // The step is not cut at t1, so for t1 below 1 the last one may reach a little past it.
        t = std::clamp(t + (Fraction() + 0.5f) * scale, 0.0f, 1.0f);
        segment.GetPosition(t, p);
        sum += walk.Step(p);
        if (t >= 1)
            break;
    }
    // The last step can carry the sum past the limit, so it is capped. A long free segment may
    // also get here by its plain cost, and then blockage is left untouched.
    return std::min(sum, kBlocked);
}

bool IsPositionBlocked(const eHandle& handle, const Vec2& p)
{
    // The network can only add a blockage: when it reports none, the point is still priced below.
    if (handle.NetworkObstacles() && handle.NetworkSlot() >= 0 && handle.Profile() && handle.Profile()->network &&
        handle.Profile()->network->IsBlocked(handle, p))
        return true;
    return eLinearPath(handle, p, p).EvaluateCost(nullptr) >= kBlocked;
}

bool IsSectorBlocked(const eHandle& handle, const Vec2& centre, const Vec2& direction, float radius, int attempts)
{
    const float heading = direction.Psi();
    for (int i = 0; i < attempts; ++i) {
        // The fraction spans half a turn around the heading: 0 gives -90 degrees, 0.5 straight
        // ahead and 1 gives +90.
        const float angle = heading + (Fraction() - 0.5f) * kPi;
        const float distance = Fraction() * radius;
        if (!IsPositionBlocked(handle, Around(centre, angle, distance)))
            return false;
    }
    // True means that no sampled point was free, not that the whole sector is closed; more
    // attempts make it more certain.
    return true;
}

bool FindAvoidancePoint(const eHandle& handle, Vec2& out, int ring, int attempts)
{
    if (!handle.entity || !handle.profile)
        return false;
    const Vec2 centre(handle.entity->Position().x, handle.entity->Position().y);
    // Ring 0 reaches one profile radius and ring 3 about 2.2 of them. The ring is a full disc, so
    // points close to the entity stay possible.
    const float reach = std::pow(kRingGrowth, float(ring)) * handle.profile->radius;
    for (int i = 0; i < attempts; ++i) {
        const float angle = Fraction() * 2 * kPi;
        const Vec2 p = Around(centre, angle, Fraction() * reach);
        if (!IsPositionBlocked(handle, p)) {
            out = p;
            return true;
        }
    }
    // out keeps its old value when no free point was found.
    return false;
}

float MoveUntilBlocked(const eHandle& handle, const Vec2& from, const Vec2& to, Vec2& out)
{
    out = from;
    // A distance of 1.2 gives 3 steps of 0.4. A distance of 0 still gives one step, so the
    // starting point itself is tested.
    const int n = xInternal::StepCount(xInternal::Distance(from, to));
    eAreaCostIntegrator walk(handle, from, nullptr);
    float sum = 0;
    for (int i = 1; i <= n; ++i) {
        const Vec2 p = xInternal::Along(from, to, float(i) / float(n));
        const float step = walk.Step(p);
        // The blocked step is neither charged nor entered, so the returned cost stays below
        // kBlocked; a caller sees that the walk was cut short by comparing out with to.
        if (sum + step >= kBlocked)
            break;
        sum += step;
        out = p;
    }
    return sum;
}

void CreateLinearPath(const eHandle& handle, const Vec2& target, ePath& path)
{
    if (!handle.entity) {
        path.Clear();
        return;
    }
    const Vec2 start(handle.entity->Position().x, handle.entity->Position().y);
    const eLinearPath line(handle, start, target);
    // The expected cost is passed on without evaluating the line, so a straight path through an
    // obstacle is written as well.
    line.GetPath(line.ExpectedCost(), path);
}

}  // namespace xPather
