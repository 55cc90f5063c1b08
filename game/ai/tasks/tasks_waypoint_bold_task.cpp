// The id texts of WaypointBoldTask.
#include "game/ai/tasks/tasks_waypoint_bold_task.h"

namespace Game::AI {

const char WaypointBoldTask::kId[] = "WaypointBoldTask";
const char WaypointBoldTask::kNameKey[] = "#ai_WaypointBoldTask";

}  // namespace Game::AI
