#pragma once
// A hero's going to a party gathering: it works until the gathering is
// over (notification 89), then it is done.
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API CastingTask : public TaskOf<CastingTask> {
public:
    static const char kId[];
    static const char kNameKey[];

    // 89 while working: done.
    void OnNotify(xEntity::eNotify& notification) override;
};

class GAME_API CastingTask_Registrator : public TaskRegistratorOf<CastingTask> {};

}  // namespace Game::AI
