#pragma once
// An invention a building researches, named by its invention id.
//
//     Game::Trading::CommodityInvention steel;
//     steel.inventionId.value = eTag("steel");
#include "game/entitytrading/entitytrading_commodity.h"
#include "game/entitytrading/internal/entitytrading_commodity_pool.h"
#include "game/game_api.h"

namespace Game::Trading {

class GAME_API CommodityInvention : public Commodity {
public:
    static constexpr CommodityKind kKindOf = kInventions;
    GAME_COMMODITY_POOLED;

    const char* RIX_Name() const override { return "commodity_invention"; }
    CommodityKind GetKind() const override { return kInventions; }
    // One line: the cost.
    void GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                         const xEntity::eEntity* entity) const override;

    CommodityParam<eTag> inventionId{"invention"};
};

}  // namespace Game::Trading
