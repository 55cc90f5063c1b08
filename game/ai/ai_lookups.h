#pragma once
// Small look-ups that the behaviours, target managers and building visits
// share: the raw-id name of an effect text, an animator's value, the
// console settings of prizes, explore flags and the treasure given up on
// death, and the name of the water-splash effect.
//
//     xEntity::xRaw::eId id(Game::AI::RawIdName("FX\\Loot_Coin"));    // "fx/loot_coin"
//     const float share = Game::AI::PercentTreasuresForDie(unit);      // 20 for a unit with a grave
//     const float frame = Game::AI::AnimationValue(unit, {eTag("walk"), Game::AI::AnimationParameter::kPosition});
#include <utility>

#include "base/string.h"
#include "game/game_api.h"
#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

// The text lower-cased, every backslash turned into a forward slash.
GAME_API string RawIdName(const string& text);

// What an animation reference asks of the animator of its animation.
enum class AnimationParameter : int32_t { kPosition = 0, kSpeed = 1 };
struct AnimationRef {
    // The empty tag for none.
    eTag animation;
    AnimationParameter parameter = AnimationParameter::kPosition;
};
// The value that the animator of the reference's animation in the entity's
// animation system reports for the parameter; 0 for an empty reference, an
// entity without animations, or no animator of that animation.
GAME_API float AnimationValue(const xEntity::eEntity* entity, const AnimationRef& reference);

// The console settings, registered by the AI's table.
struct GAME_API Lookups {
    static float radiusPresentPrize;           // "vhRadius_PresentPrize", 10.0
    static float exploreFlagFogRadius;         // "vhExploreFlag_FogRadius", 10.0
    static float exploreFlagActivationRadius;  // "vhExploreFlag_ActivationRadius", 10.0
    static float percentTreasuresForDie;       // "vhEconomics_PercentTreasuresForDie", 20.0
};
GAME_API float RadiusPresentPrize();
GAME_API float ExploreFlagFogRadius();
GAME_API float ExploreFlagActivationRadius();
// The percentage of its treasure that an entity gives up when it dies: 0 for
// a building, the console's share for a unit whose death names a grave, 0
// for anything else.
GAME_API float PercentTreasuresForDie(const xEntity::eEntity* entity);

// The name of the effect entity spawned where a unit or building meets
// water; "unit_water_splash" until set.
GAME_API const string& WaterSplashName();
GAME_API void SetWaterSplashName(const string& name);

// A pair of floats: both set to 0; the first one copied out.
GAME_API void ClearPair(std::pair<float, float>& pair);
GAME_API float PairFirst(const std::pair<float, float>& pair);

}  // namespace Game::AI
