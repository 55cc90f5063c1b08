// The walk: one path handle of the unit's mover, ordered and polled.
#include "game/ai/tasks/tasks_walk_task.h"

#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_mover.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

const char WalkTask::kId[] = "WalkTask";
const char WalkTask::kNameKey[] = "#ai_WalkTask";

bool PathEnded(uint32_t state) { return (state & (PathState_NotFound | PathState_Done | PathState_Stopped)) != 0; }

void ThinkWhenPathEnds(xEntity::eEntity* unit, uint32_t pathHandle)
{
    const Death* death = Extender<Death>(unit);
    if (!death || !death->IsAlive())
        return;
    eIMover* mover = eIMover::GetChecked(unit);
    if (!mover || !PathEnded(mover->GetPathState(int(pathHandle))))
        return;
    if (Behaviour* behaviour = CheckedExtender<Behaviour>(static_cast<const xEntity::eEntity*>(unit)))
        behaviour->ForceThink();
}

bool IsLivePath(eIMover& mover, uint32_t pathHandle)
{
    // The marker values and -1 of a full mover are outside every mover's
    // range of ids.
    return pathHandle <= 0x7FFFFFFFu && mover.IsPathHandle(int(pathHandle));
}

TaskStatus PathStatus(xEntity::eEntity* unit, uint32_t pathHandle)
{
    eIMover* mover = eIMover::GetChecked(unit);
    if (!mover || !IsLivePath(*mover, pathHandle))
        return TaskStatus::Failed;
    const PathState state = mover->GetPathState(int(pathHandle));
    // A planning that found no way ends the move as well ("done" where it
    // stands): that is no arrival.
    if (state & PathState_NotFound)
        return TaskStatus::Failed;
    if (state & PathState_Done)
        return TaskStatus::Done;
    if (state & PathState_Stopped)
        return TaskStatus::Failed;
    return TaskStatus::Working;
}

WalkTask::~WalkTask()
{
    if (Owner())
        if (eIMover* mover = eIMover::Get(Owner()); mover && IsLivePath(*mover, pathHandle_)) {
            mover->ReleasePath(int(pathHandle_));
            pathHandle_ = kDestroyed;
        }
    timer_.Stop();
}

bool WalkTask::Validate() { return Status() == TaskStatus::Idle; }

void WalkTask::Setup(StaticParams* params, Success* success)
{
    TaskOf::Setup(params, success);
    if (eIMover* mover = eIMover::GetChecked(Owner()))
        if (!IsLivePath(*mover, pathHandle_))
            pathHandle_ = uint32_t(mover->CreatePathHandle());
}

void WalkTask::OnStart()
{
    TaskOf::OnStart();
    StartTimer(kEveryPass, timer_);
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

void WalkTask::OnTimer(Utility::TimerSealed&) { ThinkWhenPathEnds(Owner(), pathHandle_); }

void WalkTask::OnAbort()
{
    if (params_.isStopping) {
        timer_.Stop();
        eIMover* mover = eIMover::Get(Owner());
        if (mover && IsLivePath(*mover, pathHandle_)) {
            mover->MoveStop(int(pathHandle_));
            mover->ReleasePath(int(pathHandle_));
        }
        pathHandle_ = kReleased;
    }
    TaskOf::OnAbort();
}

void WalkTask::OnStop()
{
    params_ = WalkStaticParams();
    TaskOf::OnStop();
}

void WalkTask::Load(xIo::xSdl::eReader& reader)
{
    TaskOf::Load(reader);
    if (IsActive())
        StartTimer(kEveryPass, timer_);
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
