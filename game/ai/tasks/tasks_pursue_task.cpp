// The id texts of PursueTask.
#include "game/ai/tasks/tasks_pursue_task.h"

namespace Game::AI {

const char PursueTask::kId[] = "PursueTask";
const char PursueTask::kNameKey[] = "#ai_PursueTask";

}  // namespace Game::AI
