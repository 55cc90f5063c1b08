#pragma once
// What production requests ask of a building's seller: the order they
// placed, found again by its id, its progress, its cancelling, the offers
// of the seller's shop and whether a payer may buy one.
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game {
class TreasureKeeper;
}

namespace Game::Trading {
class Commodity;
class EntitySeller;
struct TradeOrder;
}  // namespace Game::Trading

namespace Game::ProductionOrders {

// The seller's order of the kind with that id, or null (also for an empty id).
GAME_LOCAL const Trading::TradeOrder* Find(const Trading::EntitySeller& seller, const string& id, int32_t kind);
// The order's share done, 0 to 1.
GAME_LOCAL float Progress(const Trading::TradeOrder& order);
// The order goes from the seller, its payer refunded.
GAME_LOCAL void Cancel(Trading::EntitySeller& seller, const string& id, int32_t kind);
// The first offer of the kind with that id in the seller's shop, or null.
GAME_LOCAL const Trading::Commodity* Offered(const Trading::EntitySeller& seller, int32_t kind, const eTag& id);
// Whether the payer may buy the offer now, its availability tested.
GAME_LOCAL bool CanBuy(Trading::EntitySeller& seller, const eTag& id, int32_t kind, const TreasureKeeper& payer);

}  // namespace Game::ProductionOrders
