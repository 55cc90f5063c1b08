#pragma once
// The shops' invention offers of one invention, walked in shop order.
#include "game/entitytrading/entitytrading_invention_commodity.h"
#include "game/entitytrading/entitytrading_shops.h"

namespace Game::Trading::Internal {

// Calls visit(offer) for each invention offer of the shops whose invention
// id is the tag, shops and lists in order, while visit answers true.
template <class Visit>
void ForEachInventionOffer(const eTag& invention, Visit visit)
{
    for (const Shop* shop : AllShops())
        for (const auto& commodity : shop->GetPriceList(kInventions).Items())
            if (auto* offer = CommodityCast<CommodityInvention>(commodity.get());
                offer && offer->inventionId.value == invention && !visit(*offer))
                return;
}

}  // namespace Game::Trading::Internal
