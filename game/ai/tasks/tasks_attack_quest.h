#pragma once
// A hero's answer to an attack order of its kingdom: it chooses an entity
// whose order flag holds such an order, reachable by a harmful action,
// becomes a performer of the order (with a speed elixir, when it carries
// one) and fights the entity without a time limit. Between fights it heals,
// then buffs its fellows, then takes up the fight again. It is done when the
// target is gone or locked, or when the order is withdrawn and the fight is
// not on; leaving, the hero leaves the performers.
//
//     if (quest->TryApply(nullptr)) behaviour.SetCurrentTask(quest);   // ask "attack_quest"
//     quest->Store(writer);    // {base ...}{attackentitytask {...}}{target 1a}
#include "base/debug.h"
#include "game/ai/ai_success.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_buff_entity_task.h"
#include "game/ai/tasks/tasks_heal_entity_task.h"
#include "game/ai/tasks/tasks_task_of.h"
#include "game/utility/utility_entity_link.h"

namespace Game::Flags {
class Order;
}

namespace Game::AI {

class GAME_API AttackQuest : public TaskOf<AttackQuest, NoStaticParams, AttackEntitySuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    static constexpr xDebug::eWhere kStoreWhere{".\\AI\\Task\\Quest\\AttackQuest", 0};
    static constexpr xDebug::eWhere kLoadWhere{".\\AI\\Task\\Quest\\AttackQuest", 0};
    static constexpr const char* kTargetNotFound = "Target entity not found!";

    // The base part only.
    void CopyFrom(const Task& task) override;
    // A target is set.
    bool Validate() override;
    // The target, and the record to the attack without a time limit.
    void Setup(StaticParams* params, Success* success) override;
    TaskStatus Update() override;
    // To the running sub-task.
    void OnNotify(xEntity::eNotify& notification) override;
    // True; an enemy on an attack route is fought unless the running
    // sub-task keeps to its work.
    bool HandlesAttacker(xEntity::eEntity* enemy) override;
    void OnInit() override;
    // A performer of the order, fighting, ask "attack_quest", emotion
    // "quest", a speed elixir.
    void OnStart() override;
    // Off the performers, the sub-task stopped, no emotion.
    void OnAbort() override;
    // The target dropped.
    void OnStop() override;
    // The flagged entities with an attack order of the hero's kingdom.
    void CollectCandidates(CandidateList& candidates, StaticParams* params) override;
    // A route for a harmful action to the candidate, or null.
    Success* MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate) override;

    xEntity::eEntity* Target() const { return target_.Get(); }
    const AttackEntityTask& Attack() const { return attackTask_; }
    const HealEntityTask& Heal() const { return healTask_; }
    const BuffEntityTask& Buff() const { return buffTask_; }
    // The first attack order of the hero's kingdom on the target, or null.
    Flags::Order* OwnOrder() const;

protected:
    // "buff_entity_task", "heal_entity_task", "attackentitytask" (current
    // again) and "target".
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

private:
    // Steps of Update: whether the quest still stands, the running
    // sub-task, and what follows its end.
    TaskStatus Step();
    // Whether the fight on the target is over for good: a locked target, or
    // the order gone while the fight is not on.
    bool Settled(xEntity::eEntity* target) const;

    BuffEntityTask buffTask_;
    HealEntityTask healTask_;
    AttackEntityTask attackTask_;
    Utility::EntityLink target_;
};

class GAME_API AttackQuest_Registrator : public TaskRegistratorOf<AttackQuest> {};

}  // namespace Game::AI
