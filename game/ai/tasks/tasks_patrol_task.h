#pragma once
// Walks a round and fights what it meets: a guard sub-task and a zone
// attack sub-task, at most one of them current. It shows the zone attack's
// icon while that one runs.
#include "game/ai/tasks/tasks_attack_entity_in_zone_task.h"
#include "game/ai/tasks/tasks_guard_task.h"
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API PatrolTask : public TaskOf<PatrolTask> {
public:
    static const char kId[];
    static const char kNameKey[];

    // The base part, then the two sub-tasks.
    void CopyFrom(const Task& task) override;
    // The zone attack's icon while it is active; else none.
    const char* GetIconName() const override;
    // Both sub-tasks get the unit.
    void OnInit() override;

    GuardTask& Guard() { return guard_; }
    AttackEntityInZoneTask& AttackInZone() { return attackInZone_; }

private:
    GuardTask guard_;
    AttackEntityInZoneTask attackInZone_;
};

class GAME_API PatrolTask_Registrator : public TaskRegistratorOf<PatrolTask> {};

}  // namespace Game::AI
