// The hero's search walk.
#include "game/ai/tasks/tasks_search_adventure_task.h"

#include "game/ai/tasks/internal/tasks_random_point.h"

namespace Game::AI {

const char SearchAdventureTask::kId[] = "SearchAdventureTask";
const char SearchAdventureTask::kNameKey[] = "#ai_SearchAdventureTask";
const char SearchAdventureTask::kIcon[] = "IMG_SearchAdventureTask";

void SearchAdventureTask::OnStart()
{
    WalkingTaskOf::OnStart();
    if (Owner())
        WalkTo(PointInRandomDirection(GroundOf(*Owner()), kDistance), -1.0f);
}

}  // namespace Game::AI
