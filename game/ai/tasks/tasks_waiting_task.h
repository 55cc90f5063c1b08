#pragma once
// Stands for a time.
#include "game/ai/tasks/tasks_task_of.h"
#include "game/ai/ai_task_params.h"

namespace Game::AI {

class GAME_API WaitingTask : public TaskOf<WaitingTask, WaitingStaticParams> {
public:
    static const char kId[];
    static const char kNameKey[];
};

class GAME_API WaitingTask_Registrator : public TaskRegistratorOf<WaitingTask> {};

}  // namespace Game::AI
