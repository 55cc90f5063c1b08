#pragma once
// A hurt unit's visit to a building that heals.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API UndergoTreatmentTask : public TaskOf<UndergoTreatmentTask> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
};

class GAME_API UndergoTreatmentTask_Registrator : public TaskRegistratorOf<UndergoTreatmentTask> {};

}  // namespace Game::AI
