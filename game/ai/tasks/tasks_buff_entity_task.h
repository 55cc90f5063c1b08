#pragma once
// Casts a strengthening action ("buff") on a fellow or on the unit itself:
// the unit's attacker is armed with the target and its requests are
// served, a close-in by the pursuit along the chosen path, a turn by the
// turn, while lock bit 0 of the attacker is held. It is done when the
// attacker has nothing left to do or the target dies, failed when the
// attacker fails or the target may no longer be touched. Enemies never
// interrupt it.
//
//     Game::AI::BuffEntityStaticParams once(false);
//     if (task->TryApply(&once)) holder.SetCurrentTask(task);
//     task->Store(writer);   // {base ...}{pursuetask {...}}{target 1a}{info ...}{isstart 0}{params ...}{resetpursuetask 0}
#include "base/debug.h"
#include "game/ai/ai_success.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_pursue_task.h"
#include "game/ai/tasks/tasks_rotate_task.h"
#include "game/ai/tasks/tasks_task_of.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {

// The target chosen and the path to it.
class GAME_API BuffEntitySuccess : public TargetPathSuccess {
public:
    using TargetPathSuccess::TargetPathSuccess;
};

class GAME_API BuffEntityTask : public TaskOf<BuffEntityTask, BuffEntityStaticParams, BuffEntitySuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    static constexpr xDebug::eWhere kStoreWhere{".\\AI\\Task\\BuffEntityTask", 0};
    static constexpr xDebug::eWhere kLoadWhere{".\\AI\\Task\\BuffEntityTask", 0};
    static constexpr const char* kTargetNotFound = "Target entity not found!";

    // The base part, path, target, both flags and both sub-tasks; not the
    // parameters.
    void CopyFrom(const Task& task) override;
    // A target is set.
    bool Validate() override;
    // The parameters when of the buff's kind; path and target of the record.
    void Setup(StaticParams* params, Success* success) override;
    TaskStatus Update() override;
    void OnNotify(xEntity::eNotify& notification) override;
    bool IsAccomplished() override { return false; }
    bool RequiresPositiveAllure() override { return false; }
    // Enemies are left alone.
    bool HandlesAttacker(xEntity::eEntity*) override { return true; }
    void OnInit() override;
    // The attacker armed with the target ("buff").
    void OnStart() override;
    // The attacker stopped, the sub-task stopped.
    void OnAbort() override;
    // Path, target and parameters reset, not in position, reset flag set.
    void OnStop() override;
    // The fellows it sees, not buildings, alive, open to a buff action.
    void CollectCandidates(CandidateList& candidates, StaticParams* params) override;
    // Itself at its own position without a search; another by a path for
    // a buff action.
    Success* MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate) override;

    xEntity::eEntity* Target() const { return target_.Get(); }
    const PathInfo& Path() const { return pathInfo_; }
    bool IsStart() const { return isStart_; }
    bool ResetsPursuit() const { return resetPursueTask_; }
    const PursueTask& Pursuit() const { return pursueTask_; }
    const RotateTask& Turn() const { return rotateTask_; }

protected:
    // "pursuetask", "rotatetask", "target", "info", "isstart", "params",
    // "resetpursuetask"; the older "point" and "pursuedistance".
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

private:
    TaskStatus Step();

    PursueTask pursueTask_;
    RotateTask rotateTask_;
    bool isStart_ = false;
    bool resetPursueTask_ = true;
    PathInfo pathInfo_;
    Utility::EntityLink target_;
};

class GAME_API BuffEntityTask_Registrator : public TaskRegistratorOf<BuffEntityTask> {};

}  // namespace Game::AI
