#pragma once
// How a guarding task answers an enemy that attacks its unit: with its
// attack sub-task, when the unit can reach the enemy to harm it.
//
//     if (!IgnoresIt(enemy)) AttackIfReachable(*this, attack_, enemy);
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class Task;
class AttackEntityTask;

// The holder's sub-task stopped and the attack set on the enemy (score
// 100, along the path found) and made current; false, with nothing
// changed, when the paths finder finds no path to harm the enemy.
GAME_LOCAL bool AttackIfReachable(Task& holder, AttackEntityTask& attack, xEntity::eEntity* enemy);

}  // namespace Game::AI
