#pragma once
// An invention a building researches, named by its invention id: priced
// and timed by the inventions base, available where the kingdom's rule lets
// the building research it, and researched (unpaid: the order was paid)
// from the moment its order starts.
//
//     Game::Trading::CommodityInvention steel;
//     steel.inventionId.value = eTag("steel");
//     steel.GetProductionTime();   // the base's research time of "steel"
#include "game/entitytrading/entitytrading_commodity.h"
#include "game/entitytrading/internal/entitytrading_commodity_pool.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"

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

    // The base's, then the invention id ("invention").
    void RIX_Handle() override;
    // The base's research time, 0 for an invention it lacks.
    float GetProductionTime() const override;
    // The base's cost of the invention; nothing for one it lacks.
    TreasureKeeper GetCost(const KingdomDescriptor& kingdom, const xEntity::eEntity* entity) const override;
    // Whether the entity's building may research it now, money aside.
    bool IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* entity) const override;
    // The seller, when it is a building, becomes the researching one.
    void OnOrderQueued(xEntity::eEntity* payer, xEntity::eEntity* seller) override;
    // The same, and the research starts there, charging nothing; a failure
    // is a console line, the link stays.
    void OnOrderStarted(xEntity::eEntity* payer, xEntity::eEntity* seller) override;
    // The research of the linked building goes (refunds are the seller's).
    void OnOrderCancelled() override;

    static constexpr const char* kStartFailed =
        "EntityTrading/Commodities/CommodityInvention109 handled exception. Message: ";

    CommodityParam<eTag> inventionId{"invention"};
    // The building researching it: set by the order being queued or
    // started (each order tells it its own seller before it is cancelled).
    eSoftLink<xEntity::eEntity> ownerBuilding;
};

}  // namespace Game::Trading
