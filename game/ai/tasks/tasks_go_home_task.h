#pragma once
// Takes the unit into its home and out again at a given place: a
// use-building sub-task driven by the task's own home movement. An order
// executed meanwhile (notification 86) frees the unit to come out; enemies
// never interrupt it.
//
//     Game::AI::GoHomeStaticParams params;
//     params.home = house;
//     params.outPosition = Vec2(12, 30);
//     task.Setup(&params, nullptr);
//     holder.SetCurrentTask(&task);
#include "base/debug.h"
#include "game/ai/ai_static_params.h"
#include "game/ai/tasks/tasks_go_home_movement.h"
#include "game/ai/tasks/tasks_task_of.h"
#include "game/ai/tasks/tasks_use_building_task.h"

namespace Game::AI {

class GAME_API GoHomeTask : public TaskOf<GoHomeTask, GoHomeStaticParams> {
public:
    static const char kId[];
    static const char kNameKey[];
    static constexpr xDebug::eWhere kStoreWhere{"AI/Tasks/GoHomeTask/GoHomeTask", 0};

    // The base part, the movement, then the use.
    void CopyFrom(const Task& task) override;
    // The use's answer: a movement and a home.
    bool Validate() override;
    // The out position becomes the movement's, the home the use's building.
    void Setup(StaticParams* params, Success* success) override;
    // The use's answer.
    bool CanInterrupt() override;
    // 86 frees the unit from the order; then the use hears it.
    void OnNotify(xEntity::eNotify& notification) override;
    // True: enemies are ignored.
    bool HandlesAttacker(xEntity::eEntity*) override { return true; }
    // The use learns the unit and borrows the movement.
    void OnInit() override;
    // The use becomes current.
    void OnStart() override;
    // The use's status.
    TaskStatus Update() override;
    void OnAbort() override;
    void OnStop() override;

    const GoHomeMovement& Movement() const { return movement_; }
    xEntity::eEntity* Home() const { return useBuilding_.Building(); }
    const UseBuildingTask& Use() const { return useBuilding_; }

protected:
    // "use_building_task" (made current again), "go_home_movement".
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

private:
    GoHomeMovement movement_;
    UseBuildingTask useBuilding_;
};

class GAME_API GoHomeTask_Registrator : public TaskRegistratorOf<GoHomeTask> {};

}  // namespace Game::AI
