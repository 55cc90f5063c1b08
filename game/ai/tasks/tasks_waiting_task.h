#pragma once
// Stands for the given number of seconds, then reports done. Behaviours
// use it between their decisions, other tasks between their steps.
//
//     Game::AI::WaitingStaticParams params(2.0f);
//     wait.Setup(&params, nullptr);
//     holder.SetCurrentTask(&wait);      // working; done 2 s later
//     wait.Store(writer);                // {base ...}{timer 2}{params {stand_time 2}}
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_task_of.h"
#include "game/utility/utility_deadline.h"

namespace Game::AI {

class GAME_API WaitingTask : public TaskOf<WaitingTask, WaitingStaticParams> {
public:
    static const char kId[];
    static const char kNameKey[];

    // The base part and the end of the wait; not the parameters.
    void CopyFrom(const Task& task) override;
    // Working until the stand time has passed from now; a stand time that
    // is not set (or below 0) counts as 0 s.
    void OnStart() override;
    // Done once the end is reached; else the status as it is.
    TaskStatus Update() override;
    // The stand time unset; the end is kept.
    void OnStop() override;

    const Utility::Deadline& End() const { return end_; }

protected:
    // "timer" (the seconds left, 0 when off) and "params".
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

private:
    Utility::Deadline end_;
};

class GAME_API WaitingTask_Registrator : public TaskRegistratorOf<WaitingTask> {};

}  // namespace Game::AI
