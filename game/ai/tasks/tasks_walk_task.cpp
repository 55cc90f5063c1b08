// The id texts of WalkTask.
#include "game/ai/tasks/tasks_walk_task.h"

namespace Game::AI {

const char WalkTask::kId[] = "WalkTask";
const char WalkTask::kNameKey[] = "#ai_WalkTask";

}  // namespace Game::AI
