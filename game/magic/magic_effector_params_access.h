#pragma once
// What every holder of RPG values answers: an item's parameters, a unit's
// inventory, a unit's RPG module (its totals).
//
//     const Game::EffectorParamsAccess& values = *Game::RPGModule::Get(unit);
//     float hit = values.GetDps(Game::kMeleeDamage) * values.GetFrequencyFactor();
#include <cstdint>

#include "game/game_api.h"

namespace Game {

class GAME_API EffectorParamsAccess {
public:
    virtual ~EffectorParamsAccess();
    virtual float GetStrength() const = 0;
    virtual float GetAgility() const = 0;
    virtual float GetIntellect() const = 0;
    virtual float GetStamina() const = 0;
    virtual float GetMaxHealth() const = 0;
    virtual float GetMaxMana() const = 0;
    // The movement speed factor (it multiplies).
    virtual float GetMovement() const = 0;
    // Damage per second and defence of a combat kind, index 0 to 2.
    virtual float GetDps(int32_t index) const = 0;
    virtual float GetDefence(int32_t index) const = 0;
    // The attack-frequency factor (it multiplies).
    virtual float GetFrequencyFactor() const = 0;
};

}  // namespace Game
