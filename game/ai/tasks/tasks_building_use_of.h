#pragma once
// A task that takes its unit into a building through an embedded
// UseBuildingTask, its current sub-task, with a movement of its own that
// decides what happens inside. The chosen building comes with the record
// (its `building`); the task's status is the use's. Stored as "base", the
// use's block while it runs, then the movement's block.
//
//     class PayDutyTask : public BuildingUseOf<PayDutyTask, PayDutyMovement, PayDutyStaticParams, PayDutySuccess> {
//         static constexpr const char* kMovementKey = "paydutymovement";
//     };
#include "base/debug.h"
#include "game/ai/tasks/tasks_answers.h"
#include "game/ai/tasks/tasks_task_of.h"
#include "game/ai/tasks/tasks_use_building_task.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

// Whether the building has a door point; a missing one is reported at the
// place, once for each building: "Door point \"door_p\" for building
// [<name>] not found!" (tasks_usable_building.cpp).
GAME_API bool DoorOf(const xDebug::eWhere& where, const xEntity::eEntity* building);
// With "vhCheckExactPath" set, whether an exact path to the building's door
// exists; true otherwise, and for a building without a door (the host
// reports and refuses it).
GAME_API bool DoorReachable(PathsFinder& finder, const xEntity::eEntity* building);
// The notification's code, without the answered mark.
GAME_API uint32_t NotifyCode(const xEntity::eNotify& notification);
// Whether it is the rest query (84), which a unit on its way into a building
// answers with its flags 1 and 0.
GAME_API bool AnswerRestQuery(xEntity::eNotify& notification);

template <class C, class Movement, class Params, class Record>
class BuildingUseOf : public TaskOf<C, Params, Record> {
    using Base = TaskOf<C, Params, Record>;

public:
    static constexpr const char* kUseKey = "usebuildingtask";
    static constexpr const char* kUndefinedTask = "Undefined current task.";

    // The base part, the parameters and the record, the movement, the use.
    void CopyFrom(const Task& task) override
    {
        Base::CopyFrom(task);
        if (const auto* other = dynamic_cast<const BuildingUseOf*>(&task)) {
            movement_ = other->movement_;
            use_.CopyFrom(other->use_);
        }
    }
    bool Validate() override { return AnswersWork() ? Base::Validate() : use_.Validate(); }
    // The record's building goes to the use.
    void Setup(StaticParams* params, Success* success) override
    {
        Base::Setup(params, success);
        UseBuildingStaticParams where;
        where.building = this->success_ ? this->success_->building.Get() : nullptr;
        use_.Setup(&where, nullptr);
    }
    void OnInit() override
    {
        use_.Init(this->Owner(), this->GetPurchaser(), this->GetTargetManager());
        UseBuildingDynamicParams lent(nullptr, &movement_);
        use_.SetDynamicParams(&lent);
        Base::OnInit();
    }
    // Working, and the use under way (an answered status stands in for it
    // in tests; answered candidates still lead to a use).
    void OnStart() override
    {
        Base::OnStart();
        if (!AnswersWork())
            this->SetCurrentTask(&use_);
    }
    TaskStatus Update() override
    {
        if (!AnswersWork() && this->Status() == TaskStatus::Working)
            this->Status(use_.Update());
        return Base::Update();
    }
    // The answered candidates in tests, else the class's own scan.
    void CollectCandidates(CandidateList& candidates, StaticParams* params) final
    {
        if (this->Answers())
            Base::CollectCandidates(candidates, params);
        else
            CollectBuildings(candidates, params);
    }
    // Only with a door point (reported when missing): without one the use
    // could not start; with "vhCheckExactPath", only where an exact path
    // leads to it. The record is worth the rating, or the class's kValue.
    Success* MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate) override
    {
        if (this->Answers())
            return Base::MakeSuccess(finder, allure, candidate);
        if (!DoorOf(C::kNoDoorWhere, candidate) || !DoorReachable(finder, candidate))
            return nullptr;
        if constexpr (requires { C::kValue; })
            allure = C::kValue;
        return new Record(allure, C::kId, candidate);
    }
    bool CanInterrupt() override
    {
        const TaskAnswers* answers = this->Answers();
        return AnswersWork() || (answers && answers->canInterrupt) ? Base::CanInterrupt() : use_.CanInterrupt();
    }
    void OnNotify(xEntity::eNotify& notification) override
    {
        if (use_.IsActive())
            use_.OnNotify(notification);
    }
    void OnAbort() override
    {
        this->ResetCurrentTask();
        Base::OnAbort();
    }

    // The chosen building, or null.
    xEntity::eEntity* Building() const { return this->success_ ? this->success_->building.Get() : nullptr; }
    const UseBuildingTask& Use() const { return use_; }
    Movement& GetMovement() { return movement_; }
    const Movement& GetMovement() const { return movement_; }

protected:
    // Whether test answers give the status in place of the use's work.
    bool AnswersWork() const { return this->Answers() && this->Answers()->update.has_value(); }

    // The use's block, the movement's, then the class's keys.
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override
    {
        if (item.IsKey(kUseKey)) {
            this->ResetCurrentTask();
            use_.Load(item.Reader());
            // Current again as it was stored, without a new start.
            this->currentTask_ = &use_;
            return true;
        }
        if (item.IsKey(C::kMovementKey)) {
            movement_.Load(item.Reader());
            return true;
        }
        return LoadOwnKey(item);
    }
    void StoreKeys(xIo::xSdl::eWriter& writer) const override
    {
        if (this->CurrentTask() == &use_ && use_.IsActive()) {
            const auto block = writer[kUseKey];
            use_.Store(writer);
        } else if (this->CurrentTask()) {
            xDebug::Warning(0, C::kStoreWhere, kUndefinedTask);
        }
        {
            const auto block = writer[C::kMovementKey];
            movement_.Store(writer);
        }
        StoreOwnKeys(writer);
    }
    // The buildings the class may take its unit into; none here.
    virtual void CollectBuildings(CandidateList&, StaticParams*) {}
    virtual bool LoadOwnKey(xIo::xSdl::eReaderIterator&) { return false; }
    virtual void StoreOwnKeys(xIo::xSdl::eWriter&) const {}

    UseBuildingTask use_;
    Movement movement_;
};

}  // namespace Game::AI
