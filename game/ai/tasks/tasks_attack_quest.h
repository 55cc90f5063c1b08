#pragma once
// A hero's quest of attacking the target of a flag.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API AttackQuest : public TaskOf<AttackQuest> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
};

class GAME_API AttackQuest_Registrator : public TaskRegistratorOf<AttackQuest> {};

}  // namespace Game::AI
