// The timid walk along the waypoints.
#include "game/ai/tasks/tasks_waypoint_timid_task.h"

#include "game/ai/tasks/tasks_waypoint_group.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "scene/helper/helper_waypoints.h"

namespace Game::AI {

const char WaypointTimidTask::kId[] = "WaypointTimidTask";
const char WaypointTimidTask::kNameKey[] = "#ai_WaypointTimidTask";

void WaypointTimidTask::CopyFrom(const Task& task)
{
    WalkingTaskOf::CopyFrom(task);
    // A task of another type gives only the base part, and the waypoint here stays as it was.
    if (const auto* other = dynamic_cast<const WaypointTimidTask*>(&task))
        waypoint_ = other->waypoint_;
}

void WaypointTimidTask::Setup(StaticParams* params, Success* success)
{
    // The base goes first, because the group is read from params_ and not from the argument.
    WalkingTaskOf::Setup(params, success);
    SelectWaypointGroup(params_.group, kGroupNotFound, waypoint_);
}

void WaypointTimidTask::OnStart()
{
    WalkingTaskOf::OnStart();
    StartWalk();
}

void WaypointTimidTask::StartWalk()
{
    Vec2 at;
    if (!WaypointGround(waypoint_, at)) {
        // An unknown group on a fresh task, or a waypoint removed since:
        // nothing to walk to.
        ResetCurrentTask();
        // Done keeps Update from looking for a next waypoint.
        Status(TaskStatus::Done);
        return;
    }
    WalkTo(at, -1.0f);
    // A walk that cannot even start moves on at the next step.
    Status(TaskStatus::Working);
}

// Only the first transition counts, so a chain that leads back into itself is walked without end.
bool WaypointTimidTask::NextWaypoint()
{
    const xHelper::xWaypoint::eWaypoint* waypoint = xHelper::xWaypoint::Find(waypoint_);
    if (!waypoint || waypoint->Transitions().empty())
        return false;
    // The target is not checked here; StartWalk finds out whether it exists.
    waypoint_ = waypoint->Transitions().front().To();
    return true;
}

TaskStatus WaypointTimidTask::Update()
{
    if (Status() == TaskStatus::Working) {
        // A walk that never started counts as done, and any result but Working moves on. With A
        // leading to B and B to nothing, the end of the walk to A starts the one to B, and the end
        // of that finishes the task.
        const TaskStatus walked = Walking() ? WalkSubTask().Update() : TaskStatus::Done;
        if (walked != TaskStatus::Working) {
            if (NextWaypoint())
                StartWalk();
            else
                Status(TaskStatus::Done);
        }
    }
    // Reached in every status; a finished task skips only the walking above.
    return TaskOf::Update();
}

// The enemy is not looked at, so null is answered with true as well.
bool WaypointTimidTask::HandlesAttacker(xEntity::eEntity*) { return true; }

bool WaypointTimidTask::LoadOwnKey(xIo::xSdl::eReaderIterator& item)
{
    if (!item.IsKey("waypoint_id"))
        return false;
    xHelper::Load(item.Reader(), &waypoint_);
    return true;
}

void WaypointTimidTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    writer["waypoint_id"] << waypoint_;
    WalkingTaskOf::StoreKeys(writer);
}

}  // namespace Game::AI
