#pragma once
// Takes the unit into its home and out again at a given place.
#include "game/ai/ai_static_params.h"
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API GoHomeTask : public TaskOf<GoHomeTask, GoHomeStaticParams> {
public:
    static const char kId[];
    static const char kNameKey[];
};

class GAME_API GoHomeTask_Registrator : public TaskRegistratorOf<GoHomeTask> {};

}  // namespace Game::AI
