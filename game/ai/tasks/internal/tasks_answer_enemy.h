#pragma once
// How a task turns to a fight: with its attack sub-task, when the unit can
// reach the entity to harm it (a guard answering an enemy, a quest taking
// up its target again).
//
//     if (!IgnoresIt(enemy)) AttackIfReachable(*this, attack_, enemy);
//     AttackEntityStaticParams params(true, false, 1);
//     if (AttackIfReachable(*this, attackTask_, target, &params)) ...   // fighting again
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class Task;
class AttackEntityTask;
class StaticParams;

// The holder's sub-task stopped and the attack set on the entity (score
// 100, as "AttackEntityTask", along the path found, with `params` when
// given) and made current; false, with nothing changed, when the paths
// finder finds no path to harm it.
GAME_LOCAL bool AttackIfReachable(Task& holder, AttackEntityTask& attack, xEntity::eEntity* entity,
                                  StaticParams* params = nullptr);

// How a task that fights whoever attacks it answers an attacker: nothing
// for none or one its current sub-task ignores, else the attack on it
// when reachable (AttackIfReachable).
GAME_LOCAL void FightUnlessIgnored(Task& holder, AttackEntityTask& attack, xEntity::eEntity* enemy);

}  // namespace Game::AI
