// The walk: one path handle of the unit's mover, ordered and polled.
#include "game/ai/tasks/tasks_walk_task.h"

#include "game/ai/ai_mover.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

const char WalkTask::kId[] = "WalkTask";
const char WalkTask::kNameKey[] = "#ai_WalkTask";

void WalkTask::OnStart()
{
    TaskOf::OnStart();
    StartPolling();
    eIMover* mover = eIMover::GetChecked(Owner());
    if (!mover || !IsLivePath(*mover, pathHandle_)) {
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
    if (Status() == TaskStatus::Working)
        Status(PathStatus(Owner(), pathHandle_));
    return TaskOf::Update();
}

void WalkTask::OnAbort()
{
    // Without isStopping the unit walks on along its path.
    if (params_.isStopping)
        ReleaseHandle();
    TaskOf::OnAbort();
}

void WalkTask::OnStop()
{
    params_ = WalkStaticParams();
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
