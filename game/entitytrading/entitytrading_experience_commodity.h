#pragma once
// Experience a hero buys: a service with the base's parameters only, stored
// as the base's blocks without a block of its own.
//
//     Game::Trading::CommodityExperience lesson;
//     lesson.Store(writer);   // "cost", "production_time", "max_count", "is_enabled", "id"
#include "game/entitytrading/entitytrading_commodity.h"
#include "game/entitytrading/internal/entitytrading_commodity_pool.h"
#include "game/game_api.h"

namespace Game::Trading {

class GAME_API CommodityExperience : public CommodityService {
public:
    static constexpr CommodityKind kKindOf = kExperience;
    GAME_COMMODITY_POOLED;

    const char* RIX_Name() const override { return "commodity_experience"; }
    CommodityKind GetKind() const override { return kExperience; }
    // Adds no line.
    void GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                         const xEntity::eEntity* entity) const override;
};

}  // namespace Game::Trading
