#pragma once
// Turns the unit to a facing.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API RotateTask : public TaskOf<RotateTask> {
public:
    static const char kId[];
    static const char kNameKey[];

protected:
    // True: the unit decides again at once when it has turned.
    bool ForcesThinkAtEnd() const override { return true; }
};

class GAME_API RotateTask_Registrator : public TaskRegistratorOf<RotateTask> {};

}  // namespace Game::AI
