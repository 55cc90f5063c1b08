#pragma once
// A hero's quest of exploring the place of a flag.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API ExploreQuest : public TaskOf<ExploreQuest> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
};

class GAME_API ExploreQuest_Registrator : public TaskRegistratorOf<ExploreQuest> {};

}  // namespace Game::AI
