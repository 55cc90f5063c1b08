#pragma once
// Walks the unit to a point.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API WalkTask : public TaskOf<WalkTask> {
public:
    static const char kId[];
    static const char kNameKey[];

protected:
    // True: the unit decides again at once when it has got there.
    bool ForcesThinkAtEnd() const override { return true; }
};

class GAME_API WalkTask_Registrator : public TaskRegistratorOf<WalkTask> {};

}  // namespace Game::AI
