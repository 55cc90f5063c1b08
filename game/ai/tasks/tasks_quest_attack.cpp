// The quests' turn to a fight.
#include "game/ai/tasks/internal/tasks_quest_attack.h"

#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_success.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/inventoryitems/inventoryitems_action_record.h"

namespace Game::AI {

// Looks for the attack path before touching the quest, so a false return leaves its current task
// as it was. With a path, the old sub-task is dropped first, and the attack is set up before it
// becomes current.
bool AttackOnRoute(Task& quest, AttackEntityTask& attack, xEntity::eEntity* entity, StaticParams* params)
{
    PathsFinder finder(quest.Owner());
    PathInfo path;
    if (!finder.FindAttackPath(UnitActions::ActionRecord::Harm, entity, path))
        return false;
    quest.ResetCurrentTask();
    AttackEntitySuccess success(100.0f, AttackEntityTask::kId, path, entity);
    attack.Setup(params, &success);
    quest.SetCurrentTask(&attack);
    return true;
}

}  // namespace Game::AI
