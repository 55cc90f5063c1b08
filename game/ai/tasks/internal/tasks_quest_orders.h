#pragma once
// The flag orders the quests look at: the hero's kingdom (its missing
// nationality or fatherland reported, never fatal) and the first order of
// that kingdom in a list of an entity's order flag.
//
//     const Game::KingdomDescriptor* kingdom = QuestKingdom(hero);   // null when reported
//     Game::Flags::Order* order = KingdomOrder(holder->flag.protectOrders, *kingdom);
#include <vector>

#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game {
struct KingdomDescriptor;
namespace Flags {
class Order;
}
}  // namespace Game

namespace Game::AI {

GAME_LOCAL const KingdomDescriptor* QuestKingdom(const xEntity::eEntity* hero);
GAME_LOCAL Flags::Order* KingdomOrder(const std::vector<Flags::Order*>& orders, const KingdomDescriptor& kingdom);

}  // namespace Game::AI
