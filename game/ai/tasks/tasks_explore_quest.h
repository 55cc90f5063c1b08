#pragma once
// A hero's answer to an explore flag of its kingdom: it pursues the flag
// without a time limit to within R of it (R = "vhExploreFlag_ActivationRadius"),
// a performer of the flag's order meanwhile, and explores the flag when the
// pursuit ends within 2 R, or after the third pursuit of the same flag that
// ended farther. An enemy met on the way is fought; then the pursuit goes on.
//
//     if (quest->TryApply(nullptr)) behaviour.SetCurrentTask(quest);   // ask "explore_quest"
//     quest->Store(writer);    // {base ...}{pursuetask {...}}{count 2}{target 1a}
#include <cstdint>

#include "base/debug.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_pursue_task.h"
#include "game/ai/tasks/tasks_task_of.h"
#include "game/utility/utility_entity_link.h"

namespace Game::Flags {
class Order;
}

namespace Game::AI {

class GAME_API ExploreQuest : public TaskOf<ExploreQuest, NoStaticParams, PursueTask::PursueSuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    static constexpr xDebug::eWhere kStoreWhere{".\\AI\\Task\\Quest\\ExploreQuest", 0};
    static constexpr xDebug::eWhere kLoadWhere{".\\AI\\Task\\Quest\\ExploreQuest", 0};
    static constexpr const char* kTargetNotFound = "Target entity not found!";
    static constexpr const char* kNoExploreFlag = "Cannot find 'ExploreFlag' extender. Check '.def' file for errors";
    // The pursuits of one flag that end away from it before it counts as
    // explored all the same.
    static constexpr int32_t kPursuitsToExplore = 3;
    // The chance of drinking a speed elixir at the start.
    static constexpr float kElixirChance = 0.75f;

    // The base part and the pursuit.
    void CopyFrom(const Task& task) override;
    // A flag is set.
    bool Validate() override;
    // The flag and the pursuit to it; the pursuits are counted anew for a
    // flag other than the one counted before.
    void Setup(StaticParams* params, Success* success) override;
    TaskStatus Update() override;
    // To the pursuit while it is active.
    void OnNotify(xEntity::eNotify& notification) override;
    // True; an enemy on an attack route is fought unless the running
    // attack keeps its target.
    bool HandlesAttacker(xEntity::eEntity* enemy) override;
    void OnInit() override;
    // A performer of the flag's order, pursuing, ask "explore_quest",
    // emotion "quest", a speed elixir at a draw of at most 0.75.
    void OnStart() override;
    // Off the performers, the sub-task stopped, no emotion.
    void OnAbort() override;
    // The flag dropped; the count stays for the same flag.
    void OnStop() override;
    // The explore flags of the hero's kingdom.
    void CollectCandidates(CandidateList& candidates, StaticParams* params) override;
    // The flag's position as the goal, at R; no route is asked.
    Success* MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate) override;

    xEntity::eEntity* Target() const { return target_.Get(); }
    int32_t PursuitCount() const { return pursuitCount_; }
    const PursueTask& Pursuit() const { return pursueTask_; }
    const AttackEntityTask& Attack() const { return attackTask_; }

protected:
    // "pursuetask", "attackentitytask" (current again), "count", "target".
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

private:
    // The order of the flag's kingdom on the flag, or null.
    Flags::Order* FlagOrder() const;
    // The pursuit of the flag to within R, without a time limit.
    void PursueFlag(xEntity::eEntity* flag);
    // Steps of Update: the running sub-task and what follows its end.
    TaskStatus Step();
    // The pursuit ended away from the flag or near it: explored or not.
    TaskStatus PursuitEnded(xEntity::eEntity* flag, TaskStatus status);

    PursueTask pursueTask_;
    AttackEntityTask attackTask_;
    int32_t pursuitCount_ = 0;
    Utility::EntityLink target_;
    // The flag the pursuits are counted for.
    eSoftLink<xEntity::eEntity> countedFlag_;
};

class GAME_API ExploreQuest_Registrator : public TaskRegistratorOf<ExploreQuest> {};

}  // namespace Game::AI
