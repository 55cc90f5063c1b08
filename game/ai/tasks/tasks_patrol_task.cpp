// The patrol's sub-tasks and its icon.
#include "game/ai/tasks/tasks_patrol_task.h"

namespace Game::AI {

const char PatrolTask::kId[] = "PatrolTask";
const char PatrolTask::kNameKey[] = "#ai_PatrolTask";

void PatrolTask::CopyFrom(const Task& task)
{
    TaskOf::CopyFrom(task);
    if (const auto* other = dynamic_cast<const PatrolTask*>(&task)) {
        guard_.CopyFrom(other->guard_);
        attackInZone_.CopyFrom(other->attackInZone_);
    }
}

const char* PatrolTask::GetIconName() const
{
    return attackInZone_.IsActive() ? attackInZone_.GetIconName() : Task::GetIconName();
}

void PatrolTask::OnInit()
{
    guard_.Init(Owner(), GetPurchaser(), GetTargetManager());
    attackInZone_.Init(Owner(), GetPurchaser(), GetTargetManager());
    TaskOf::OnInit();
}

}  // namespace Game::AI
