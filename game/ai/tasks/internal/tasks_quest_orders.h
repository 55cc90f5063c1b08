#pragma once
// What the flag quests share: the hero's kingdom (its missing nationality or
// fatherland reported, never fatal), the first order of that kingdom in a
// list of an entity's order flag, the candidates carrying such an order, and
// the hero joining and leaving the order's performers around the quest's
// main sub-task.
//
//     const Game::KingdomDescriptor* kingdom = QuestKingdom(hero);   // null when reported
//     Game::Flags::Order* order = KingdomOrder(holder->flag.protectOrders, *kingdom);
//     CollectOrderFlagged(*this, candidates, &Game::Flags::OrderFlag::attackOrders, kCheckWhere);
//     BeginQuest(*this, OwnOrder(), attackTask_, "attack_quest");   // performer, sub-task, ask, emotion
#include <vector>

#include "base/debug.h"
#include "game/ai/ai_task.h"
#include "game/game_api.h"

namespace Game {
struct KingdomDescriptor;
namespace Flags {
class Order;
class OrderFlag;
}  // namespace Flags
}  // namespace Game

namespace Game::AI {

// One of the order flag's order lists: its attack or its protect orders.
using OrderList = std::vector<Flags::Order*> Flags::OrderFlag::*;

GAME_LOCAL const KingdomDescriptor* QuestKingdom(const xEntity::eEntity* hero);
GAME_LOCAL Flags::Order* KingdomOrder(const std::vector<Flags::Order*>& orders, const KingdomDescriptor& kingdom);
// The first order of the hero's kingdom in the list of the target's order
// flag; null without one, without a target or its flag (quietly), or
// without the hero's kingdom (reported).
GAME_LOCAL Flags::Order* OwnOrder(const xEntity::eEntity* hero, const xEntity::eEntity* target, OrderList list);
// Appends the entities of the flags observer's order-flag list that are
// neither the quest's hero nor units whose interaction is locked, and
// whose order flag holds an order of the hero's kingdom in the list. A
// flagged entity without its order flag is reported at where and skipped;
// a hero without a kingdom finds none.
GAME_LOCAL void CollectOrderFlagged(Task& quest, CandidateList& candidates, OrderList list,
                                    const xDebug::eWhere& where);
// The start every quest shares: the hero among the order's performers
// (when there is an order), the sub-task current, the ask played and the
// emotion "quest".
GAME_LOCAL void BeginQuest(Task& quest, Flags::Order* order, Task& subTask, const char* ask);
// The stop every quest shares: the hero off the order's performers, the
// current sub-task stopped, no emotion.
GAME_LOCAL void EndQuest(Task& quest, Flags::Order* order);

}  // namespace Game::AI
