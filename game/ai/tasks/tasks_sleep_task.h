#pragma once
// Rests in place. It asks the animation for "idle" when it starts; an
// attack report while it sleeps interrupts it, and an interrupted sleep
// does not count as accomplished, so that the behaviour turns to the
// attacker.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API SleepTask : public TaskOf<SleepTask> {
public:
    static const char kId[];
    static const char kNameKey[];

    void CopyFrom(const Task& task) override;
    // An attack report (69, 71, 73, 90, 91) while working ends the sleep,
    // interrupted.
    void OnNotify(xEntity::eNotify& notification) override;
    // Working, not interrupted; the work state "idle" is requested.
    void OnStart() override;
    // A sleep stopped while working is interrupted too.
    void OnAbort() override;
    // False when it was interrupted.
    bool IsAccomplished() override { return !interrupted_; }

private:
    bool interrupted_ = false;
};

class GAME_API SleepTask_Registrator : public TaskRegistratorOf<SleepTask> {};

}  // namespace Game::AI
