// The id texts of GoSafetyBuildingTask.
#include "game/ai/tasks/tasks_go_safety_building_task.h"

namespace Game::AI {

const char GoSafetyBuildingTask::kId[] = "GoSafetyBuildingTask";
const char GoSafetyBuildingTask::kNameKey[] = "#ai_GoSafetyBuildingTask";

}  // namespace Game::AI
