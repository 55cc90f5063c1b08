#pragma once
// The game's task classes enter the task factory here, in one order, and
// leave it at exit in the reverse order.
//
//     Game::AI::RegisterTasks();   // once, from Game::RegisterAI
#include "game/game_api.h"

namespace Game::AI {

// Registers every task class; a second call does nothing.
GAME_API void RegisterTasks();

}  // namespace Game::AI
