// The id texts of ProtectQuest.
#include "game/ai/tasks/tasks_protect_quest.h"

namespace Game::AI {

const char ProtectQuest::kId[] = "ProtectQuest";
const char ProtectQuest::kNameKey[] = "#ai_ProtectQuest";
const char ProtectQuest::kIcon[] = "IMG_ProtectQuest";

}  // namespace Game::AI
