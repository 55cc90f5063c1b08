// The attempts that the concrete behaviours' decisions share.
#include "game/ai/behaviours/internal/behaviours_attempts.h"

#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_success.h"
#include "game/ai/ai_task.h"
#include "game/ai/tasks/tasks_attack_entity_in_zone_task.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_go_home_task.h"
#include "game/ai/tasks/tasks_go_safety_building_task.h"
#include "game/ai/tasks/tasks_protect_entity_task.h"
#include "game/ai/tasks/tasks_waypoint_bold_task.h"
#include "game/ai/tasks/tasks_waypoint_timid_task.h"

namespace Game::AI {
namespace {

// An attacker's answer outranks every chosen target.
constexpr float kAttackedScore = 100.0f;

}  // namespace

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
    if (!task || !task->TryApply(params))
        return false;
    behaviour.StartTask(task);
    return true;
}

void SetupAndStart(Behaviour& behaviour, Task* task, StaticParams* params)
{
    if (!task)
        return;
    task->Setup(params, nullptr);
    behaviour.StartTask(task);
}

bool AnswerAttacker(Behaviour& behaviour, xEntity::eEntity* attacker, StaticParams* params)
{
    Task* attack = behaviour.FindTask(kEveryday, AttackEntityTask::kId);
    if (!attack)
        return false;
    PathInfo path;
    {
        PathsFinder finder(behaviour.Owner());
        if (!finder.FindPathToEntity(attacker, path))
            return false;
    }
    behaviour.ResetCurrentTask();
    AttackEntitySuccess success(kAttackedScore, AttackEntityTask::kId, path, attacker);
    attack->Setup(params, &success);
    behaviour.StartTask(attack);
    return true;
}

}  // namespace Game::AI
