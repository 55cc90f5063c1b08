#pragma once
// The type test of the task classes by their id text: the very pointer the
// class defines, never an equal text elsewhere.
//
//     if (auto* walk = Game::AI::TaskCast<Game::AI::RandomWalkTask>(task))
//         walk->SetDistances(20.0f, 25.0f);
#include "game/ai/ai_task.h"

namespace Game::AI {

// The task as a T when its id is T's; null for null or another class.
template <class T>
T* TaskCast(Task* task)
{
    return task && task->GetId() == T::kId ? static_cast<T*>(task) : nullptr;
}

template <class T>
const T* TaskCast(const Task* task)
{
    return task && task->GetId() == T::kId ? static_cast<const T*>(task) : nullptr;
}

}  // namespace Game::AI
