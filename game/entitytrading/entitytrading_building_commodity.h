#pragma once
// A building a shop offers: whether the current player may have it, the
// highest upgrade it may reach, and the prerequisites of each upgrade level.
// It answers the upgrades' questions of its kind: may a level start
// (7000334, refused when unavailable or past the maximum) and what a level
// needs (7000339, copied into the asker's object).
//
//     shop.Add(std::make_unique<Game::Trading::CommodityBuilding>(xEntity::xRaw::eId("mill"), 2));
//     Game::Trading::FoundOffers found;
//     Game::Trading::FindBuildingOffers(xEntity::xRaw::eId("mill"), found);   // true
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/event.h"
#include "game/buildings/buildings_building_prerequisite.h"
#include "game/entitytrading/entitytrading_commodity_entity.h"
#include "game/game_api.h"

namespace Game::Trading {

class GAME_API CommodityBuilding : public CommodityEntity, public eEventable {
public:
    static constexpr CommodityKind kKindOf = kBuildings;
    GAME_COMMODITY_POOLED;

    // Hears 7000334 and 7000339 from here on.
    CommodityBuilding(const xEntity::xRaw::eId& building, int32_t maxUpgrade);
    const char* RIX_Name() const override { return "commodity_building"; }
    CommodityKind GetKind() const override { return kBuildings; }
    void GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                         const xEntity::eEntity* entity) const override;
    void HandleEvent(eEvent& event) override;

    // The base cost grown once for each building of the type that the
    // kingdom has, by itself over costChangeCoefficient, then rounded to
    // multiples of 10.
    TreasureKeeper GetCost(const KingdomDescriptor& kingdom, const xEntity::eEntity* entity) const override;
    bool PricedAlike() const override { return false; }

    // "vhBuildingCostChangeCoefficient": 1 doubles the price with every
    // building standing.
    static float costChangeCoefficient;

    // Whether the current player may have it (the flag asks for him).
    bool IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* entity) const override { return available; }
    int32_t MaxUpgrade() const { return maxUpgrade; }

    bool available = true;
    int32_t maxUpgrade = 0;
    // The prerequisites of each upgrade level, by level index.
    std::vector<UpgradePrerequsities> levels;
};

}  // namespace Game::Trading
