#pragma once
// Orders a unit is given by others than its player: attack a target (a
// taunt), protect an entity, or let go of such an order. Each switches the
// unit's behaviour to its "golem" strategy for the order, or back to
// "everyday".
//
//     Game::AI::OrderAttack(orc, taunter);   // the orc attacks the taunter
//     Game::AI::ReleaseOrders(orc);          // and goes back to its day
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

// "AttackEntityTask" on the target; false for a unit not alive or without
// behaviour.
GAME_API bool OrderAttack(xEntity::eEntity* unit, xEntity::eEntity* target);
// Back to "everyday"; false without behaviour.
GAME_API bool ReleaseOrders(xEntity::eEntity* unit);
// "ProtectEntityTask" on the target within 12 and 18, or with a sensor its
// view radius and 1.25 times it, for ever; false for a null unit or one
// without behaviour.
GAME_API bool OrderProtect(xEntity::eEntity* unit, xEntity::eEntity* target);

}  // namespace Game::AI
