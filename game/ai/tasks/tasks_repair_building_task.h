#pragma once
// A peasant (or a dwarf) repairs a damaged building of its own kingdom: it
// takes one of the building's work points, walks there, turns to the
// building and raises its health by "vhRepair_Speed" a second until it is
// whole. While it works the building's brownie is cheered; a smart peasant
// fights the enemies offered to it and then walks back to the same point.
//
//     task->TryApply(nullptr);        // the building that needs it most, a work point taken
//     holder.SetCurrentTask(task);    // visits the building, walks to the point
//     task->Update();                 // walk, turn, then repair each quant; done when whole
#include <cstdint>

#include "base/debug.h"
#include "game/ai/ai_success.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_rotate_task.h"
#include "game/ai/tasks/tasks_walking_task_of.h"
#include "loombase/soft_link.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {

class GAME_API RepairBuildingTask
    : public WalkingTaskOf<RepairBuildingTask, RepairBuildingStaticParams, RepairBuildingSuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    static constexpr const char* kWalkKey = "walktask";
    static constexpr xDebug::eWhere kStoreWhere{"AI/Tasks/RepairBuildingTask/RepairBuildingTask", 384};
    static constexpr xDebug::eWhere kLoadWhere{"AI/Tasks/RepairBuildingTask/RepairBuildingTask", 367};
    static constexpr xDebug::eWhere kNoDoorWhere{"AI/Tasks/RepairBuildingTask/RepairBuildingTask", 447};
    static constexpr const char* kBuildingNotFound = "RepairBuildingTask: building not found!";
    // The brownie's repair factor at the start (halved) and at the stop.
    static constexpr float kStartFactor = 0.5f;
    static constexpr float kStopFactor = 2.0f;
    // The base part, the building, then the walk and the turn.
    void CopyFrom(const Task& task) override;
    // A building is set.
    bool Validate() override { return building_.Get() != nullptr; }
    // The record's building; a work point is taken and the walk set up to
    // it (not started).
    void Setup(StaticParams* params, Success* success) override;
    // Only a peasant or a dwarf: the observer's buildings of its own
    // kingdom, not dead, that it visits (with acceptVisited, true without
    // parameters of the kind) or whose brownie is below its upper bound
    // (never a magic construction by its mood).
    void CollectCandidates(CandidateList& candidates, StaticParams* params) override;
    // A building with a work point, and with "vhCheckExactPath" one whose
    // door the unit reaches; else none.
    Success* MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate) override;
    void OnInit() override;
    // The brownie cheered (factor halved), the visit, the walk, the ask
    // "repair".
    void OnStart() override;
    // Walk, turn, repair; a fight, then the walk back to the same point.
    TaskStatus Update() override;
    // A smart peasant takes up the fight against a reachable enemy; true.
    bool HandlesAttacker(xEntity::eEntity* enemy) override;
    void OnAbort() override;
    // The factor doubled back, the point released, the visit ended, the
    // brownie's mood at most 80 unless another peasant still visits a
    // damaged building; then cleared.
    void OnStop() override;

    xEntity::eEntity* Building() const { return building_.Get(); }
    int32_t Level() const { return level_; }
    int32_t Index() const { return index_; }
    bool Repairing() const { return repair_; }
    bool Turning() const { return CurrentTask() == &rotate_ && rotate_.IsActive(); }
    bool Fighting() const { return CurrentTask() == &attack_ && attack_.IsActive(); }

protected:
    // "walktask", "rotatetask", "attack_entity_task", "level", "index",
    // "repair", "buildingid"; "repairpoint" is skipped.
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;
    // The walk's end is read by Update.
    void OnWalkEnd(TaskStatus) override {}

private:
    // Walks to the work point taken.
    void WalkToPoint();
    // The building gone, dead or whole.
    bool Finished() const;
    TaskStatus Step();

    int32_t level_ = -1;
    int32_t index_ = -1;
    bool repair_ = false;
    RotateTask rotate_;
    AttackEntityTask attack_;
    Utility::EntityLink building_;
};

class GAME_API RepairBuildingTask_Registrator : public TaskRegistratorOf<RepairBuildingTask> {};

}  // namespace Game::AI
