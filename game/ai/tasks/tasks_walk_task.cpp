// The walk: one path handle of the unit's mover, ordered and polled.
#include "game/ai/tasks/tasks_walk_task.h"

#include "game/ai/ai_mover.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

const char WalkTask::kId[] = "WalkTask";
const char WalkTask::kNameKey[] = "#ai_WalkTask";

bool WalkTask::Validate() { return Status() == TaskStatus::Idle; }

bool WalkTask::LiveHandle(eIMover& mover) const
{
    // The marker values and -1 of a full mover are outside every mover's
    // range of ids.
    return pathHandle_ <= 0x7FFFFFFFu && mover.IsPathHandle(int(pathHandle_));
}

void WalkTask::Setup(StaticParams* params, Success* success)
{
    TaskOf::Setup(params, success);
    if (eIMover* mover = eIMover::GetChecked(Owner()))
        if (!LiveHandle(*mover))
            pathHandle_ = uint32_t(mover->CreatePathHandle());
}

void WalkTask::OnStart()
{
    TaskOf::OnStart();
    eIMover* mover = eIMover::GetChecked(Owner());
    if (!mover || !LiveHandle(*mover)) {
        // Nothing can carry the unit there.
        Status(TaskStatus::Failed);
        return;
    }
    const int path = int(pathHandle_);
    mover->SetPathFlags(path, mover->GetPathFlags(path) | PathFlag_Exact);
    mover->SetPathDestination(path, params_.target);
    mover->SetAttackDistance(path, params_.distance);
    mover->FindPath(path);
    mover->Move(path);
}

TaskStatus WalkTask::Update()
{
    if (Status() == TaskStatus::Working) {
        eIMover* mover = eIMover::GetChecked(Owner());
        const PathState state = mover && LiveHandle(*mover) ? mover->GetPathState(int(pathHandle_))
                                                            : PathState_NotFound | PathState_Stopped;
        // A planning that found no way ends the move as well ("done" where
        // it stands): that is no arrival.
        if (state & PathState_NotFound)
            Status(TaskStatus::Failed);
        else if (state & PathState_Done)
            Status(TaskStatus::Done);
        else if (state & PathState_Stopped)
            Status(TaskStatus::Failed);
    }
    return TaskOf::Update();
}

void WalkTask::OnStop()
{
    if (params_.isStopping) {
        eIMover* mover = eIMover::Get(Owner());
        if (mover && LiveHandle(*mover)) {
            mover->MoveStop(int(pathHandle_));
            mover->ReleasePath(int(pathHandle_));
        }
        pathHandle_ = kReleased;
    }
    TaskOf::OnStop();
}

bool WalkTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("target")) {
        params_.target.x = reader.GetFloat();
        params_.target.y = reader.GetFloat();
    } else if (item.IsKey("distance")) {
        item >> params_.distance;
    } else if (item.IsKey("is_stopping")) {
        item >> params_.isStopping;
    } else if (item.IsKey("path_handle")) {
        // The mover keeps the path itself in its own stored state.
        pathHandle_ = uint32_t(reader.GetInt());
    } else {
        return false;
    }
    return true;
}

void WalkTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    writer["target"] << params_.target.x << params_.target.y;
    writer["distance"] << params_.distance;
    writer["is_stopping"] << params_.isStopping;
    writer["path_handle"] << pathHandle_;
}

}  // namespace Game::AI
