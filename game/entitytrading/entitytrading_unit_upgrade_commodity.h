#pragma once
// An offer that turns a unit of the base raw id into one of the target raw
// id; an offer made for one unit links it.
//
//     Game::Trading::CommodityUnitUpgrade scout(xEntity::xRaw::eId("hero_ranger"), xEntity::xRaw::eId("hero_scout"));
//     scout.target;   // hero_scout
#include "game/entitytrading/entitytrading_commodity.h"
#include "game/entitytrading/internal/entitytrading_commodity_pool.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity_raw_id.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

class GAME_API CommodityUnitUpgrade : public Commodity {
public:
    static constexpr CommodityKind kKindOf = kUnitUpgrade;
    GAME_COMMODITY_POOLED;

    // Offered for the kind of order.
    CommodityUnitUpgrade(const xEntity::xRaw::eId& base, const xEntity::xRaw::eId& target, int kind = 0);
    const char* RIX_Name() const override { return "commodity_unit_upgrade"; }
    CommodityKind GetKind() const override { return kUnitUpgrade; }
    // The price of the target's unit offer for the kingdom; for an entity
    // with a level L scaled by costCoefficient1 and then by
    // (L - 1) * costCoefficient2 + 1. The entity asked for is the one priced.
    TreasureKeeper GetCost(const KingdomDescriptor& kingdom, const xEntity::eEntity* entity) const override;
    bool PricedAlike() const override { return false; }
    // One line: the cost.
    void GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                         const xEntity::eEntity* entity) const override;

    xEntity::xRaw::eId base;
    xEntity::xRaw::eId target;
    // The kind of order it is offered for.
    int kind;
    eSoftLink<xEntity::eEntity> unit;

    // "vhUpgradeCostCoefficient_1" and "vhUpgradeCostCoefficient_2", 0.5 each.
    static float costCoefficient1;
    static float costCoefficient2;
};

}  // namespace Game::Trading
