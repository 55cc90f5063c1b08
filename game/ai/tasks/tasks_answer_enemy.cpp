// Turning to a fight with the attack sub-task.
#include "game/ai/tasks/internal/tasks_answer_enemy.h"

#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_success.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/inventoryitems/inventoryitems_action_static_data.h"

namespace Game::AI {

// The path is sought first, so an unreachable target leaves the holder's running sub-task
// untouched and the answer is false.
bool AttackIfReachable(Task& holder, AttackEntityTask& attack, xEntity::eEntity* entity, StaticParams* params)
{
    PathsFinder finder(holder.Owner());
    PathInfo path;
    if (!finder.FindAttackPath(int32_t(UnitActions::ActionAlignment::Harm), entity, path))
        return false;
    // This must precede Setup: the attack may itself be the current sub-task, and its OnStop
    // clears record and parameters.
    holder.ResetCurrentTask();
    // A local record is enough, since Setup copies it.
    AttackEntitySuccess success(100.0f, AttackEntityTask::kId, path, entity);
    attack.Setup(params, &success);
    holder.SetCurrentTask(&attack);
    return true;
}

void FightUnlessIgnored(Task& holder, AttackEntityTask& attack, xEntity::eEntity* enemy)
{
    if (!enemy || (holder.CurrentTask() && holder.CurrentTask()->IgnoresAttacker(enemy)))
        return;
    AttackIfReachable(holder, attack, enemy);
}

}  // namespace Game::AI
