#pragma once
// The ordinary retreat into a safety building of the unit's kingdom.
#include "game/ai/tasks/tasks_shelter_task.h"

namespace Game::AI {

class GAME_API GoSafetyBuildingTask : public ShelterTaskOf<GoSafetyBuildingTask> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
};

class GAME_API GoSafetyBuildingTask_Registrator : public TaskRegistratorOf<GoSafetyBuildingTask> {};

}  // namespace Game::AI
