#pragma once
// How a task that arms its unit's attacker serves the attacker's requests:
// a close-in (status 2) becomes the task's pursuit, a turn (status 3) its
// turn towards the attack point; either holds lock bit 0 of the attacker
// until the sub-task ends. The attacking, helping and buffing tasks share it.
//
//     if (status == Game::Attacker::kCloseIn) StartPursuit(*this, pursuit, *attacker, params);
//     else if (status == Game::Attacker::kTurn) StartTurn(*this, turn, *attacker);
//     if (CurrentTask()->Update() == TaskStatus::Done) EndRequest(*this, attacker, serveNext);
#include "game/ai/tasks/tasks_pursue_task.h"
#include "game/ai/tasks/tasks_rotate_task.h"
#include <cstdint>

#include "game/game_api.h"

namespace Game {
class Attacker;
}

namespace Game::AI {

// Stops the task's sub-task, pursues with the parameters and locks.
GAME_LOCAL void StartPursuit(Task& task, PursueTask& pursuit, Attacker& attacker, PursueStaticParams& params);
// Stops the task's sub-task, turns towards the attack point (no random
// choice) and locks.
GAME_LOCAL void StartTurn(Task& task, RotateTask& turn, Attacker& attacker);
// The sub-task that served a request is done: the attacker's lock (if it
// has one) is let go, the next request is served anew and the sub-task
// stopped.
GAME_LOCAL void EndRequest(Task& task, Attacker* attacker, bool& serveNext);
// The unit's attacker (reported when missing) armed with the target and
// the alignment, and started; nothing without a target.
GAME_LOCAL void ArmAttacker(const xEntity::eEntity* unit, xEntity::eEntity* target, int32_t alignment);
// The attacker of a unit that runs such a task is stopped when active.
GAME_LOCAL void StopAttacker(const xEntity::eEntity* unit);

}  // namespace Game::AI
