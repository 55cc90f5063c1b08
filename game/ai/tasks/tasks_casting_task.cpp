// The gathering's end.
#include "game/ai/tasks/tasks_casting_task.h"

#include "scene/entity/entity_notify.h"

namespace Game::AI {
namespace {

// A party gathering is over.
constexpr uint32_t kCastingFinished = 89;

}  // namespace

const char CastingTask::kId[] = "CastingTask";
const char CastingTask::kNameKey[] = "#ai_CastingTask";

void CastingTask::OnNotify(xEntity::eNotify& notification)
{
    if (Status() == TaskStatus::Working && uint32_t(notification) == kCastingFinished)
        Status(TaskStatus::Done);
}

}  // namespace Game::AI
