// The id texts of TheftTask.
#include "game/ai/tasks/tasks_theft_task.h"

namespace Game::AI {

const char TheftTask::kId[] = "TheftTask";
const char TheftTask::kNameKey[] = "#ai_TheftTask";
const char TheftTask::kIcon[] = "IMG_TheftTask";

}  // namespace Game::AI
