// The id texts of PurchaseTask.
#include "game/ai/tasks/tasks_purchase_task.h"

namespace Game::AI {

const char PurchaseTask::kId[] = "PurchaseTask";
const char PurchaseTask::kNameKey[] = "#ai_PurchaseTask";

}  // namespace Game::AI
