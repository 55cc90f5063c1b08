// The id texts of UseBuildingTask.
#include "game/ai/tasks/tasks_use_building_task.h"

namespace Game::AI {

const char UseBuildingTask::kId[] = "UseBuildingTask";
const char UseBuildingTask::kNameKey[] = "#ai_UseBuildingTask";

}  // namespace Game::AI
