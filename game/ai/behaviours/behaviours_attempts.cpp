// The attempts that the concrete behaviours' decisions share.
#include "game/ai/behaviours/internal/behaviours_attempts.h"

#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_static_params.h"
#include "game/ai/ai_success.h"
#include "game/ai/ai_task.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_attack_entity_in_zone_task.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_go_home_task.h"
#include "game/ai/tasks/tasks_go_safety_building_task.h"
#include "game/ai/tasks/tasks_protect_entity_task.h"
#include "game/ai/tasks/tasks_random_walk_task.h"
#include "game/ai/tasks/tasks_task_cast.h"
#include "game/ai/tasks/tasks_waypoint_bold_task.h"
#include "game/ai/tasks/tasks_waypoint_timid_task.h"
#include "game/extenders/extenders_codes.h"

namespace Game::AI {

// Offers the steps from which concrete behaviours build their decisions. AddOrderTasks fills the
// golem strategy, while the attempts look up their tasks in the everyday strategy by id.
// TryEveryday asks the task whether it applies and starts it only then; SetupAndStart sets a task
// up without asking. TryShelter builds on the first of these, and FightBack on AnswerAttacker. The
// bool answers tell the caller whether a task was started, so that it can fall back on something
// else.
void AddOrderTasks(Behaviour& behaviour)
{
    for (Task* task : std::initializer_list<Task*>{new WaypointBoldTask, new WaypointTimidTask, new AttackEntityTask,
                                                   new AttackEntityInZoneTask, new GoHomeTask, new ProtectEntityTask,
                                                   new GoSafetyBuildingTask})
        behaviour.AddTask(kGolem, task);
}

bool TryEveryday(Behaviour& behaviour, const char* id, StaticParams* params)
{
    Task* task = behaviour.FindTask(kEveryday, id);
    // A strategy without the task and a task that refuses look the same to the caller. In both
    // cases StartTask is not reached, so a next attempt can follow directly.
    if (!task || !task->TryApply(params))
        return false;
    behaviour.StartTask(task);
    return true;
}

void SetupAndStart(Behaviour& behaviour, Task* task, StaticParams* params)
{
    // A null task is accepted, so callers can pass the result of FindTask straight in.
    if (!task)
        return;
    task->Setup(params, nullptr);
    behaviour.StartTask(task);
}

bool TryShelter(Behaviour& behaviour, bool first, bool second)
{
    GoSafetyBuildingStaticParams params;
    params.first = first;
    params.second = second;
    return TryEveryday(behaviour, GoSafetyBuildingTask::kId, &params);
}

void Walk(Behaviour& behaviour, float minDistance, float maxDistance)
{
    auto* walk = TaskCast<RandomWalkTask>(behaviour.FindTask(kEveryday, RandomWalkTask::kId));
    // The distances must be set before the start, so that the walk begins with them.
    if (walk)
        walk->SetDistances(minDistance, maxDistance);
    behaviour.StartTask(walk);
}

void Kill(Behaviour& behaviour)
{
    // A behaviour without an owner has nobody to notify, and the call then does nothing.
    if (xEntity::eEntity* unit = behaviour.Owner())
        NC_Remove().Send(unit);
}

bool AnswerAttacker(Behaviour& behaviour, xEntity::eEntity* attacker, StaticParams* params)
{
    Task* attack = behaviour.FindTask(kEveryday, AttackEntityTask::kId);
    if (!attacker || !attack)
        return false;
    PathInfo path;
    {
        PathsFinder finder(behaviour.Owner());
        // The path is sought before anything is changed: when none leads to the attacker, the unit
        // keeps its current task and the caller gets false.
        if (!finder.FindPathToEntity(attacker, path))
            return false;
    }
    // The old task is reset only now that the attack is certain to start.
    behaviour.ResetCurrentTask();
    // The path just found and the attacker are handed to the task as a ready success, in place of
    // a TryApply as in TryEveryday.
    AttackEntitySuccess success(kAttackedScore, AttackEntityTask::kId, path, attacker);
    attack->Setup(params, &success);
    behaviour.StartTask(attack);
    return true;
}

bool FightBack(Behaviour& behaviour, int reason, xEntity::eEntity* attacker)
{
    AttackEntityStaticParams params(false, false, reason);
    return AnswerAttacker(behaviour, attacker, &params);
}

}  // namespace Game::AI
