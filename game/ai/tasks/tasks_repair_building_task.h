#pragma once
// Repairs a damaged building of the unit's kingdom; its record names the
// building.
#include "game/ai/ai_success.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API RepairBuildingTask
    : public TaskOf<RepairBuildingTask, RepairBuildingStaticParams, RepairBuildingSuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
};

class GAME_API RepairBuildingTask_Registrator : public TaskRegistratorOf<RepairBuildingTask> {};

}  // namespace Game::AI
