// The path handles of the walking and turning tasks.
#include "game/ai/tasks/tasks_path_task_of.h"

#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_mover.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"

namespace Game::AI {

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

uint32_t EnsurePath(xEntity::eEntity* unit, uint32_t pathHandle)
{
    eIMover* mover = eIMover::GetChecked(unit);
    return mover && !IsLivePath(*mover, pathHandle) ? uint32_t(mover->CreatePathHandle()) : pathHandle;
}

uint32_t FreePath(xEntity::eEntity* unit, uint32_t pathHandle, bool stop, uint32_t marker)
{
    eIMover* mover = eIMover::Get(unit);
    if (!mover || !IsLivePath(*mover, pathHandle))
        // The destructor leaves a handle it did not release as it was.
        return stop ? marker : pathHandle;
    if (stop)
        mover->MoveStop(int(pathHandle));
    mover->ReleasePath(int(pathHandle));
    return marker;
}

}  // namespace Game::AI
