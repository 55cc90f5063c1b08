#pragma once
// Fights from where the unit stands, without moving: a guard tower or a
// defender at its post attacks an enemy its sensor sees, through its
// attacker. The task is done when the attack is over and fails as soon as
// the attacker would have the unit move or turn.
//
//     task->TryApply(nullptr);         // the first living, interacting, unfogged enemy
//     holder.SetCurrentTask(task);     // the attacker is armed with it (harm) and started
//     task->Update();                  // working while the attacker attacks, failed once it would move
#include "base/debug.h"
#include "game/ai/ai_success.h"
#include "game/ai/tasks/tasks_task_of.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {

// The enemy to attack from the post.
class GAME_API StationaryAttackSuccess : public Success {
public:
    StationaryAttackSuccess() = default;
    StationaryAttackSuccess(float score, TaskName taskName, xEntity::eEntity* target)
        : Success(score, std::move(taskName)), target(target)
    {
    }
    ~StationaryAttackSuccess() override;

    eSoftLink<xEntity::eEntity> target;
};

class GAME_API StationaryAttackTask : public TaskOf<StationaryAttackTask, NoStaticParams, StationaryAttackSuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static constexpr xDebug::eWhere kLoadWhere{"AI/Tasks/StationaryAttackTask/StationaryAttackTask", 190};
    static constexpr const char* kTargetNotFound = "Target entity not found!";

    // The base part and the target.
    void CopyFrom(const Task& task) override;
    // A target is set.
    bool Validate() override { return target_.Get() != nullptr; }
    // The record's target.
    void Setup(StaticParams* params, Success* success) override;
    // The enemies the unit's sensor sees, in its order: with a living
    // death, interacting when they are units, not fogged for the unit's
    // kingdom.
    void CollectCandidates(CandidateList& candidates, StaticParams* params) override;
    // Every candidate, without a path.
    Success* MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate) override;
    // Working; with a target the attacker gets it (harm) and starts.
    void OnStart() override;
    // From the attacker's status: failed for 1-3 (failed, close in, turn),
    // working while it attacks, done when it is idle, off or missing.
    TaskStatus Update() override;
    // The attacker stopped: its running action, a building's force point
    // and its target let go.
    void OnAbort() override;
    // The target cleared.
    void OnStop() override;

    // The base part in a block "task", then "target" when set.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    xEntity::eEntity* Target() const { return target_.Get(); }

private:
    Utility::EntityLink target_;
};

class GAME_API StationaryAttackTask_Registrator : public TaskRegistratorOf<StationaryAttackTask> {};

}  // namespace Game::AI
