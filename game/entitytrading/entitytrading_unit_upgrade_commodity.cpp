// The unit-upgrade offer.
#include "game/entitytrading/entitytrading_unit_upgrade_commodity.h"

namespace Game::Trading {

GAME_COMMODITY_POOL(CommodityUnitUpgrade, 6)

CommodityUnitUpgrade::CommodityUnitUpgrade(const xEntity::xRaw::eId& base, const xEntity::xRaw::eId& target,
                                           int kind)
    : base(base), target(target), kind(kind)
{
}

void CommodityUnitUpgrade::GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                                           const xEntity::eEntity*) const
{
    AppendCostRequirement(forCurrentPlayer, list);
}

}  // namespace Game::Trading
