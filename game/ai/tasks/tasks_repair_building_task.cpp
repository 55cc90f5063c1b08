// The id texts of RepairBuildingTask.
#include "game/ai/tasks/tasks_repair_building_task.h"

namespace Game::AI {

const char RepairBuildingTask::kId[] = "RepairBuildingTask";
const char RepairBuildingTask::kNameKey[] = "#ai_RepairBuildingTask";
const char RepairBuildingTask::kIcon[] = "IMG_RepairBuildingTask";

}  // namespace Game::AI
