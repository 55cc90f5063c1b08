#pragma once
// A rogue robs an enemy building or a fallen unit it can see: it walks to
// the victim (a building's door, a unit's position) within its approach
// distance, turns towards it and steals its gold. A victim left without
// gold ends the task at once, even on the way.
//
//     task->TryApply(nullptr);         // the first victim it can reach
//     holder.SetCurrentTask(task);     // walks
//     task->Update();                  // working; then turns; then Game::Theft, done
#include "base/debug.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_success.h"
#include "game/ai/tasks/tasks_rotate_task.h"
#include "game/ai/tasks/tasks_walking_task_of.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {

// The victim and where to walk to rob it.
class GAME_API TheftSuccess : public TargetPathSuccess {
public:
    using TargetPathSuccess::TargetPathSuccess;
};

class GAME_API TheftTask : public WalkingTaskOf<TheftTask, NoStaticParams, TheftSuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    static constexpr const char* kWalkKey = "walk_task";
    static constexpr xDebug::eWhere kStoreWhere{"AI/Tasks/TheftTask/TheftTask", 345};
    static constexpr xDebug::eWhere kLoadWhere{"AI/Tasks/TheftTask/TheftTask", 323};
    static constexpr const char* kTargetNotFound = "TheftTask: target not found!";
    static constexpr xDebug::eWhere kNoDoorWhere{"AI/Tasks/TheftTask/TheftTask", 407};

    // The base part, the path, the target, then both sub-tasks.
    void CopyFrom(const Task& task) override;
    // A target is set.
    bool Validate() override { return target_.Get() != nullptr; }
    // The record's path and target; the walk is set up to the goal within
    // the path's distance (not started).
    void Setup(StaticParams* params, Success* success) override;
    // Only a rogue: what its sensor sees (allies, enemies, fellows,
    // neutrals) that it may rob: a living enemy building other than a
    // castle or a guard tower, or a unit lying dead in its grave (phase 4),
    // holding something to steal, not fogged for the rogue's kingdom.
    void CollectCandidates(CandidateList& candidates, StaticParams* params) override;
    // The goal (a building's door, else the position) within the rogue's
    // approach distance when a path leads there; else none.
    Success* MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate) override;
    void OnInit() override;
    // Working, walking.
    void OnStart() override;
    // Done without gold to take or a dead unit out of its grave; failed for
    // a fallen building or a failed sub-task; after the walk the turn,
    // after the turn the theft.
    TaskStatus Update() override;
    // The running sub-task is stopped.
    void OnAbort() override;
    // The path and the target cleared.
    void OnStop() override;

    xEntity::eEntity* Target() const { return target_.Get(); }
    const PathInfo& Path() const { return pathInfo_; }
    bool Turning() const { return CurrentTask() == &rotate_ && rotate_.IsActive(); }

protected:
    // "walk_task" or "rotate_task" (the one read becomes current),
    // "target_id", "info".
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

private:
    RotateTask rotate_;
    PathInfo pathInfo_;
    Utility::EntityLink target_;
};

class GAME_API TheftTask_Registrator : public TaskRegistratorOf<TheftTask> {};

}  // namespace Game::AI
