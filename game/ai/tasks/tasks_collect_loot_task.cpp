// The id texts of CollectLootTask.
#include "game/ai/tasks/tasks_collect_loot_task.h"

namespace Game::AI {

const char CollectLootTask::kId[] = "CollectLootTask";
const char CollectLootTask::kNameKey[] = "#ai_CollectLootTask";
const char CollectLootTask::kIcon[] = "IMG_CollectLootTask";

}  // namespace Game::AI
