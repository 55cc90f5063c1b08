#pragma once
// What the concrete behaviours share in their decisions: the tasks of every
// order in "golem", trying an "everyday" task on the target it finds, going
// to shelter, strolling, dying, and answering an attacker that a path leads
// to with a fight. Each attempt that starts a task answers true.
//
//     if (TryEveryday(*this, PayDutyTask::kId, &payDuty) || TryShelter(*this, false, false))
//         return;
//     Walk(*this, 20.0f, 25.0f);
#include "game/game_api.h"
#include "scene/entity/entity.h"

namespace Game::AI {

class Behaviour;
class StaticParams;
class Task;

// An attacker's answer outranks every chosen target.
inline constexpr float kAttackedScore = 100.0f;

// The seven tasks that orders name, into "golem": the waypoints, attack,
// zone attack, going home, protection and shelter.
GAME_API void AddOrderTasks(Behaviour& behaviour);
// Finds the task of the id in "everyday" and asks its TryApply with the
// parameters; on success the task is started. False when there is no such
// task or it does not apply.
GAME_API bool TryEveryday(Behaviour& behaviour, const char* id, StaticParams* params);
// Set up with the parameters (none when null) and started; nothing for a
// null task.
GAME_API void SetupAndStart(Behaviour& behaviour, Task* task, StaticParams* params);
// "GoSafetyBuildingTask" with the two flags of its static parameters.
GAME_API bool TryShelter(Behaviour& behaviour, bool first, bool second);
// "RandomWalkTask" between the two distances; it always starts.
GAME_API void Walk(Behaviour& behaviour, float minDistance, float maxDistance);
// The unit's own kill request (78).
GAME_API void Kill(Behaviour& behaviour);
// When a path leads to the attacker: the current task is stopped and
// "AttackEntityTask" of "everyday" starts against it with the parameters
// (none when null) and a record scored above every chosen target. False,
// and nothing changed, without an attacker or a path.
GAME_API bool AnswerAttacker(Behaviour& behaviour, xEntity::eEntity* attacker, StaticParams* params);
// AnswerAttacker with the attack's parameters naming the reason as its mode.
GAME_API bool FightBack(Behaviour& behaviour, int reason, xEntity::eEntity* attacker);

}  // namespace Game::AI
