#pragma once
// A hero's quest of protecting the place of a flag.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API ProtectQuest : public TaskOf<ProtectQuest> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
};

class GAME_API ProtectQuest_Registrator : public TaskRegistratorOf<ProtectQuest> {};

}  // namespace Game::AI
