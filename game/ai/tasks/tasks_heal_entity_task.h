#pragma once
// A cleric or a priest heals a wounded fellow, itself included: it arms its
// attacker with the patient ("help") and serves the attacker's requests,
// pursuing the patient to shoot it from its ranged reach or turning to it,
// while lock bit 0 of the attacker is held. It is done when the patient is
// whole or dead, or after the healer's first finished action (48); it fails
// when the attacker fails or the patient may no longer be touched. Enemies
// never interrupt it.
//
//     if (task->TryApply(nullptr)) holder.SetCurrentTask(task);   // the best patient
//     task->Store(writer);   // {base ...}{pursuetask {...}}{target 1a}{is_finish 0}{resetpursuetask 0}
#include <cstdint>

#include "base/debug.h"
#include "game/ai/ai_success.h"
#include "game/ai/tasks/tasks_pursue_task.h"
#include "game/ai/tasks/tasks_rotate_task.h"
#include "game/ai/tasks/tasks_task_of.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {

// The patient chosen.
class GAME_API HealEntitySuccess : public Success {
public:
    HealEntitySuccess() = default;
    HealEntitySuccess(float score, TaskName taskName, xEntity::eEntity* target)
        : Success(score, std::move(taskName)), target(target)
    {
    }
    ~HealEntitySuccess() override;

    Utility::EntityLink target;
    uint32_t reserved = 0;
};

class GAME_API HealEntityTask : public TaskOf<HealEntityTask, NoStaticParams, HealEntitySuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    static constexpr xDebug::eWhere kStoreWhere{".\\AI\\Task\\HealEntityTask", 0};
    static constexpr xDebug::eWhere kLoadWhere{".\\AI\\Task\\HealEntityTask", 0};
    static constexpr const char* kTargetNotFound = "Target entity not found!";

    // "vhHealEntity_PercentHealth": the share of its maximum health, in
    // percent, above which a unit is no patient, 95.
    static float percentHealth;

    // The base part, the patient, the reset flag and both sub-tasks; not
    // the finish flag.
    void CopyFrom(const Task& task) override;
    // A patient is set.
    bool Validate() override;
    // The record's patient; the next step serves the attacker afresh.
    void Setup(StaticParams* params, Success* success) override;
    TaskStatus Update() override;
    // To the sub-task; 48 (an action finished) finishes the task.
    void OnNotify(xEntity::eNotify& notification) override;
    bool IsAccomplished() override { return false; }
    // Every candidate is tried, those rated 0 or below too.
    bool RequiresPositiveAllure() override { return false; }
    // Enemies are left alone.
    bool HandlesAttacker(xEntity::eEntity*) override { return true; }
    void OnInit() override;
    // The attacker armed with the patient ("help").
    void OnStart() override;
    // The attacker stopped, the sub-task stopped.
    void OnAbort() override;
    // Patient dropped, reset flag set, finish flag cleared.
    void OnStop() override;
    // Only a cleric or a priest: the fellows it sees that it may heal.
    void CollectCandidates(CandidateList& candidates, StaticParams* params) override;
    // Itself without a route; another with a route for a helping action.
    Success* MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate) override;

    xEntity::eEntity* Target() const { return success_ ? success_->target.Get() : nullptr; }
    bool IsFinish() const { return isFinish_; }
    bool ResetsPursuit() const { return resetPursueTask_; }
    const PursueTask& Pursuit() const { return pursueTask_; }
    const RotateTask& Turn() const { return rotateTask_; }

protected:
    // "pursuetask", "rotatetask" (the one read becomes current), "target",
    // "is_finish", "resetpursuetask".
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

private:
    TaskStatus Step();

    PursueTask pursueTask_;
    RotateTask rotateTask_;
    bool isFinish_ = false;
    bool resetPursueTask_ = true;
};

class GAME_API HealEntityTask_Registrator : public TaskRegistratorOf<HealEntityTask> {};

}  // namespace Game::AI
