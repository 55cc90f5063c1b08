#pragma once
// Hunts the monsters around the unit.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API HuntingTask : public TaskOf<HuntingTask> {
public:
    static const char kId[];
    static const char kNameKey[];
};

class GAME_API HuntingTask_Registrator : public TaskRegistratorOf<HuntingTask> {};

}  // namespace Game::AI
