#pragma once
// A hero's shopping in a building that sells.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API PurchaseTask : public TaskOf<PurchaseTask> {
public:
    static const char kId[];
    static const char kNameKey[];
};

class GAME_API PurchaseTask_Registrator : public TaskRegistratorOf<PurchaseTask> {};

}  // namespace Game::AI
