// The world's console values and the health bar's scale.
#include "game/world/world_settings.h"

namespace Game {

// These are constant initialisers, so the values are already in place before any object with a
// run-time constructor is built, whatever source file it is in.
float WorldSettings::upgradeCostCoefficient1 = 0.5f;
float WorldSettings::upgradeCostCoefficient2 = 0.5f;
float WorldSettings::uiControlPauseTime = 0.6f;
float WorldSettings::lordCostCoefficient1 = 0.5f;
float WorldSettings::lordCostCoefficient2 = 0.5f;
float WorldSettings::fearFlagEmissionRadius = 12.0f;
float WorldSettings::hpBarScaleMin = 0.5f;
float WorldSettings::hpBarScaleMax = 4.0f;
float WorldSettings::hpBarBuildScaleStd = 4.0f;
float WorldSettings::hpBarVOffset = 0.0f;
float WorldSettings::manaAndHealthGrowLevelFactor = 1.2f;
float WorldSettings::dpsGrowLevelFactor = 0.07f;
int32_t WorldSettings::fearFlagActivePeriod = 2;
int32_t WorldSettings::protectFlagActivePeriod = 2;

float HealthBarBase(bool building, float radius)
{
    // With the default 4.0 a building of radius 10 gets a base of 2.5; for anything else the
    // radius is ignored.
    return building ? radius / WorldSettings::hpBarBuildScaleStd : 1.0f;
}

float HealthBarScale(float base, bool scaleEnabled, float distance, float distanceMin, float distanceMax)
{
    if (!scaleEnabled)
        return base;
    const float range = distanceMax - distanceMin;
    const float low = WorldSettings::hpBarScaleMin;
    const float high = WorldSettings::hpBarScaleMax;
    // Catches a zero range, which would divide by zero below, and a negative one, which would turn
    // near and far around.
    if (range < 0.00001f)
        return base * high;
    const float t = (distance - distanceMin) / range;
    if (t > 1.0f)
        return base * low;
    if (t < 0.0f)
        return base * high;
    // With the defaults, base 1 and a camera range of 2.5 to 50, a distance of 26.25 gives t = 0.5
    // and a scale of 0.5 + 3.5 * 0.5 = 2.25. The two tests above keep t within 0 to 1 here.
    return base * (low + (high - low) * (1.0f - t));
}

}  // namespace Game
