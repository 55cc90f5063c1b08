// The unit-upgrade offer.
#include "game/entitytrading/entitytrading_unit_upgrade_commodity.h"

#include "game/entitytrading/entitytrading_offers.h"
#include "game/extenders/extenders_level.h"

namespace Game::Trading {

// Prices the upgrade from the target's own price, scaled by the level of the entity asked about,
// and lists that cost as its requirement.
GAME_COMMODITY_POOL(CommodityUnitUpgrade, 6)

CommodityUnitUpgrade::CommodityUnitUpgrade(const xEntity::xRaw::eId& base, const xEntity::xRaw::eId& target,
                                           int kind)
    : base(base), target(target), kind(kind)
{
}

float CommodityUnitUpgrade::costCoefficient1 = 0.5f;
float CommodityUnitUpgrade::costCoefficient2 = 0.5f;

TreasureKeeper CommodityUnitUpgrade::GetCost(const KingdomDescriptor& kingdom, const xEntity::eEntity* entity) const
{
    // This local hides the member of the same name; the raw id priced is the target.
    const TreasureKeeper base = GetPriceByRaw(target, kingdom);
    const int level = Level::LevelOf(entity);
    if (level < 0)
        return base;
    // With both coefficients at 0.5, a price of 200 becomes 100 at level 1 and 200 at level 3 (100
    // * 2).
    return base * costCoefficient1 * (float(level - 1) * costCoefficient2 + 1.0f);
}

void CommodityUnitUpgrade::GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                                           const xEntity::eEntity*) const
{
    AppendCostRequirement(forCurrentPlayer, list);
}

}  // namespace Game::Trading
