// The id texts of GuardTask.
#include "game/ai/tasks/tasks_guard_task.h"

namespace Game::AI {

const char GuardTask::kId[] = "GuardTask";
const char GuardTask::kNameKey[] = "#ai_GuardTask";

}  // namespace Game::AI
