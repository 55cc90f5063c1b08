#pragma once
// A hero's looking for something to do: a walk to a point a fixed distance
// away in a direction drawn from the game's generator; the search ends
// with the walk.
//
//     behaviour.StartTask(search);      // {base ...}{walk_task {...}}
#include "game/ai/tasks/tasks_walking_task_of.h"

namespace Game::AI {

class GAME_API SearchAdventureTask : public WalkingTaskOf<SearchAdventureTask> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    // How far the hero goes looking.
    static constexpr float kDistance = 15.0f;

    // The walk.
    void OnStart() override;
};

class GAME_API SearchAdventureTask_Registrator : public TaskRegistratorOf<SearchAdventureTask> {};

}  // namespace Game::AI
