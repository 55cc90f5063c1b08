#pragma once
// Every trade-order callback class, and their registration with the
// callbacks' factory; the rest purchase of a wounded unit.
//
//     Game::Trading::RegisterCallbacks();    // the factory knows the thirteen
//     Game::Trading::BuyRest(hero, temple);  // true when an order was placed
#include "game/entitytrading/entitytrading_item_callbacks.h"
#include "game/entitytrading/entitytrading_service_callbacks.h"
#include "game/entitytrading/entitytrading_spawn_callbacks.h"

namespace Game::Trading {

// Registers the thirteen classes with the callbacks' factory in their
// order, the console variables of the unit upgrade and the trading
// editors; once.
GAME_API void RegisterCallbacks();

// Buys rest for a unit below 95 % of its health in the building: the first
// rest offer whose money price its personal purse holds, paid from that
// purse. False for a healthy unit, a building without seller (a console
// line), no offer it can pay, and a payment the seller refuses.
GAME_API bool BuyRest(xEntity::eEntity* unit, xEntity::eEntity* building);

}  // namespace Game::Trading
