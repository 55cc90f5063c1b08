// The id texts of SearchAdventureTask.
#include "game/ai/tasks/tasks_search_adventure_task.h"

namespace Game::AI {

const char SearchAdventureTask::kId[] = "SearchAdventureTask";
const char SearchAdventureTask::kNameKey[] = "#ai_SearchAdventureTask";

}  // namespace Game::AI
