#pragma once
// Walks a round and fights what it meets: a guard sub-task and a zone
// attack sub-task, at most one of them current. Within "guardradius" of its
// guard point the unit looks for enemies around itself (aggressive, radii
// "zoneradius" and "guardradius"); once the fight is over the round goes
// on in the same step. It shows the zone attack's icon while that one
// runs.
//
//     holder.SetCurrentTask(&patrol);
//     patrol.Update();   // the guard's round; a zone fight when an enemy is near
#include "base/debug.h"
#include "game/ai/tasks/tasks_attack_entity_in_zone_task.h"
#include "game/ai/tasks/tasks_guard_task.h"
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API PatrolTask : public TaskOf<PatrolTask> {
public:
    static const char kId[];
    static const char kNameKey[];
    static constexpr xDebug::eWhere kStoreWhere{"AI/Tasks/PatrolTask/PatrolTask", 0};

    // The base part, then the two sub-tasks.
    void CopyFrom(const Task& task) override;
    // The zone attack's icon while it is active; else none.
    const char* GetIconName() const override;
    // Both sub-tasks get the unit.
    void OnInit() override;
    // The round, a fight near the guard point, the round again; failed
    // when the round fails.
    TaskStatus Update() override;
    // True for none; false without a current sub-task; else the current
    // sub-task's answer.
    bool HandlesAttacker(xEntity::eEntity* enemy) override;
    void OnNotify(xEntity::eNotify& notification) override { NotifyCurrentTask(notification); }
    void OnAbort() override;
    void OnStop() override;

    GuardTask& Guard() { return guard_; }
    AttackEntityInZoneTask& AttackInZone() { return attackInZone_; }

protected:
    // "guardtask" or "attackinzonetask" (the one read becomes current);
    // "isredistribution" is skipped.
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

private:
    // The zone fight around the unit; false when it finds no enemy.
    bool TryAttackInZone(float zoneRadius, float guardRadius);
    TaskStatus Step();

    GuardTask guard_;
    AttackEntityInZoneTask attackInZone_;
};

class GAME_API PatrolTask_Registrator : public TaskRegistratorOf<PatrolTask> {};

}  // namespace Game::AI
