#pragma once
// A hero goes for a loot object lying in sight: it pursues the loot,
// turns to it when it arrives at an angle from afar, opens it and a second
// later takes its gold and items. While it goes for the loot the loot is
// marked "loot_locked", so that no other hero chooses it.
//
//     task->TryApply(nullptr);        // the loot in sight that it can reach
//     holder.SetCurrentTask(task);    // marked; the approach starts at the first step
//     task->Update();                 // approach, turn, open; 1.0 s later the loot is taken: done
#include "base/debug.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_success.h"
#include "game/ai/tasks/tasks_pursue_task.h"
#include "game/ai/tasks/tasks_rotate_task.h"
#include "game/ai/tasks/tasks_task_of.h"
#include "game/utility/utility_describe.h"
#include "loombase/soft_link.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {

// The loot and the approach to it.
class GAME_API CollectLootSuccess : public TargetPathSuccess {
public:
    using TargetPathSuccess::TargetPathSuccess;
};

class GAME_API CollectLootTask : public TaskOf<CollectLootTask, NoStaticParams, CollectLootSuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    static constexpr xDebug::eWhere kStoreWhere{"AI/Tasks/CollectLootTask/CollectLootTask", 0};
    static constexpr xDebug::eWhere kLoadWhere{"AI/Tasks/CollectLootTask/CollectLootTask", 0};
    static constexpr const char* kTargetNotFound = "CollectStuffTask::Load: Target entity not found!\n";
    // The seconds from the opening to the taking.
    static constexpr float kOpeningTime = 1.0f;

    // The base part, the approach, the target, the timer and the flag,
    // then both sub-tasks.
    void CopyFrom(const Task& task) override;
    // A target of the class "loot".
    bool Validate() override;
    // The record's approach and target; the approach starts at the next
    // step.
    void Setup(StaticParams* params, Success* success) override;
    // The observer's loot within the sensor's view radius, not locked, not
    // fogged for the unit's kingdom; none without a sensor.
    void CollectCandidates(CandidateList& candidates, StaticParams* params) override;
    // A path to the loot at melee reach; else none.
    Success* MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate) override;
    // Not while the loot is being opened.
    bool CanInterrupt() override;
    void OnNotify(xEntity::eNotify& notification) override { NotifyCurrentTask(notification); }
    void OnInit() override;
    // The loot locked, the emotion "collect".
    void OnStart() override;
    TaskStatus Update() override;
    void OnAbort() override;
    // The lock lifted, the emotion cleared; the approach and the target
    // reset, the timer kept.
    void OnStop() override;

    xEntity::eEntity* Target() const { return target_.Get(); }
    const PathInfo& Path() const { return pathInfo_; }
    const Utility::QuantTimer& CollectTimer() const { return collectTimer_; }
    bool Pursuing() const { return CurrentTask() == &pursueTask_ && pursueTask_.IsActive(); }
    bool Turning() const { return CurrentTask() == &rotateTask_ && rotateTask_.IsActive(); }

protected:
    // "pursuetask", "rotatetask", "resetpursuetask", "collecttimer",
    // "targetentity".
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

private:
    TaskStatus Step();
    // The timer is up: the gold, the items, the follow-up or the deletion.
    void Take(xEntity::eEntity* loot);
    // Arrived: a turn first, or the opening.
    TaskStatus Arrive(xEntity::eEntity* loot, float distance);

    PursueTask pursueTask_;
    RotateTask rotateTask_;
    PathInfo pathInfo_;
    Utility::EntityLink target_;
    bool resetPursueTask_ = true;
    Utility::QuantTimer collectTimer_;
};

class GAME_API CollectLootTask_Registrator : public TaskRegistratorOf<CollectLootTask> {};

}  // namespace Game::AI
