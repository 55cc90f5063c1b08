#pragma once
// Fights from where the unit stands, without moving.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API StationaryAttackTask : public TaskOf<StationaryAttackTask> {
public:
    static const char kId[];
    static const char kNameKey[];
};

class GAME_API StationaryAttackTask_Registrator : public TaskRegistratorOf<StationaryAttackTask> {};

}  // namespace Game::AI
