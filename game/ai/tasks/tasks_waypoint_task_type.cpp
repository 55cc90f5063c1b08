/*
 * Pairs each waypoint mode's stored name with its number, ended by a null name.
 */
#include "game/ai/tasks/tasks_waypoint_task_type.h"

namespace Game::AI {

const xEnumWithNames::eItem kWaypointTaskTypes[] = {
    {"pacific", pacific}, {"aggressive", aggressive}, {"ultra_agressive", ultra_agressive}, {nullptr, 0}};

}  // namespace Game::AI
