#pragma once
// A lord a building raises from one of its units. Each lord costs more than
// the one before: ((count - 1) * c2 + 1) * c1 times the money price of the
// unit type, and a building keeps at most "Max count" lords.
//
//     Game::Trading::CommodityLord lord;            // c1 0.5, c2 0.5, 10 s, at most 3
//     lord.unitType = xEntity::xRaw::eId("knight");
//     lord.GetCost(north, castle);                  // 0.25 of the knight's money price
#include <cstdint>

#include "game/entitytrading/entitytrading_commodity.h"
#include "game/entitytrading/internal/entitytrading_commodity_pool.h"
#include "game/game_api.h"
#include "scene/entity/entity_raw_id.h"

namespace Game::Trading {

class GAME_API CommodityLord : public Commodity {
public:
    static constexpr CommodityKind kKindOf = kLord;
    GAME_COMMODITY_POOLED;

    // 10 s and at most 3; while the shops edit the mission, both are changes.
    CommodityLord();

    const char* RIX_Name() const override { return "commodity_lord"; }
    CommodityKind GetKind() const override { return kLord; }
    // The base's, "Production time", "Max count", "Coefficient 1", "Coefficient 2".
    void RIX_Handle() override;
    // Money only: the price rule over the unit type's price for the kingdom.
    TreasureKeeper GetCost(const KingdomDescriptor& kingdom, const xEntity::eEntity* entity) const override;
    // Exactly one line: the cost.
    void GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                         const xEntity::eEntity* entity) const override;
    // A building whose units hold "Max count" lords refuses; then the base's.
    bool IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* entity) const override;
    // The price follows the kingdom.
    bool PricedAlike() const override { return false; }
    // "lord_base", "c1", "c2".
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    CommodityParam<float> c1{"Coefficient 1", 0.5f};
    CommodityParam<float> c2{"Coefficient 2", 0.5f};
    // Neither stored nor served.
    xEntity::xRaw::eId unitType;
    int32_t count = 0;
};

}  // namespace Game::Trading
