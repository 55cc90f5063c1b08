#pragma once
// The flight into a safety building out of fear.
#include "game/ai/tasks/tasks_shelter_task.h"

namespace Game::AI {

class GAME_API GoSafetyBuildingFearTask : public ShelterTaskOf<GoSafetyBuildingFearTask> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
};

class GAME_API GoSafetyBuildingFearTask_Registrator : public TaskRegistratorOf<GoSafetyBuildingFearTask> {};

}  // namespace Game::AI
