// The id texts of AttackEntityTask.
#include "game/ai/tasks/tasks_attack_entity_task.h"

namespace Game::AI {

const char AttackEntityTask::kId[] = "AttackEntityTask";
const char AttackEntityTask::kNameKey[] = "#ai_AttackEntityTask";

}  // namespace Game::AI
