// The id texts of AttackQuest.
#include "game/ai/tasks/tasks_attack_quest.h"

namespace Game::AI {

const char AttackQuest::kId[] = "AttackQuest";
const char AttackQuest::kNameKey[] = "#ai_AttackQuest";
const char AttackQuest::kIcon[] = "IMG_AttackQuest";

}  // namespace Game::AI
