#pragma once
// A task's status, stored by name.
//
//     Game::AI::TaskStatusName(Game::AI::TaskStatus::Working);   // "working"
//     Game::AI::TaskStatus status;
//     if (Game::AI::TaskStatusByName("done", status)) ...
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"

namespace Game::AI {

enum class TaskStatus : int32_t {
    Idle = 0,     // "idle": not started, or stopped
    Working = 1,  // "working": running
    Done = 2,     // "done": finished with success
    Failed = 3,   // "failed": finished without success
};

GAME_API const char* TaskStatusName(TaskStatus status);
// False, and status unchanged, for a name other than the four.
GAME_API bool TaskStatusByName(const string& name, TaskStatus& status);

}  // namespace Game::AI
