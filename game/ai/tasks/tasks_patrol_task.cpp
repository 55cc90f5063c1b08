// The id texts of PatrolTask.
#include "game/ai/tasks/tasks_patrol_task.h"

namespace Game::AI {

const char PatrolTask::kId[] = "PatrolTask";
const char PatrolTask::kNameKey[] = "#ai_PatrolTask";

}  // namespace Game::AI
