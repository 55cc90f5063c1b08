// The id texts of HealEntityTask.
#include "game/ai/tasks/tasks_heal_entity_task.h"

namespace Game::AI {

const char HealEntityTask::kId[] = "HealEntityTask";
const char HealEntityTask::kNameKey[] = "#ai_HealEntityTask";
const char HealEntityTask::kIcon[] = "IMG_HealEntityTask";

}  // namespace Game::AI
