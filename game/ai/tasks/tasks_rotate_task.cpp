// The id texts of RotateTask.
#include "game/ai/tasks/tasks_rotate_task.h"

namespace Game::AI {

const char RotateTask::kId[] = "RotateTask";
const char RotateTask::kNameKey[] = "#ai_RotateTask";

}  // namespace Game::AI
