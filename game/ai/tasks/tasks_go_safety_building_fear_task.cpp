// The id texts of GoSafetyBuildingFearTask.
#include "game/ai/tasks/tasks_go_safety_building_fear_task.h"

namespace Game::AI {

const char GoSafetyBuildingFearTask::kId[] = "GoSafetyBuildingFearTask";
const char GoSafetyBuildingFearTask::kNameKey[] = "#ai_GoSafetyBuildingFearTask";
const char GoSafetyBuildingFearTask::kIcon[] = "IMG_GoSafetyBuildingTask";

}  // namespace Game::AI
