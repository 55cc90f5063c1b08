// Answering an enemy with the attack sub-task.
#include "game/ai/tasks/internal/tasks_answer_enemy.h"

#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_success.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/inventoryitems/inventoryitems_action_record.h"

namespace Game::AI {

bool AttackIfReachable(Task& holder, AttackEntityTask& attack, xEntity::eEntity* enemy)
{
    PathsFinder finder(holder.Owner());
    PathInfo path;
    if (!finder.FindAttackPath(UnitActions::ActionRecord::Harm, enemy, path))
        return false;
    holder.ResetCurrentTask();
    AttackEntitySuccess success(100.0f, AttackEntityTask::kId, path, enemy);
    attack.Setup(nullptr, &success);
    holder.SetCurrentTask(&attack);
    return true;
}

}  // namespace Game::AI
