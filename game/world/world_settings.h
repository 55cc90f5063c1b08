#pragma once
// The world's console values whose readers lie elsewhere (the economy, the
// lords, the controls, the flags, the health bars, the RPG module), read at
// each use, never cached; and the health bar's scale.
//
//     const float price = base * Game::WorldSettings::upgradeCostCoefficient1 * ...;
//     const float scale = Game::HealthBarScale(1.0f, true, distance, 2.5f, 50.0f);
#include <cstdint>

#include "game/game_api.h"

namespace Game {

struct GAME_API WorldSettings {
    static float upgradeCostCoefficient1;       // "vhUpgradeCostCoefficient_1", 0.5
    static float upgradeCostCoefficient2;       // "vhUpgradeCostCoefficient_2", 0.5
    static float uiControlPauseTime;            // "vh_uiControlPauseTime", 0.6
    static float lordCostCoefficient1;          // "vhLordCostCoefficient_1", 0.5
    static float lordCostCoefficient2;          // "vhLordCostCoefficient_2", 0.5
    static float fearFlagEmissionRadius;        // "vhFearFlag_EmissionRadius", 12.0
    static float hpBarScaleMin;                 // "vhHpBarScaleMin", 0.5
    static float hpBarScaleMax;                 // "vhHpBarScaleMax", 4.0
    static float hpBarBuildScaleStd;            // "vhHpBarBuildScaleStd", 4.0
    static float hpBarVOffset;                  // "vhHpBarVOffset", 0.0
    static float manaAndHealthGrowLevelFactor;  // "vhManaAndHealthGrowLevelFactor", 1.2
    static float dpsGrowLevelFactor;            // "vhDPSGrowLevelFactor", 0.07
    static int32_t fearFlagActivePeriod;        // "vhFearFlag_ActivePeriod", 2 (days)
    static int32_t protectFlagActivePeriod;     // "vhProtectFlag_ActivePeriod", 2 (days)
};

// The base of a bar's scale: 1, or a building's radius over
// "vhHpBarBuildScaleStd".
GAME_API float HealthBarBase(bool building, float radius);
// The bar's scale at the camera distance: the base itself while scaling is
// off; else the base times "vhHpBarScaleMax" near (and for an empty or
// reversed camera range), "vhHpBarScaleMin" far, in between linearly.
GAME_API float HealthBarScale(float base, bool scaleEnabled, float distance, float distanceMin, float distanceMax);

}  // namespace Game
