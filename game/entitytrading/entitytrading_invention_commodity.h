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
#include "game/entitytrading/entitytrading_commodity_helpers.h"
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
    // Exactly two lines: the cost, then the building that researches it (the
    // base's prototype and level; met where the entity's building may
    // research it now, money aside).
    void GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                         const xEntity::eEntity* entity) const override;

    // The base's, then the invention id ("invention"); the building
    // prerequisite follows the base's record of the invention.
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
    // The base's, and every building the prerequisite asks for can still
    // be reached in this mission.
    bool IsEnabled(bool forCurrentPlayer) const override;
    // "invention_base", "invention_id", and "owner_building" (its id in
    // hexadecimal) while a building is linked.
    void Store(xIo::xSdl::eWriter& writer) const override;
    // A stored building that no longer exists is reported and dropped.
    void Load(xIo::xSdl::eReader& reader) override;

    static constexpr const char* kStartFailed =
        "EntityTrading/Commodities/CommodityInvention109 handled exception. Message: ";
    static constexpr const char* kOwnerNotFound = "Owner building not found!";

    CommodityParam<eTag> inventionId{"invention"};
    // The building researching it: set by the order being queued or
    // started (each order tells it its own seller before it is cancelled).
    eSoftLink<xEntity::eEntity> ownerBuilding;
    // The building the invention's laboratory stands in, at its level
    // ("<prototype>_<level>"), as the base gives it.
    CommodityBuildingHelper building;

private:
    void FollowBase();
};

}  // namespace Game::Trading
