#pragma once
// Follows a moving target until it is reached or lost.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API PursueTask : public TaskOf<PursueTask> {
public:
    static const char kId[];
    static const char kNameKey[];
};

class GAME_API PursueTask_Registrator : public TaskRegistratorOf<PursueTask> {};

}  // namespace Game::AI
