#pragma once
// The twenty purchase types of a hero's shopping (0 "money" ... 19
// "elixir_regeneration"; 20 is none) and the five necessity levels with
// their weights.
//
//     Game::AI::PurchaseTypeOf(eTag("weapon"));     // 2
//     Game::AI::NecessityWeight(Game::AI::kNecessityHigh);   // 0.75
#include <cstdint>

#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game::AI {

using PurchaseType = int32_t;
constexpr PurchaseType kPurchaseTypes = 20;
constexpr PurchaseType kPurchaseNone = 20;
enum : PurchaseType {
    kPurchaseMoney = 0,
    kPurchaseArmour = 1,
    kPurchaseWeapon = 2,
    kPurchaseAction = 3,
    kPurchaseArtefact = 4,
    kPurchaseEnchantHelp = 5,
    kPurchaseEnchantBuff = 6,
    kPurchaseEnchantAttack = 7,
    kPurchaseEnchantStatic = 8,
    kPurchasePotionMana = 9,
    kPurchasePotionHealth = 10,
    kPurchaseElixirFirst = 11,
};

using Necessity = int32_t;
constexpr Necessity kNecessities = 5;
enum : Necessity { kNecessityMax = 0, kNecessityHigh = 1, kNecessityMedium = 2, kNecessityLower = 3, kNecessityMin = 4 };

// The type's name; "" outside 0..19.
GAME_API const char* PurchaseTypeName(PurchaseType type);
// The type of the name, or kPurchaseNone.
GAME_API PurchaseType PurchaseTypeOf(const eTag& name);
// "max" ... "min"; "" outside 0..4.
GAME_API const char* NecessityName(Necessity necessity);
// The necessity of the name, or -1.
GAME_API Necessity NecessityOf(const eTag& name);
// 1.0, 0.75, 0.5, 0.25, 0.0; 0 outside 0..4.
GAME_API float NecessityWeight(Necessity necessity);

}  // namespace Game::AI
