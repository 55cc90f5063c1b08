// The invention offer.
#include "game/entitytrading/entitytrading_invention_commodity.h"

namespace Game::Trading {

GAME_COMMODITY_POOL(CommodityInvention, 32)

void CommodityInvention::GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                                         const xEntity::eEntity*) const
{
    AppendCostRequirement(forCurrentPlayer, list);
}

}  // namespace Game::Trading
