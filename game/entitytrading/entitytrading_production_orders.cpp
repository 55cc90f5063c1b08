// The seller's side of production requests.
#include <algorithm>

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/entitytrading/internal/entitytrading_production_orders.h"

namespace Game::ProductionOrders {

const Trading::TradeOrder* Find(const Trading::EntitySeller& seller, const string& id, int32_t kind)
{
    if (id.empty())
        return nullptr;
    const std::vector<Trading::TradeOrder>& orders = seller.Orders(Trading::CommodityKind(kind));
    const auto found =
        std::find_if(orders.begin(), orders.end(), [&](const Trading::TradeOrder& order) { return order.id == id; });
    return found == orders.end() ? nullptr : &*found;
}

float Progress(const Trading::TradeOrder&)
{
    return 0.0f;
}

void Cancel(Trading::EntitySeller&, const string&, int32_t)
{
}

const Trading::Commodity* Offered(const Trading::EntitySeller& seller, int32_t kind, const eTag& id)
{
    const Trading::Shop* shop = Trading::ShopOf(seller.Owner());
    return shop ? shop->FindCommodity(kind, id) : nullptr;
}

bool CanBuy(Trading::EntitySeller& seller, const eTag& id, int32_t kind, const TreasureKeeper& payer)
{
    const Trading::Commodity* commodity = seller.GetOrder(id, Trading::CommodityKind(kind), true);
    return commodity && commodity->IsAvailable(false, nullptr) &&
           payer.CanPay(commodity->GetCost(EntityKingdomDescriptor(seller.Owner()), nullptr));
}

}  // namespace Game::ProductionOrders
