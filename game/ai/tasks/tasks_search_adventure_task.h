#pragma once
// A hero's looking for something to do.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API SearchAdventureTask : public TaskOf<SearchAdventureTask> {
public:
    static const char kId[];
    static const char kNameKey[];
};

class GAME_API SearchAdventureTask_Registrator : public TaskRegistratorOf<SearchAdventureTask> {};

}  // namespace Game::AI
