#pragma once
// Deals a mission's targets out to its attackers: the targets that qualify
// are shuffled by the game's generator and attacker k is ordered against
// target k modulo their count.
//
//     std::vector<xEntity::eEntity*> raiders = ..., towers = ...;
//     Game::AI::AssignAttackTargets(raiders, towers, "ford", "south", xEntity::xRaw::eId("knight"),
//                                   Game::AI::Functional::SetAttackEntity());
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace xEntity {
class eEntity;
namespace xRaw {
class eId;
}
}  // namespace xEntity

namespace Game::AI {

namespace Functional {
class SetAttackEntity;
}

// Nothing at all, not even a draw, without targets. Otherwise keeps, in
// order, the targets inside the mission zone of the name (all when it names
// none), of the kingdom whose tag the lower-cased text is (any for the
// empty text), not inside a building and alive or deathless; and the
// attackers of the raw id (all for an id that is not valid). Nothing is
// ordered when no target is kept. Both lists are changed in place; a null
// target is dropped, a null attacker uses up its place without an order.
GAME_API void AssignAttackTargets(std::vector<xEntity::eEntity*>& attackers, std::vector<xEntity::eEntity*>& targets,
                                  const string& zone, const string& kingdom, const xEntity::xRaw::eId& attackerRaw,
                                  const Functional::SetAttackEntity& attack);

}  // namespace Game::AI
