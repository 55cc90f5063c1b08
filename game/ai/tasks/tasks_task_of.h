#pragma once
// A game task class C: derives from TaskOf<C, Params, Record>, defines its
// id texts once in its own source file and names its registrator after
// itself:
//
//     class WaitingTask : public TaskOf<WaitingTask, WaitingStaticParams> {
//     public:
//         static const char kId[];        // "WaitingTask", in tasks_waiting_task.cpp
//         static const char kNameKey[];   // "#ai_WaitingTask"
//         static const char kIcon[];      // where it has an icon: "IMG_..."
//     };
//     class WaitingTask_Registrator : public TaskRegistratorOf<WaitingTask> {};
//
// Setup keeps copies of the parameters of the class's kind (the defaults
// for none or another kind) and of the record of its kind (none for none
// or another kind); Validate asks the kept parameters.
#include <memory>
#include <type_traits>

#include "game/ai/ai_static_params.h"
#include "game/ai/ai_success.h"
#include "game/ai/tasks/tasks_basic_task.h"

namespace Game::AI {

// The parameters of a class that takes none.
class NoStaticParams final : public TransientStaticParams {};

template <class C, class Params = NoStaticParams, class Record = Success>
class TaskOf : public BasicTask {
public:
    Task* Clone() const override
    {
        C* copy = new C;
        copy->CopyFrom(*this);
        return copy;
    }
    // The base part, the parameters and the record.
    void CopyFrom(const Task& task) override
    {
        Task::CopyFrom(task);
        if (const auto* other = dynamic_cast<const TaskOf*>(&task)) {
            params_ = other->params_;
            success_.reset(other->success_ ? new Record(*other->success_) : nullptr);
        }
    }
    const char* GetId() const override { return C::kId; }
    const char* GetTypeName() const override { return C::kId; }
    const char* GetNameKey() const override { return C::kNameKey; }
    // The class's kIcon where it has one; else none.
    const char* GetIconName() const override
    {
        if constexpr (requires { C::kIcon; })
            return C::kIcon;
        else
            return Task::GetIconName();
    }
    bool Validate() override { return params_.IsValid(); }
    void Setup(StaticParams* params, Success* success) override
    {
        const auto* own = dynamic_cast<const Params*>(params);
        params_ = own ? *own : Params();
        const auto* record = dynamic_cast<const Record*>(success);
        success_.reset(record ? new Record(*record) : nullptr);
    }

    // The kept parameters.
    const Params& GetParams() const { return params_; }
    // The kept record, or null.
    const Record* GetSuccess() const { return success_.get(); }

protected:
    // The record names the candidate where its kind has a target (an
    // attack's with an empty path: the test seam plans none).
    Success* NewSuccess(float allure, xEntity::eEntity* candidate) override
    {
        if constexpr (std::is_constructible_v<Record, float, TaskName, const PathInfo&, xEntity::eEntity*>)
            return new Record(allure, TaskName::Id(C::kId), PathInfo(), candidate);
        else if constexpr (std::is_constructible_v<Record, float, TaskName, xEntity::eEntity*>)
            return new Record(allure, TaskName::Id(C::kId), candidate);
        else
            return new Record(allure, TaskName::Id(C::kId));
    }

    Params params_;
    std::unique_ptr<Record> success_;
};

}  // namespace Game::AI
