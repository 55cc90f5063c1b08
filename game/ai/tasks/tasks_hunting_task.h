#pragma once
// Roams for prey: the unit walks "vhHuntingTask_MaxDistance" in a drawn
// direction and, while it walks, checks every "vhHuntingTask_UpdateTime"
// seconds (the first at once) whether it can buff someone, else whether it
// can attack a target. Enemies offered to it are attacked when a path
// leads to them. It ends with the walk, the buff or the attack.
//
//     holder.SetCurrentTask(&hunting);   // the first leg
//     hunting.Update();                  // the checks while walking
#include "base/debug.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_buff_entity_task.h"
#include "game/ai/tasks/tasks_walking_task_of.h"
#include "game/campaigns/campaigns_quant_timer.h"

namespace Game::AI {

class GAME_API HuntingTask : public WalkingTaskOf<HuntingTask> {
public:
    static const char kId[];
    static const char kNameKey[];
    static constexpr xDebug::eWhere kStoreWhere{"AI/Tasks/HuntingTask/HuntingTask", 122};
    // "vhHuntingTask_UpdateTime", "_MinDistance", "_MaxDistance".
    static float updateTime;
    static float minDistance;
    static float maxDistance;

    // The base part only.
    void CopyFrom(const Task& task) override { Task::CopyFrom(task); }
    // True without a sub-task; else the sub-task's answer.
    bool CanInterrupt() override;
    void OnInit() override;
    // The walk of one leg.
    void OnStart() override;
    // The checks while walking; else the sub-task's status.
    TaskStatus Update() override;
    // Takes up the fight against a reachable enemy; true.
    bool HandlesAttacker(xEntity::eEntity* enemy) override;
    void OnAbort() override;

    bool Buffing() const { return CurrentTask() == &buff_ && buff_.IsActive(); }
    bool Attacking() const { return CurrentTask() == &attack_ && attack_.IsActive(); }
    const AttackEntityTask& Attack() const { return attack_; }

protected:
    // "walk_task", "buff_entity_task" or "attack_entity_task".
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;
    void OnWalkEnd(TaskStatus) override {}

private:
    TaskStatus Step();

    Game::QuantTimer updateTimer_;
    BuffEntityTask buff_;
    AttackEntityTask attack_;
};

class GAME_API HuntingTask_Registrator : public TaskRegistratorOf<HuntingTask> {};

}  // namespace Game::AI
