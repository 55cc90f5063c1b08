// The list of shops and what they offer.
#include "game/entitytrading/entitytrading_shops.h"

#include <algorithm>

#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/extenders/extenders_extender.h"

namespace Game::Trading {
namespace {

std::vector<Shop*>& List()
{
    static std::vector<Shop*> shops;
    return shops;
}

}  // namespace

Shop* ShopOf(const xEntity::eEntity* building)
{
    for (Shop* shop : List())
        if (building && shop->Building() == building)
            return shop;
    return nullptr;
}

Shop::Shop(const xEntity::eEntity* building) : building_(building) { List().push_back(this); }

Shop::~Shop() { std::erase(List(), this); }

Commodity& Shop::Add(std::unique_ptr<Commodity> commodity)
{
    Commodity& added = *commodities.emplace_back(std::move(commodity));
    Changed();
    return added;
}

void Shop::Clear()
{
    commodities.clear();
    Changed();
}

void Shop::SetPrice(Commodity& commodity, const TreasureKeeper& price)
{
    commodity.cost.value = price;
    Changed();
}

void Shop::Changed() const
{
    if (EntitySeller* seller = Extender<EntitySeller>(building_))
        seller->MarkDirty();
}

const std::vector<Shop*>& Shops() { return List(); }

bool SellsUnit(const xEntity::eEntity* building, const string& rawId, int kind)
{
    const xEntity::xRaw::eId unit(rawId);
    for (const Shop* shop : List()) {
        if (!building || shop->Building() != building)
            continue;
        for (const auto& commodity : shop->commodities) {
            const auto* offer = dynamic_cast<const CommodityUnit*>(commodity.get());
            if (offer && offer->kind == kind && offer->rawId == unit)
                return true;
        }
    }
    return false;
}

}  // namespace Game::Trading
