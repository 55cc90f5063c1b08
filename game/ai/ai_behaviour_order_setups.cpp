// The order set-ups that build a task's parameters with a success record.
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_order.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_success.h"
#include "game/ai/ai_task.h"

namespace Game::AI {

bool Behaviour::SetUpAttack(Task&, xEntity::eEntity*) { return false; }

bool Behaviour::SetUpZoneAttack(Task&, const Order&) { return false; }

bool Behaviour::SetUpProtect(Task&, const Order&) { return false; }

}  // namespace Game::AI
