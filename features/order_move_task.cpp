// Reaching a point or an area: planning, escaping a blocked place, and the
// stored form of a move to a point.
#include <cmath>

#include "base/debug.h"
#include "features/chassis.h"
#include "features/order_move.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_obstacles.h"

namespace xEntity::xOrder {

namespace {

// Brings the owner to a point or area through a series of child moves. Plan looks at where the
// owner stands and creates either a short escape from a blocked place or the planned move to the
// goal, and state_ records which. When the child ends, Exec reads state_ to decide between
// planning again and ending the task.
constexpr xDebug::eWhere kZeroTarget{"order_move", 40};
constexpr xDebug::eWhere kZeroLoaded{"order_move", 41};
constexpr float kTiny = 0.00001f;
constexpr float kMaxCost = 100000;
// Random points tried for one escape.
constexpr int kAvoidanceTries = 7;

// Both coordinates must be tiny: (0, 5) does not count as zero.
bool NearZero(const Vec2& p) { return std::fabs(p.x) < kTiny && std::fabs(p.y) < kTiny; }

Vec2 Flat(const Vec3& p) { return Vec2(p.x, p.y); }

std::unique_ptr<xPather::xTask::eGeneric> PointTask(const Vec2& point)
{
    auto task = std::make_unique<xPather::xTask::ePoint>(point, true);
    task->maxCost = kMaxCost;
    return task;
}

const Vec3 kZero(0, 0, 0);

}  // namespace

eReport eMoveTask::Exec(eCommand command)
{
    eChassis* chassis = Chassis(Owner());
    if (command == eC_Stop) {
        chassis->DriverRequest(false);
        return eR_Done;
    }
    if (command == eC_Start) {
        if (!chassis->MoveAbleAfterDriverRequest())
            return eR_Failed;
        Flag(eF_StopOnHalt, true);
        const eReport planned = Plan();
        if (planned != eR_Running)
            Ended();
        return planned;
    }
    if (command != eC_Continue)
        return eR_Failed;
    const eReport child = ExecuteChild(true);
    if (child == eR_Running)
        return eR_Running;
    eReport result = eR_Running;
    // However an escape ended, the owner's place is judged afresh.
    if (state_ == S_Escaping) {
        result = Plan();
    } else if (state_ == S_Moving && child == eR_Failed) {
        const Vec2 here = Flat(Owner()->Position());
        // A failed move is planned again only if the owner got somewhere. Planned at (10, 5) and
        // failed at (12, 5), it gets a new plan; failed at (10, 5), the task fails, which stops it
        // from repeating the same plan for ever.
        result = std::fabs(here.x - planned_.x) < kTiny && std::fabs(here.y - planned_.y) < kTiny ? eR_Failed : Plan();
    } else {
        result = child;
    }
    if (result != eR_Running)
        Ended();
    return result;
}

// Sent when the task ends by its own result. A Stop, or a start refused before planning, does not
// send it.
void eMoveTask::Ended() { NC_OrderMove(MTS_Ended, &kZero, nullptr).Send(Owner()); }

eReport eMoveTask::Plan()
{
    eChassis* chassis = Chassis(Owner());
    chassis->DriverRequest(true);
    Flag(eF_StopOnHalt, true);
    state_ = S_None;
    StopChild();
    if (!chassis->MoveAble() || !task_)
        return eR_Failed;
    xPather::eHandle handle(Owner());
    // These settings hold for this handle only, that is for the block test, the search and the
    // escape; the child move builds its own handles.
    handle.ignoredObstacles.Flag(xPather::OF_DAMAGE, true);
    handle.flags |= xPather::eHandle::networkObstacles;
    const Vec2 here = Flat(Owner()->Position());
    if (xPather::IsPositionBlocked(handle, here)) {
        state_ = S_Escaping;
        // attempts_ runs from 0 to 20 over 21 escapes, and the next plan from a blocked place
        // fails.
        if (attempts_ >= kEscapes)
            return eR_Failed;
        // No point aside this time: the next step tries again.
        Child(AvoidObstacles(handle, attempts_++));
        return eR_Running;
    }
    // A free place ends the series, so a later blockage has all its escapes again.
    attempts_ = 0;
    xPather::ePath path;
    if (!task_->GetPath(handle, path, here))
        return eR_Failed;
    // Kept for Exec, which compares it with the owner's position when the move fails.
    planned_ = here;
    state_ = S_Moving;
    Child(Move(path, 0));
    return eR_Running;
}

// A task for an area, or none at all, gives null in the cast and cannot be stored.
bool eMoveTask::CanStore() const
{
    return dynamic_cast<const xPather::xTask::ePoint*>(task_.get()) != nullptr && eSingle::CanStore();
}

void eMoveTask::Store(xIo::xSdl::eWriter& writer) const
{
    if (const auto* point = dynamic_cast<const xPather::xTask::ePoint*>(task_.get()))
        writer << point->target.x << point->target.y;
}

// Only the goal is read back. State, attempts and planned place begin anew, and the path is
// planned when the order starts.
void eMoveTask::Load(xIo::xSdl::eReader& reader)
{
    Vec2 point(0, 0);
    point.x = reader.GetFloat();
    point.y = reader.GetFloat();
    if (NearZero(point))
        xDebug::Warning(0, kZeroLoaded, "loaded zero movetask");
    task_ = PointTask(point);
    state_ = S_None;
    attempts_ = 0;
    planned_ = Vec2(0, 0);
}

eOrder* MoveTask(const Vec2& point)
{
    if (NearZero(point))
        xDebug::Warning(0, kZeroTarget, "Moving to zero bug!");
    return new eMoveTask(PointTask(point));
}

eOrder* MoveTask(const xGeometry::eBoundingObject* area)
{
    return new eMoveTask(std::make_unique<xPather::xTask::eAreaInside>(area));
}

eOrder* AvoidObstacles(const xPather::eHandle& handle, int attempt)
{
    Vec2 aside(0, 0);
    if (!xPather::FindAvoidancePoint(handle, aside, attempt, kAvoidanceTries))
        return nullptr;
    xPather::ePath path;
    xPather::CreateLinearPath(handle, aside, path);
    // MF_Exact turns off the check for blocked ground ahead, which could otherwise fail a move
    // that begins in a blocked place.
    return Move(path, MF_Exact);
}

}  // namespace xEntity::xOrder
