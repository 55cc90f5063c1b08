// Following a locomotion path: the controller, the evaluator and the costs
// of driving along it.
#include <algorithm>
#include <cmath>

#include "scene/pp/internal/pp_math.h"
#include "scene/pp/internal/pp_random.h"
#include "scene/pp/pp_locomotion.h"
#include "scene/pp/pp_profile.h"
#include "scene/pp/pp_trajectory.h"

namespace xPather {
namespace xLocomotion {
namespace {

// Tangents closer than this in both coordinates do not turn.
constexpr float kStraight = 0.01f;

bool Backward(const eTask& task) { return task.trajectory->moveType == xTrajectory::eBasic::MT_Backward; }

}  // namespace

void eController::Init(ePath* followed)
{
    path = followed;
    index = 0;
    t = 0;
    travelled = 0;
    total = 0;
    if (path)
        for (size_t i = 0; i < path->Size(); ++i)
            total += path->Length(i);
}

bool eController::IsValid() const { return path && index >= 0 && size_t(index) < path->Size(); }

bool eController::IsEnd() const { return path && size_t(index) + 1 >= path->Size() && t >= 1; }

bool eController::IsCorner() const { return IsValid() && t == 0 && path->Tasks()[size_t(index)].cornerAtStart; }

bool eController::IsStop() const
{
    if (!IsValid())
        return false;
    if (t == 1)
        return path->Tasks()[size_t(index)].stopAtEnd;
    if (t == 0 && index >= 1)
        return path->Tasks()[size_t(index) - 1].stopAtEnd;
    return false;
}

void eController::MoveToEdge(float& d)
{
    if (!IsValid()) {
        d = 0;
        return;
    }
    const float length = path->Length(size_t(index));
    const float at = t * length;
    const float p = at + d;
    if (d >= 0 && p >= length) {
        if (size_t(index) + 1 < path->Size()) {
            travelled += length - at;
            d -= length - at;
            ++index;
            t = 0;
        } else {
            t = 1;
            travelled = total;
            d = 0;
        }
        return;
    }
    if (d < 0 && p < 0) {
        if (index > 0) {
            d += at;
            travelled -= at;
            --index;
            t = 1;
        } else {
            t = 0;
            travelled = 0;
            d = 0;
        }
        return;
    }
    t = p / length;
    travelled += d;
    d = 0;
}

void eController::MoveToCorner(float& d)
{
    if (d <= 0)
        return;
    for (;;) {
        MoveToEdge(d);
        if (t == 0 && IsStop()) {
            --index;
            t = 1;
            return;
        }
        if (d == 0)
            return;
    }
}

void eController::MoveToEnd(float d)
{
    while (d != 0)
        MoveToEdge(d);
}

float eController::ToStop() const
{
    return IsValid() ? path->Tasks()[size_t(index)].stopDistance - travelled : 0;
}

void eController::GetPosition(Vec2& out) const
{
    if (xTrajectory::eBasic* segment = GetTrajectory())
        segment->GetPosition(t, out);
}

void eController::GetTangent(Vec2& out) const
{
    if (xTrajectory::eBasic* segment = GetTrajectory())
        segment->GetTangent(t, out);
}

eTask* eController::GetTask() const { return IsValid() ? &path->Tasks()[size_t(index)] : nullptr; }

xTrajectory::eBasic* eController::GetTrajectory() const
{
    eTask* task = GetTask();
    return task ? task->trajectory.get() : nullptr;
}

eEvaluator::eEvaluator(const ePath* path, const Vec2& startDirection) : path(path)
{
    if (!path)
        return;
    Vec2 previous = startDirection;
    bool first = true, wasBackward = false;
    for (const eTask& task : path->Tasks()) {
        const bool backward = Backward(task);
        (backward ? backwardLength : forwardLength) += task.trajectory->length;
        if (!first && backward != wasBackward)
            ++reversals;
        first = false;
        wasBackward = backward;
        Vec2 in, out;
        task.trajectory->GetTangent(0, in);
        if (std::fabs(in.x - previous.x) > kStraight || std::fabs(in.y - previous.y) > kStraight)
            turning += std::acos(std::clamp(xInternal::Dot(in, previous), -1.0f, 1.0f));
        task.trajectory->GetTangent(1, out);
        previous = out;
    }
}

}  // namespace xLocomotion

namespace {

// Moves the controller on over distance in the cost steps, edge by edge,
// summing price of each point reached until the sum is blocked or the path
// ends; travelled (may be null) gets the distance moved.
template <class Price>
float Walk(xLocomotion::eController& copy, float distance, float* travelled, Price price)
{
    Vec2 p(0, 0);
    float remaining = distance, sum = 0;
    while (copy.IsValid() && !copy.IsEnd() && sum < kBlocked && remaining > 0.00001f) {
        const float step = std::min((xInternal::Fraction() + 0.5f) * kCostStep, remaining);
        // What the copy moved: the step up to the next edge, and no more
        // than what was left at the end of the path.
        const float before = copy.travelled;
        float left = step;
        copy.MoveToEdge(left);
        remaining -= copy.travelled - before;
        copy.GetPosition(p);
        sum += price(p);
    }
    if (travelled)
        *travelled = distance - remaining;
    return sum;
}

}  // namespace

float PassageCost(const eHandle& handle, const xLocomotion::eController& controller, float distance,
                  float* travelled, eBlockage* blockage)
{
    xLocomotion::eController copy = controller;
    Vec2 p(0, 0);
    copy.GetPosition(p);
    eAreaCostIntegrator walk(handle, p, blockage);
    return std::min(Walk(copy, distance, travelled, [&walk](const Vec2& at) { return walk.Step(at); }), kBlocked);
}

float LookAheadCost(const eHandle& handle, const xLocomotion::eController& controller, float distance,
                    float* travelled, eBlockage* blockage)
{
    const xRnd::eRandomizer drawn = *xRnd::randomizer;
    xLocomotion::eController copy = controller;
    Vec2 p(0, 0);
    copy.GetPosition(p);
    Vec2 low = p, high = p;
    eAccurateCostIntegrator walk(handle, p);
    eBlockage met;
    bool finite = std::isfinite(p.x) && std::isfinite(p.y);
    const float sum = Walk(copy, distance, travelled, [&](const Vec2& at) {
        finite = finite && std::isfinite(at.x) && std::isfinite(at.y);
        low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
        high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
        const float land = walk.Step(at);
        if (land >= kBlocked)
            met = {eBlockage::BK_Land, nullptr};
        return land;
    });
    // One capsule round every step's: its axis along the longer side of the
    // points' box and past each end by the mover's radius, so that every
    // point of a step's capsule lies beside the axis, no farther from it
    // than the shorter half side and the radius; a unit more on both for
    // the rounding. A point that is not finite takes the plain walk.
    xGeometry::eBoundingTemplate<xGeometry::eCapsule2> around;
    const float radius = handle.profile ? handle.profile->radius : 0.0f;
    const bool wide = high.x - low.x >= high.y - low.y;
    const Vec2 mid((low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f);
    const Vec2 along = wide ? Vec2(high.x - mid.x + radius + 1, 0) : Vec2(0, high.y - mid.y + radius + 1);
    around.Set(mid - along, mid + along);
    around.radius = (wide ? high.y - mid.y : high.x - mid.x) + radius + 1;
    bool free = finite && std::isfinite(around.radius) && std::isfinite(along.x + along.y);
    if (free) {
        std::vector<const xSpatial::eArea*> areas;
        QueryAreas(handle, around, areas);
        for (const xSpatial::eArea* area : areas)
            free = free && PassageCost(handle, area) == 0;
    }
    if (!free) {
        *xRnd::randomizer = drawn;
        return PassageCost(handle, controller, distance, travelled, blockage);
    }
    if (blockage && met.kind != eBlockage::BK_None)
        *blockage = met;
    return std::min(sum, kBlocked);
}

float PassageCost(const eHandle& handle, const xLocomotion::ePath& path, int* blockedPiece)
{
    float total = 0;
    for (size_t i = 0; i < path.Size(); ++i) {
        total += PassageCost(handle, *path.Tasks()[i].trajectory, 0, 1, nullptr);
        if (total >= kBlocked) {
            if (blockedPiece)
                *blockedPiece = int(i);
            return kBlocked;
        }
    }
    if (blockedPiece)
        *blockedPiece = int(path.Size());
    return total;
}

}  // namespace xPather
