// The id texts of GoSafetyBuildingTask.
#include "game/ai/tasks/tasks_go_safety_building_task.h"

namespace Game::AI {

const char GoSafetyBuildingTask::kId[] = "GoSafetyBuildingTask";
const char GoSafetyBuildingTask::kNameKey[] = "#ai_GoSafetyBuildingTask";
const char GoSafetyBuildingTask::kIcon[] = "IMG_InBuilding";

}  // namespace Game::AI
