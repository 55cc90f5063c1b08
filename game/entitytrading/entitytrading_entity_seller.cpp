// The seller's lists and orders.
#include "game/entitytrading/entitytrading_entity_seller.h"

#include "game/buildings/buildings_building.h"
#include "scene/entity/entity.h"

namespace Game::Trading {

int EntitySeller::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void EntitySeller::MarkDirty()
{
    dirty_ = true;
    ++changes_;
    Building::PartChanged(Owner());
}

const std::vector<Commodity*>& EntitySeller::FindOrders(CommodityKind type, bool cached)
{
    if (dirty_ || !cached || generation_ != CatalogueGeneration()) {
        // The lists stay where they are: a list handed out before follows.
        for (auto& list : placed_)
            list.clear();
        for (auto& entry : listed_)
            entry.second.clear();
        if (const Shop* shop = ShopOf(Owner()))
            for (int32_t kind = 0; kind < kPlacedTypes; ++kind)
                for (const auto& commodity : shop->GetPriceList(kind).Items())
                    ListOf(kind).push_back(commodity.get());
        dirty_ = false;
        generation_ = CatalogueGeneration();
    }
    return ListOf(type);
}

std::vector<Commodity*>& EntitySeller::ListOf(int32_t type)
{
    return type >= 0 && type < kPlacedTypes ? placed_[size_t(type)] : listed_[type];
}

Commodity* EntitySeller::GetOrder(const eTag& name, CommodityKind type, bool cached)
{
    for (Commodity* commodity : GetOrders(type, cached))
        if (commodity->id.value == name)
            return commodity;
    return nullptr;
}

string EntitySeller::MakeOrderId()
{
    static uint32_t next = 0;
    return "order_" + std::to_string(++next);
}

TradeOrder& EntitySeller::AddOrder(CommodityKind type, TradeOrder order)
{
    if (order.commodity)
        ++counts_[order.commodity->id.value];
    std::vector<TradeOrder>& list = orders_[type];
    list.push_back(std::move(order));
    return list.back();
}

const std::vector<TradeOrder>& EntitySeller::Orders(CommodityKind type) const
{
    static const std::vector<TradeOrder> none;
    const auto found = orders_.find(type);
    return found == orders_.end() ? none : found->second;
}

int EntitySeller::OrdersMade(const eTag& name) const
{
    const auto found = counts_.find(name);
    return found == counts_.end() ? 0 : found->second;
}

}  // namespace Game::Trading
