// The order set-ups that build a task's parameters with a success record.
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_order.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_success.h"
#include "game/ai/ai_task.h"
#include "game/ai/ai_task_params.h"

namespace Game::AI {
namespace {

// The set-ups turn an order into a task's parameters and, for the plain attack and the protection,
// a success record that goes to Setup with them. These two drop the current task just before
// Setup. The zone attack builds no success record and passes on the answer of TryApply.
constexpr float kOrderScore = 100.0f;
// The attack reason of an order.
constexpr int32_t kOrderAttackMode = 1;

}  // namespace

bool Behaviour::SetUpAttack(Task& task, xEntity::eEntity* target)
{
    PathInfo path;
    {
        // The finder lives in its own block, so it is gone before the current task is reset. When
        // no path is found the method leaves here, with the current task untouched.
        PathsFinder finder(Owner());
        if (!finder.FindAttackPath(0, target, path))
            return false;
    }
    AttackEntityStaticParams params(true, false, kOrderAttackMode);
    AttackEntitySuccess success(kOrderScore, "AttackEntityTask", path, target);
    ResetCurrentTask();
    task.Setup(&params, &success);
    return true;
}

bool Behaviour::SetUpZoneAttack(Task& task, const Order& order)
{
    AttackEntityInZoneStaticParams params(true, order.position, order.internalRadius, order.externalRadius);
    return task.TryApply(&params);
}

bool Behaviour::SetUpProtect(Task& task, const Order& order)
{
    ProtectEntitySuccess success(kOrderScore, "ProtectEntityTask", order.Target());
    ProtectEntityStaticParams params(order.internalRadius, order.externalRadius, order.time);
    ResetCurrentTask();
    task.Setup(&params, &success);
    return true;
}

}  // namespace Game::AI
