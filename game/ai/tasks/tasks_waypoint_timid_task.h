#pragma once
// Walks a waypoint group without stopping to fight.
#include "game/ai/ai_static_params.h"
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API WaypointTimidTask : public TaskOf<WaypointTimidTask, WaypointTimidStaticParams> {
public:
    static const char kId[];
    static const char kNameKey[];
};

class GAME_API WaypointTimidTask_Registrator : public TaskRegistratorOf<WaypointTimidTask> {};

}  // namespace Game::AI
