// The id texts of WaitingTask.
#include "game/ai/tasks/tasks_waiting_task.h"

namespace Game::AI {

const char WaitingTask::kId[] = "WaitingTask";
const char WaitingTask::kNameKey[] = "#ai_WaitingTask";

}  // namespace Game::AI
