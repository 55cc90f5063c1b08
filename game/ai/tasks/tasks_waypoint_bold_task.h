#pragma once
// Walks a waypoint group, fighting on the way when aggressive.
#include "game/ai/ai_static_params.h"
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API WaypointBoldTask : public TaskOf<WaypointBoldTask, WaypointBoldStaticParams> {
public:
    static const char kId[];
    static const char kNameKey[];
};

class GAME_API WaypointBoldTask_Registrator : public TaskRegistratorOf<WaypointBoldTask> {};

}  // namespace Game::AI
