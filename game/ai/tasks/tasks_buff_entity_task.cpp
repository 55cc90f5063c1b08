// The id texts of BuffEntityTask.
#include "game/ai/tasks/tasks_buff_entity_task.h"

namespace Game::AI {

const char BuffEntityTask::kId[] = "BuffEntityTask";
const char BuffEntityTask::kNameKey[] = "#ai_BuffEntityTask";
const char BuffEntityTask::kIcon[] = "IMG_BuffEntityTask";

}  // namespace Game::AI
