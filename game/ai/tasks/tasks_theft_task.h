#pragma once
// A thief's stealing from a building.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API TheftTask : public TaskOf<TheftTask> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
};

class GAME_API TheftTask_Registrator : public TaskRegistratorOf<TheftTask> {};

}  // namespace Game::AI
