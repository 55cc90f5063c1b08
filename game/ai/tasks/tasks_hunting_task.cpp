// The id texts of HuntingTask.
#include "game/ai/tasks/tasks_hunting_task.h"

namespace Game::AI {

const char HuntingTask::kId[] = "HuntingTask";
const char HuntingTask::kNameKey[] = "#ai_HuntingTask";

}  // namespace Game::AI
