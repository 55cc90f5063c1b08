#pragma once
// What the two safety-building tasks share: the walk to the chosen
// building, and the behaviour's conditions (GoSafetyBuildingDynamicParams)
// asked with the unit on each update, the break condition while the unit
// is on its way (true: it stops going, the task fails) and the exit
// condition while it shelters (true: it comes out, the task is done). The
// unit shelters once it has reached the building, or when the building
// visit says it went in. The building is stored, so that a reload goes on
// to the same one.
//
//     task->SetDynamicParams(behaviour.GetSafetyDynamicParams());
//     task->Inside(true);   // the unit went in
#include "game/ai/ai_safety_params.h"
#include "game/ai/ai_static_params.h"
#include "game/ai/ai_success.h"
#include "game/ai/tasks/tasks_walking_task_of.h"
#include "game/utility/utility_stored_entity.h"

namespace Game::AI {

template <class C>
class ShelterTaskOf : public WalkingTaskOf<C, GoSafetyBuildingStaticParams, GoSafetyBuildingSuccess> {
    using Base = WalkingTaskOf<C, GoSafetyBuildingStaticParams, GoSafetyBuildingSuccess>;

public:
    // How near the building the walk ends.
    static constexpr float kReach = 1.5f;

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
    // On its way again, to the chosen building; without one it fails.
    void OnStart() override
    {
        inside_ = false;
        Base::OnStart();
        xEntity::eEntity* building = Building();
        if (!building)
            this->Status(TaskStatus::Failed);
        else if (this->Owner())
            this->WalkTo(GroundOf(*building), kReach);
    }

    // The chosen building, or null.
    xEntity::eEntity* Building() const { return this->success_ ? this->success_->building.Get() : nullptr; }
    // Whether the unit shelters in the building.
    bool Inside() const { return inside_; }
    void Inside(bool inside) { inside_ = inside; }
    ExitCondition* GetExitCondition() const { return exitCondition_; }
    BreakCondition* GetBreakCondition() const { return breakCondition_; }

protected:
    // Arrived: the unit shelters and the task goes on; no way there fails.
    void OnWalkEnd(TaskStatus walked) override
    {
        this->ResetCurrentTask();
        if (walked == TaskStatus::Done)
            inside_ = true;
        else
            this->Status(TaskStatus::Failed);
    }
    // "building" and "inside".
    bool LoadOwnKey(xIo::xSdl::eReaderIterator& item) override
    {
        if (item.IsKey("building")) {
            xEntity::eEntity* building = Utility::LoadEntity(item, C::kId, "building");
            this->success_.reset(new GoSafetyBuildingSuccess(0.0f, C::kId, building));
        } else if (item.IsKey("inside")) {
            inside_ = true;
            item.Reader().SkipBlock(true);
        } else {
            return false;
        }
        return true;
    }
    void StoreOwnKeys(xIo::xSdl::eWriter& writer) const override
    {
        Utility::StoreEntity(writer, "building", Building());
        if (inside_)
            writer["inside"];
    }

private:
    ExitCondition* exitCondition_ = nullptr;
    BreakCondition* breakCondition_ = nullptr;
    bool inside_ = false;
};

}  // namespace Game::AI
