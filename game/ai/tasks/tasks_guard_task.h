#pragma once
// Guards a point: fights the enemies that come near and returns to it.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API GuardTask : public TaskOf<GuardTask> {
public:
    static const char kId[];
    static const char kNameKey[];
};

class GAME_API GuardTask_Registrator : public TaskRegistratorOf<GuardTask> {};

}  // namespace Game::AI
