// The id texts of GoHomeTask.
#include "game/ai/tasks/tasks_go_home_task.h"

namespace Game::AI {

const char GoHomeTask::kId[] = "GoHomeTask";
const char GoHomeTask::kNameKey[] = "#ai_GoHomeTask";

}  // namespace Game::AI
