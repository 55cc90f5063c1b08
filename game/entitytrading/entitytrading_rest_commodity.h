#pragma once
// A rest at an inn-like building: the payer heals over the healing time
// and rests over the resting time; the order takes the longer of what the
// payer can do. Before the order starts the payer is asked (notification
// 84) whether it can heal and whether it can rest.
//
//     Game::Trading::CommodityRest inn;
//     inn.healingTime.value = 20.0f;
//     inn.restingTime.value = 30.0f;
//     inn.OnOrderQueued(hero, tavern);    // the hero's answers
//     inn.GetProductionTime();            // 30 for both, 20 to heal only
#include "base/debug.h"
#include "game/entitytrading/entitytrading_commodity.h"
#include "game/entitytrading/internal/entitytrading_commodity_pool.h"
#include "game/game_api.h"

namespace Game::Trading {

class GAME_API CommodityRest : public CommodityService {
public:
    static constexpr CommodityKind kKindOf = kRest;
    static constexpr const char* kIncorrectInit = "Incorrect init <CommodityRest>.\n";
    static constexpr xDebug::eWhere kIncorrectInitWhere{"EntityTrading/Commodities/CommodityRest", 137};
    GAME_COMMODITY_POOLED;

    const char* RIX_Name() const override { return "commodity_rest"; }
    CommodityKind GetKind() const override { return kRest; }
    // The base's, "Cost", "Healing time", "Resting time".
    void RIX_Handle() override;
    // TimeFor the last payer's answers.
    float GetProductionTime() const override { return TimeFor(canHeal, canRest); }
    // Both: the longer of the two times; healing only: the healing time;
    // otherwise the resting time.
    float TimeFor(bool heal, bool rest) const;
    // Adds no line.
    void GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                         const xEntity::eEntity* entity) const override;
    // Asks the payer what it can do and keeps the answers; a payer that can
    // do neither is reported.
    void OnOrderQueued(xEntity::eEntity* payer, xEntity::eEntity* seller) override;
    // While the payer can heal and the elapsed time is within the healing
    // time: its maximal health over the healing time, times the quant's
    // step, added to its health within the health's bounds.
    void OnProgress(xEntity::eEntity* payer, float progress) override;
    // "rest_base", "healing_time", "resting_time".
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    CommodityParam<float> healingTime{"Healing time", 0.0f};
    bool canHeal = true;
    CommodityParam<float> restingTime{"Resting time", 0.0f};
    bool canRest = true;
};

}  // namespace Game::Trading
