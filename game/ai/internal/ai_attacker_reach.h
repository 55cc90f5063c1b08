#pragma once
// What the attacker reads of a unit's RPG parameters by the kind of an
// action (ranged or melee), in one place for when the parameters move.
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

// The distance from the target at which a pursuit may end: both sizes
// and the reach.
GAME_LOCAL float ApproachDistance(const xEntity::eEntity* unit, const xEntity::eEntity* target, bool ranged);
// The gap beyond the sizes within which the unit acts: its limit, or its
// reach where it gives no limit.
GAME_LOCAL float AttackDistance(const xEntity::eEntity* unit, bool ranged);
// The angle off the facing within which it acts; 0 without parameters.
GAME_LOCAL float TurnTolerance(const xEntity::eEntity* unit, bool ranged);

}  // namespace Game::AI
