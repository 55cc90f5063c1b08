// The id texts of ExploreQuest.
#include "game/ai/tasks/tasks_explore_quest.h"

namespace Game::AI {

const char ExploreQuest::kId[] = "ExploreQuest";
const char ExploreQuest::kNameKey[] = "#ai_ExploreQuest";
const char ExploreQuest::kIcon[] = "IMG_ExploreQuest";

}  // namespace Game::AI
