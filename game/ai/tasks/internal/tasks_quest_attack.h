#pragma once
// How the explore and attack quests turn to a fight: when a harmful action
// can reach the entity, the quest's running sub-task is stopped and its
// attack sub-task is set on the entity (rating 100, as "AttackEntityTask",
// with the route) and made current.
//
//     AttackEntityStaticParams params(true, false, 1);
//     if (AttackOnRoute(*this, attackTask_, target, &params)) ...   // fighting again
//     AttackOnRoute(*this, attackTask_, enemy, nullptr);           // an enemy seen
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class AttackEntityTask;
class StaticParams;
class Task;

// False, and nothing changed, without a route for a harmful action.
GAME_LOCAL bool AttackOnRoute(Task& quest, AttackEntityTask& attack, xEntity::eEntity* entity, StaticParams* params);

}  // namespace Game::AI
