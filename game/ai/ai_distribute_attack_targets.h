#pragma once
// Shares out targets among a group of attackers: the targets that qualify
// are shuffled by the game's generator and handed out in turn, starting
// again at the first when the group is larger.
//
//     Game::AI::DistributeAttackTargets(towers, raiders, "north", Game::KingdomDescriptor(), {});
//     // raider 1 -> tower b, raider 2 -> tower a, raider 3 -> tower b ...
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace xEntity {
class eEntity;
namespace xRaw {
class eId;
}
}  // namespace xEntity

namespace Game {
struct KingdomDescriptor;
}

namespace Game::AI {

// Keeps the targets inside the mission zone of the name (all of them when
// there is no such zone), of the kingdom (any when it is empty), that are
// not units locked against interaction, that are alive or cannot die, and
// whose raw id is the one given (any when it is empty). Then each member
// of the group in order is ordered "AttackEntityTask" against the next of
// the shuffled targets; a pair with a null member or target gives no order
// but uses up its place. Nothing at all happens, not even a draw, when no
// target is given.
GAME_API void DistributeAttackTargets(const std::vector<xEntity::eEntity*>& targets,
                                      const std::vector<xEntity::eEntity*>& group, const string& zoneName,
                                      const KingdomDescriptor& kingdom, const xEntity::xRaw::eId& rawId);

}  // namespace Game::AI
