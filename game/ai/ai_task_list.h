#pragma once
// The global AI task list: made during the engine start-up with room for 64
// entries, freed by the application's shutdown.
//
//     Game::AI::CreateTaskList();
//     Game::AI::FreeTaskList();          // and the global is null again
#include <vector>

#include "game/game_api.h"

namespace Game::AI {

class Task;

// Makes the list (an earlier one is freed first).
GAME_API void CreateTaskList();
// Deletes the list and clears the global; nothing when there is none.
GAME_API void FreeTaskList();
// Null when none was made.
GAME_API std::vector<Task*>* GetTaskList();

}  // namespace Game::AI
