#pragma once
// Casts strengthening actions on a friendly entity.
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API BuffEntityTask : public TaskOf<BuffEntityTask, BuffEntityStaticParams> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
};

class GAME_API BuffEntityTask_Registrator : public TaskRegistratorOf<BuffEntityTask> {};

}  // namespace Game::AI
