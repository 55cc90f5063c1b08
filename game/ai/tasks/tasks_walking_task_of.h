#pragma once
// A task that walks its unit through an embedded WalkTask, its current
// sub-task while it walks. WalkTo starts the walk; each Update steps it
// and hands its end to OnWalkEnd (which by default ends the task the same
// way); stopping the task stops the walk. The walk is stored as a block of
// its own while it runs, so that a reload walks on along the same path.
//
//     class PurchaseTask : public WalkingTaskOf<PurchaseTask, NoStaticParams, PurchaseSuccess> { ... };
//     void PurchaseTask::OnStart() { WalkingTaskOf::OnStart(); WalkTo(door, kReach); }
#include "base/debug.h"
#include "base/string.h"
#include "game/ai/tasks/tasks_ground_of.h"
#include "game/ai/tasks/tasks_task_of.h"
#include "game/ai/tasks/tasks_walk_task.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

namespace Game::AI {

template <class C, class Params = NoStaticParams, class Record = Success>
class WalkingTaskOf : public TaskOf<C, Params, Record> {
    using Base = TaskOf<C, Params, Record>;

public:
    // The walk's block while it runs; a class may name its own.
    static constexpr const char* kWalkKey = "walk_task";
    // Where storing a current sub-task other than the walk is reported; a
    // class names its own source.
    static constexpr xDebug::eWhere kStoreWhere{"AI/Task/Task", 0};
    static constexpr const char* kUndefinedTask = "Undefined current task.";

    // The base part, the parameters and the record, then the walk's.
    void CopyFrom(const Task& task) override
    {
        Base::CopyFrom(task);
        if (const auto* other = dynamic_cast<const WalkingTaskOf*>(&task))
            walk_.CopyFrom(other->walk_);
    }
    void OnInit() override
    {
        walk_.Init(this->Owner(), this->GetPurchaser(), this->GetTargetManager());
        Base::OnInit();
    }
    TaskStatus Update() override
    {
        if (this->Status() == TaskStatus::Working && Walking()) {
            const TaskStatus walked = walk_.Update();
            if (walked != TaskStatus::Working)
                OnWalkEnd(walked);
        }
        return Base::Update();
    }
    void OnNotify(xEntity::eNotify& notification) override { this->NotifyCurrentTask(notification); }
    void OnStop() override
    {
        this->ResetCurrentTask();
        Base::OnStop();
    }

    // Whether the walk is the running sub-task.
    bool Walking() const { return this->CurrentTask() == &walk_ && walk_.IsActive(); }
    const WalkTask& Walk() const { return walk_; }

protected:
    // Stops any sub-task, then walks to the point; distance and stopping
    // as WalkStaticParams's.
    void WalkTo(const Vec2& target, float distance, bool stopping = true)
    {
        this->ResetCurrentTask();
        WalkStaticParams params;
        params.target = target;
        params.distance = distance;
        params.isStopping = stopping;
        walk_.Setup(&params, nullptr);
        this->SetCurrentTask(&walk_);
        if (walk_.Status() != TaskStatus::Working)
            OnWalkEnd(walk_.Status());
    }
    // The walk ended (done or failed); the task ends the same way.
    virtual void OnWalkEnd(TaskStatus walked) { this->Status(walked); }

    // The walk's block, then the class's keys.
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override
    {
        if (!item.IsKey(C::kWalkKey))
            return LoadOwnKey(item);
        this->ResetCurrentTask();
        walk_.Load(item.Reader());
        // Current again as it was stored, without a new order to the mover.
        this->currentTask_ = &walk_;
        return true;
    }
    void StoreKeys(xIo::xSdl::eWriter& writer) const override
    {
        if (Walking()) {
            const auto block = writer[C::kWalkKey];
            walk_.Store(writer);
        } else if (this->CurrentTask() && this->CurrentTask() != &walk_) {
            xDebug::Warning(1, C::kStoreWhere, kUndefinedTask);
        }
        StoreOwnKeys(writer);
    }
    virtual bool LoadOwnKey(xIo::xSdl::eReaderIterator&) { return false; }
    WalkTask& WalkSubTask() { return walk_; }
    virtual void StoreOwnKeys(xIo::xSdl::eWriter&) const {}

private:
    WalkTask walk_;
};

}  // namespace Game::AI
