#pragma once
// Takes the collected duty to a building of the given classes.
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API PayDutyTask : public TaskOf<PayDutyTask, PayDutyStaticParams> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
};

class GAME_API PayDutyTask_Registrator : public TaskRegistratorOf<PayDutyTask> {};

}  // namespace Game::AI
