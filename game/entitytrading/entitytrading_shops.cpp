// The list of shops and what they offer.
#include "game/entitytrading/entitytrading_shops.h"

#include <algorithm>

namespace Game::Trading {
namespace {

std::vector<Shop*>& List()
{
    static std::vector<Shop*> shops;
    return shops;
}

}  // namespace

Commodity::~Commodity() = default;

Shop* ShopOf(const xEntity::eEntity* building)
{
    for (Shop* shop : List())
        if (building && shop->Building() == building)
            return shop;
    return nullptr;
}

Shop::Shop(const xEntity::eEntity* building) : building_(building) { List().push_back(this); }

Shop::~Shop() { std::erase(List(), this); }

const std::vector<Shop*>& Shops() { return List(); }

bool SellsUnit(const xEntity::eEntity* building, const string& rawId, int kind)
{
    const xEntity::xRaw::eId unit(rawId);
    for (const Shop* shop : List()) {
        if (!building || shop->Building() != building)
            continue;
        for (const auto& commodity : shop->commodities) {
            const auto* offer = dynamic_cast<const CommodityUnit*>(commodity.get());
            if (offer && offer->kind == kind && offer->unit == unit)
                return true;
        }
    }
    return false;
}

}  // namespace Game::Trading
