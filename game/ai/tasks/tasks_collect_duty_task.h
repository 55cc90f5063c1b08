#pragma once
// A tax collector's round of collecting the duty from buildings.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API CollectDutyTask : public TaskOf<CollectDutyTask> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
};

class GAME_API CollectDutyTask_Registrator : public TaskRegistratorOf<CollectDutyTask> {};

}  // namespace Game::AI
