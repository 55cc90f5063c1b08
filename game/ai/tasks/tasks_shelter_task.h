#pragma once
// What the two safety-building tasks share: the behaviour's conditions
// (GoSafetyBuildingDynamicParams) asked with the unit on each update, the
// break condition while the unit is on its way (true: it stops going, the
// task fails) and the exit condition while it shelters (true: it comes
// out, the task is done). The building visit says when the unit is inside.
//
//     task->SetDynamicParams(behaviour.GetSafetyDynamicParams());
//     task->Inside(true);   // the unit went in
#include "game/ai/ai_safety_params.h"
#include "game/ai/ai_static_params.h"
#include "game/ai/ai_success.h"
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

template <class C>
class ShelterTaskOf : public TaskOf<C, GoSafetyBuildingStaticParams, GoSafetyBuildingSuccess> {
    using Base = TaskOf<C, GoSafetyBuildingStaticParams, GoSafetyBuildingSuccess>;

public:
    // Keeps the two conditions of the parameters (not owned); any other
    // kind or null clears them.
    void SetDynamicParams(DynamicParams* params) override
    {
        const auto* own = dynamic_cast<const GoSafetyBuildingDynamicParams*>(params);
        exitCondition_ = own ? own->exitCondition : nullptr;
        breakCondition_ = own ? own->breakCondition : nullptr;
    }
    void CopyFrom(const Task& task) override
    {
        Base::CopyFrom(task);
        if (const auto* other = dynamic_cast<const ShelterTaskOf*>(&task)) {
            exitCondition_ = other->exitCondition_;
            breakCondition_ = other->breakCondition_;
        }
    }
    TaskStatus Update() override
    {
        if (this->Status() == TaskStatus::Working) {
            if (inside_ && exitCondition_ && exitCondition_->Check(this->Owner()))
                this->Status(TaskStatus::Done);
            else if (!inside_ && breakCondition_ && breakCondition_->Check(this->Owner()))
                this->Status(TaskStatus::Failed);
        }
        return Base::Update();
    }
    // On its way again.
    void OnStart() override
    {
        inside_ = false;
        Base::OnStart();
    }

    // Whether the unit shelters in the building.
    bool Inside() const { return inside_; }
    void Inside(bool inside) { inside_ = inside; }
    ExitCondition* GetExitCondition() const { return exitCondition_; }
    BreakCondition* GetBreakCondition() const { return breakCondition_; }

private:
    ExitCondition* exitCondition_ = nullptr;
    BreakCondition* breakCondition_ = nullptr;
    bool inside_ = false;
};

}  // namespace Game::AI
