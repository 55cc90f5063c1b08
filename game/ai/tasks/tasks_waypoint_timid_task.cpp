// The id texts of WaypointTimidTask.
#include "game/ai/tasks/tasks_waypoint_timid_task.h"

namespace Game::AI {

const char WaypointTimidTask::kId[] = "WaypointTimidTask";
const char WaypointTimidTask::kNameKey[] = "#ai_WaypointTimidTask";

}  // namespace Game::AI
