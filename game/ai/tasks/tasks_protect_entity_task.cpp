// The id texts of ProtectEntityTask.
#include "game/ai/tasks/tasks_protect_entity_task.h"

namespace Game::AI {

const char ProtectEntityTask::kId[] = "ProtectEntityTask";
const char ProtectEntityTask::kNameKey[] = "#ai_ProtectEntityTask";

}  // namespace Game::AI
