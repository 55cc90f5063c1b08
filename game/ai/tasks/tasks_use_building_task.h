#pragma once
// Takes the unit into a building and out again.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API UseBuildingTask : public TaskOf<UseBuildingTask> {
public:
    static const char kId[];
    static const char kNameKey[];
};

class GAME_API UseBuildingTask_Registrator : public TaskRegistratorOf<UseBuildingTask> {};

}  // namespace Game::AI
