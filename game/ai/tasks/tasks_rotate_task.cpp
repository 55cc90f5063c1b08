// The turn: one path handle of the unit's mover in its turning mode.
#include "game/ai/tasks/tasks_rotate_task.h"

#include "game/ai/ai_mover.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

const char RotateTask::kId[] = "RotateTask";
const char RotateTask::kNameKey[] = "#ai_RotateTask";

void RotateTask::CopyFrom(const Task& task)
{
    Task::CopyFrom(task);
    if (const auto* other = dynamic_cast<const RotateTask*>(&task))
        params_.target = other->params_.target;
}

void RotateTask::OnStart()
{
    TaskOf::OnStart();
    StartPolling();
    eIMover* mover = eIMover::GetChecked(Owner());
    if (!mover || !IsLivePath(*mover, pathHandle_))
        return;
    mover->SetPathLookAt(int(pathHandle_), params_.target);
    mover->Rotate(int(pathHandle_));
}

TaskStatus RotateTask::Update()
{
    // A path released by the last stop would read as all clear, working
    // for ever: it is failed.
    Status(PathStatus(Owner(), pathHandle_));
    return TaskOf::Update();
}

void RotateTask::OnAbort()
{
    // Always, unlike a walk: every start needs its own Setup.
    ReleaseHandle();
    TaskOf::OnAbort();
}

void RotateTask::OnStop()
{
    params_.target = Vec2(0.0f, 0.0f);
    TaskOf::OnStop();
}

bool RotateTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("target")) {
        params_.target.x = reader.GetFloat();
        params_.target.y = reader.GetFloat();
    } else if (item.IsKey("path_handle")) {
        pathHandle_ = uint32_t(reader.GetInt());
    } else {
        return false;
    }
    return true;
}

void RotateTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    writer["target"] << params_.target.x << params_.target.y;
    writer["path_handle"] << pathHandle_;
}

}  // namespace Game::AI
