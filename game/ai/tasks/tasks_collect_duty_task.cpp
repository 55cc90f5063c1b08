// The id texts of CollectDutyTask.
#include "game/ai/tasks/tasks_collect_duty_task.h"

namespace Game::AI {

const char CollectDutyTask::kId[] = "CollectDutyTask";
const char CollectDutyTask::kNameKey[] = "#ai_CollectDutyTask";
const char CollectDutyTask::kIcon[] = "IMG_CollectDutyTask";

}  // namespace Game::AI
