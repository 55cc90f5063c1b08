// The sleep and what ends it.
#include "game/ai/tasks/tasks_sleep_task.h"

#include "game/ai/ai_placement.h"
#include "loombase/tag.h"
#include "scene/entity/entity_notify.h"

namespace Game::AI {
namespace {

// The attack reports that wake a sleeper.
bool IsAttackReport(uint32_t code) { return code == 69 || code == 71 || code == 73 || code == 90 || code == 91; }

}  // namespace

const char SleepTask::kId[] = "SleepTask";
const char SleepTask::kNameKey[] = "#ai_SleepTask";

void SleepTask::CopyFrom(const Task& task)
{
    TaskOf::CopyFrom(task);
    if (const auto* other = dynamic_cast<const SleepTask*>(&task))
        interrupted_ = other->interrupted_;
}

void SleepTask::OnNotify(xEntity::eNotify& notification)
{
    if (Status() == TaskStatus::Working && IsAttackReport(uint32_t(notification))) {
        interrupted_ = true;
        Status(TaskStatus::Failed);
    }
}

void SleepTask::OnStart()
{
    interrupted_ = false;
    Status(TaskStatus::Working);
    if (Owner())
        TagNotify(eTag("idle")).Send(Owner());
}

void SleepTask::OnAbort()
{
    if (Status() == TaskStatus::Working)
        interrupted_ = true;
}

}  // namespace Game::AI
