// The seller's side of production requests.
#include <algorithm>

#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/entitytrading/internal/entitytrading_production_orders.h"

namespace Game::ProductionOrders {

// An empty id stands for a request that placed no order, so it matches nothing. The result points
// into the seller's own orders and is meant for use at once, not for keeping.
const Trading::TradeOrder* Find(const Trading::EntitySeller& seller, const string& id, int32_t kind)
{
    if (id.empty())
        return nullptr;
    const Trading::EntitySeller::Queue& orders = seller.Orders(Trading::CommodityKind(kind));
    const auto found =
        std::find_if(orders.begin(), orders.end(), [&](const Trading::TradeOrder& order) { return order.id == id; });
    return found == orders.end() ? nullptr : &*found;
}

float Progress(const Trading::TradeOrder& order)
{
    // Keeps the share within 0 to 1, so the request's percentage stays within 0 to 100: a raw 1.2
    // gives 1.0 and is shown as 100.
    return std::clamp(order.progress, 0.0f, 1.0f);
}

void Cancel(Trading::EntitySeller& seller, const string& id, int32_t kind)
{
    seller.CancelOrder(id, Trading::CommodityKind(kind));
}

const Trading::Commodity* Offered(const Trading::EntitySeller& seller, int32_t kind, const eTag& id)
{
    // A seller extender may have no shop; that gives null, the same answer as a shop without the
    // commodity.
    const Trading::Shop* shop = seller.GetShop();
    return shop ? shop->FindCommodity(kind, id) : nullptr;
}

bool CanBuy(Trading::EntitySeller& seller, const eTag& id, int32_t kind, const TreasureKeeper& payer)
{
    // With the availability test on, an offer the seller lacks answers false.
    return seller.CanBuy(id, Trading::CommodityKind(kind), payer, true);
}

}  // namespace Game::ProductionOrders
