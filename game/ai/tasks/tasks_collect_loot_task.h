#pragma once
// Walks to a loot pickup and opens it.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API CollectLootTask : public TaskOf<CollectLootTask> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
};

class GAME_API CollectLootTask_Registrator : public TaskRegistratorOf<CollectLootTask> {};

}  // namespace Game::AI
