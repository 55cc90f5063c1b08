#pragma once
// What the concrete behaviours share: the tasks of every order in "golem",
// trying a task of "everyday" and answering an attacker with a fight.
#include "game/game_api.h"
#include "scene/entity/entity.h"

namespace Game::AI {

class Behaviour;
class StaticParams;
class Task;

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
// When a path leads to the attacker: the current task is stopped and
// "AttackEntityTask" of "everyday" starts against it with the parameters
// (none when null) and a record scored above every chosen target. False,
// and nothing changed, without a path.
GAME_API bool AnswerAttacker(Behaviour& behaviour, xEntity::eEntity* attacker, StaticParams* params);

}  // namespace Game::AI
