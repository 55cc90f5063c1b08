#pragma once
// Stands for a time.
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API WaitingTask : public TaskOf<WaitingTask, WaitingStaticParams> {
public:
    static const char kId[];
    static const char kNameKey[];
};

class GAME_API WaitingTask_Registrator : public TaskRegistratorOf<WaitingTask> {};

}  // namespace Game::AI
