// The bone rotator's watch: a chain aiming at a point that circles the
// skeleton's foot or walks a chain of waypoints, and the function "Watch".
#include <cmath>

#include "base/color.h"
#include "features/bone_rotator.h"
#include "render/draw/line.h"
#include "rix/serve_param.h"
#include "scene/bone/bone_ik.h"
#include "scene/bone/bone_revolute.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_remapable_id_param.h"
#include "scene/helper/helper_waypoints.h"
#include "scene/land/land_queries.h"

namespace xEntity {

namespace {

// Positions per turn of the circle, and the angle between two.
constexpr int32_t kCirclePositions = 32;
// A full turn divided by the 32 positions: 6.2832 / 32 = 0.19635. It must change together with
// kCirclePositions.
constexpr float kCircleStep = 0.19634955f;
// Quanta per segment between two waypoints.
constexpr int32_t kSegmentQuanta = 10;

using xHelper::xWaypoint::eWaypoint;

// The bone at the top of the bone's parent chain.
const xBone::eBone* TopMost(const xBone::eBone* bone)
{
    // The bone must not be null; a bone without a parent is its own result.
    while (bone->Parent())
        bone = bone->Parent();
    return bone;
}

void ModeNames(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    // The names stand in the order of eMode's values 0, 1 and 2.
    items.items.push_back("radius");
    items.items.push_back("waypoint");
    items.items.push_back("stop");
}

}  // namespace

void eBoneRotatorExtender::eItemWatcher::Reset()
{
    radius = 0;
    target = Vec3(0, 0, 0);
    step = Vec3(0, 0, 0);
    waypoint = xHelper::eRemapableId();
    // AdvanceTarget raises the phase before it looks at it, so -1 makes its first call see 0, the
    // start of a waypoint walk.
    phase = -1;
}

void eBoneRotatorExtender::eItemWatcher::Update()
{
    // While the chain is still bending towards the target, the target waits; Aim has already made
    // this quant's step.
    if (!Aim())
        return;
    on = AdvanceTarget();
    if (!on) {
        // A finished watch drops its radius and waypoint, so nothing of it is left for a later
        // start.
        Reset();
        return;
    }
    // The chain starts for the new position in the same quant. The result is not needed, since the
    // next Update asks again.
    Aim();
}

bool eBoneRotatorExtender::eItemWatcher::Aim()
{
    xBone::xIk::ChainStore(resolved);
    xBone::xIk::eGoal goal;
    // The goal is the direction from the bone to the target, so it must be computed anew whenever
    // either has moved.
    goal.vector = target - resolved->Position();
    goal.kind = xBone::xIk::eGoal::GK_DIRECTION;
    const bool solved = xBone::xIk::ChainCalc(resolved, goal, 0, 0);
    xBone::xIk::ChainRetrieve(resolved);
    xBone::xIk::ChainApply(resolved, xBone::xIk::AM_STEP);
    // A chain at rest counts as done even when it found no solution; otherwise a target out of its
    // reach would stop the watch from moving on.
    return solved || xBone::xIk::ChainTime(resolved) == 0;
}

bool eBoneRotatorExtender::eItemWatcher::AdvanceTarget()
{
    // An empty waypoint selects the circle, and a radius near zero then means that there is no
    // target, the state Reset leaves. A negative radius still gives a circle, begun on the
    // opposite side.
    if (waypoint.empty()) {
        if (std::fabs(radius) < 1e-5f)
            return false;
        if (++phase >= kCirclePositions)
            phase = 0;
        const float a = float(phase) * kCircleStep;
        // The centre is read again on each call, so the circle follows a moving entity. Its height
        // comes from the land under the topmost bone, then from Waterize.
        Vec3 p = TopMost(resolved)->Position();
        p.z = xScene::LandAltitude(Vec2(p.x, p.y));
        xScene::Waterize(p);
        // A polar angle of a quarter turn makes the sine 1 and the cosine nearly 0, so the circle
        // is level. At phase 8 the angle a is also a quarter turn, and the target lies one radius
        // along y.
        const float halfPi = 1.5707964f;
        const Vec3 around(std::sin(halfPi) * std::cos(a), std::sin(halfPi) * std::sin(a), std::cos(halfPi));
        target = p + Vec3(around).Scale(radius);
        return true;
    }
    ++phase;
    // Phase 0 is seen here just on the first call after Reset, since the wrap below is followed by
    // another increment. NextStep may fail for a lone waypoint: the step is then zero, and the
    // target rests there until the phase reaches 10.
    if (phase == 0) {
        const eWaypoint* first = xHelper::xWaypoint::Find(waypoint);
        if (!first)
            return false;
        target = first->Position();
        NextStep();
        return true;
    }
    if (phase >= kSegmentQuanta) {
        phase = 0;
        const eWaypoint* reached = xHelper::xWaypoint::Find(waypoint);
        if (!reached)
            return false;
        // Setting the target onto the reached waypoint removes the rounding left by the repeated
        // additions. NextStep must come after it, because it measures from the target.
        target = reached->Position();
        if (!NextStep())
            return false;
    }
    target = target + step;
    return true;
}

bool eBoneRotatorExtender::eItemWatcher::NextStep()
{
    // With the step cleared first, a failed search leaves the target standing still.
    step = Vec3(0, 0, 0);
    const eWaypoint* current = xHelper::xWaypoint::Find(waypoint);
    if (!current)
        return false;
    const xHelper::eRemapableId next = current->GetTransitionFor(nullptr, xHelper::eRemapableId());
    if (next.empty())
        return false;
    waypoint = next;
    const eWaypoint* ahead = xHelper::xWaypoint::Find(waypoint);
    if (!ahead)
        return false;
    // The factor is one over kSegmentQuanta, so both must change together: waypoints 20 m apart
    // give steps of 2 m.
    step = (ahead->Position() - target).Scale(0.1f);
    return true;
}

void eBoneRotatorExtender::eItemWatcher::Paint() const
{
    const xRender::xLine::eLiner liner(xRender::L_DEBUG, false);
    // The cross reaches 10 m to each side of the target, along x and y.
    liner.Add(target - Vec3(10, 0, 0), target + Vec3(10, 0, 0), xColors::YELLOW);
    liner.Add(target - Vec3(0, 10, 0), target + Vec3(0, 10, 0), xColors::YELLOW);
    const Matrix34& world = resolved->MatrixWorld();
    const Vec3 from = world.Position();
    Vec3 axis = world.AxisX();
    axis.Unify((target - from).Norm());
    liner.Add(from, from + axis, xColors::MAGENTA);
    liner.Add(from, target, xColors::CYAN);
}

void eFunctionWatch::RIX_Params(eBoneRotatorExtender*)
{
    const xRix::eValueInfo choice = xRix::MakeSelectInfoEx(&ModeNames, nullptr);
    // The mode is handled first because its value decides which parameter follows; "stop" takes
    // none.
    xRix::Param("mode", mode, &choice);
    if (mode == eWM_Radius)
        xRix::Param("radius", radius);
    else if (mode == eWM_Waypoint)
        xHelper::ParamId("waypoint", waypoint);
}

void eFunctionWatch::RIX_Call(eBoneRotatorExtender* rotator)
{
    if (!rotator)
        return;
    eBoneRotatorExtender::eItemWatcher& watch = rotator->watch;
    // Clearing the old watch first matters because AdvanceTarget prefers a waypoint: one left over
    // would override a newly given radius.
    watch.Reset();
    if (mode == eWM_Stop) {
        watch.on = false;
        return;
    }
    if (mode == eWM_Radius)
        watch.radius = radius;
    else
        watch.waypoint = waypoint;
    // The bone is looked up before AdvanceTarget runs, because the circle takes its centre from
    // the bone's tree. That call also sets the first target, so the next quant has something to
    // aim at.
    watch.Resolve(rotator->Owner() ? rotator->Owner()->RootBone() : nullptr);
    // The circle is drawn about the watch bone's tree: without the bone there is none.
    watch.on = (watch.resolved || mode == eFunctionWatch::eWM_Waypoint) && watch.AdvanceTarget();
}

}  // namespace xEntity
