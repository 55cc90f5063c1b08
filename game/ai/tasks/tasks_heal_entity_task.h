#pragma once
// Casts healing actions on a hurt friendly entity.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API HealEntityTask : public TaskOf<HealEntityTask> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
};

class GAME_API HealEntityTask_Registrator : public TaskRegistratorOf<HealEntityTask> {};

}  // namespace Game::AI
