#pragma once
// Walks a round and fights what it meets.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API PatrolTask : public TaskOf<PatrolTask> {
public:
    static const char kId[];
    static const char kNameKey[];
};

class GAME_API PatrolTask_Registrator : public TaskRegistratorOf<PatrolTask> {};

}  // namespace Game::AI
