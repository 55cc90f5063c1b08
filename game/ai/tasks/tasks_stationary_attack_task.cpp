// The id texts of StationaryAttackTask.
#include "game/ai/tasks/tasks_stationary_attack_task.h"

namespace Game::AI {

const char StationaryAttackTask::kId[] = "StationaryAttackTask";
const char StationaryAttackTask::kNameKey[] = "#ai_StationaryAttackTask";

}  // namespace Game::AI
