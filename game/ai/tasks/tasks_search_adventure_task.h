#pragma once
// A hero's expedition: it walks to a point at the larger adventure
// distance of its RPG parameters in a drawn direction, says so, looks for
// adventure (and drinks a speed elixir on one draw in two), and every
// "vhSearchAdventureTask_UpdateTime" seconds on the way (the first at once)
// turns to the first of healing, buffing, attacking or collecting loot that
// it can take up. The expedition ends with the walk or with that one turn.
//
//     holder.SetCurrentTask(&search);   // {base ...}{walk_task {...}}
//     search.Update();                  // a look around while walking
#include "base/debug.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_buff_entity_task.h"
#include "game/ai/tasks/tasks_collect_loot_task.h"
#include "game/ai/tasks/tasks_heal_entity_task.h"
#include "game/ai/tasks/tasks_walking_task_of.h"
#include "game/campaigns/campaigns_quant_timer.h"

namespace Game::AI {

class GAME_API SearchAdventureTask : public WalkingTaskOf<SearchAdventureTask> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    static constexpr xDebug::eWhere kStoreWhere{"AI/Tasks/SearchAdventureTask/SearchAdventureTask", 139};
    // How far a hero without RPG parameters goes looking.
    static constexpr float kDistance = 15.0f;
    // The elixir kind drunk at the start: "speed".
    static constexpr int kSpeedElixir = 6;
    // "vhSearchAdventureTask_UpdateTime".
    static float updateTime;

    // The base part only.
    void CopyFrom(const Task& task) override { Task::CopyFrom(task); }
    // True without a sub-task; else the sub-task's answer.
    bool CanInterrupt() override;
    void OnInit() override;
    // The walk, the ask "search_adventure", the emotion "search", maybe
    // the speed elixir.
    void OnStart() override;
    // The look around while walking; else the sub-task's status.
    TaskStatus Update() override;
    // Takes up the fight against a reachable enemy; true.
    bool HandlesAttacker(xEntity::eEntity* enemy) override;
    void OnAbort() override;
    // The emotion cleared.
    void OnStop() override;

    // The sub-tasks the look around offers, in the order it tries them.
    HealEntityTask& Heal() { return heal_; }
    BuffEntityTask& Buff() { return buff_; }
    AttackEntityTask& Attack() { return attack_; }
    CollectLootTask& Loot() { return loot_; }

protected:
    // "walk_task" and the four sub-task blocks.
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;
    void OnWalkEnd(TaskStatus) override {}

private:
    // The first sub-task that takes something up, made current; false
    // when none does.
    bool LookAround();
    TaskStatus Step();

    Game::QuantTimer timer_;
    BuffEntityTask buff_;
    HealEntityTask heal_;
    CollectLootTask loot_;
    AttackEntityTask attack_;
};

class GAME_API SearchAdventureTask_Registrator : public TaskRegistratorOf<SearchAdventureTask> {};

}  // namespace Game::AI
