#pragma once
// The RPG module's totals, defined inline: the AI and combat read them for
// every unit many times a quant, and through an RPGModule the call and the
// formula compile into the reader. Only a hero's level factors are out of
// line.
#include <algorithm>
#include <cstdint>

#include "game/magic/magic_effector_values.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_settings.h"

namespace Game {
namespace RpgTotals {

// The strength, agility and intellect that add to the damage of the
// combat kinds 0, 1 and 2.
inline float Attribute(const EffectorValues& values, int32_t index)
{
    return index == kMeleeDamage ? values.strength : index == kMissileDamage ? values.agility : values.intellect;
}

}  // namespace RpgTotals

inline const EffectorValues& RPGModule::Row() const { return row ? *row : constructedRow_; }

inline RPGModule::Factors RPGModule::LevelFactors() const
{
    return Owner() ? OwnerLevelFactors() : Factors{1.0f, 1.0f};
}

inline float RPGModule::GetStrength() const
{
    return cash.GetStrength() + classRandomization.strength + Row().strength;
}

inline float RPGModule::GetAgility() const { return cash.GetAgility() + classRandomization.agility + Row().agility; }

inline float RPGModule::GetIntellect() const
{
    return cash.GetIntellect() + classRandomization.intellect + Row().intellect;
}

inline float RPGModule::GetStamina() const { return cash.GetStamina() + classRandomization.stamina + Row().stamina; }

inline float RPGModule::GetMaxHealth() const
{
    const EffectorValues& r = Row();
    return cash.GetStamina() + cash.GetMaxHealth() +
           (classRandomization.stamina + r.stamina + r.maxhealth) * LevelFactors().health;
}

inline float RPGModule::GetMaxMana() const
{
    const EffectorValues& r = Row();
    return cash.GetIntellect() + cash.GetMaxMana() +
           (classRandomization.intellect + r.intellect + r.maxmana) * LevelFactors().health;
}

inline float RPGModule::GetMovement() const { return cash.GetMovement() * Row().movement; }

inline float RPGModule::GetDps(int32_t index) const
{
    using RpgTotals::Attribute;
    const EffectorValues& r = Row();
    const EffectorValues& c = cash.Current();
    const float value = c.dps[size_t(index)] + Attribute(c, index) +
                        (r.dps[size_t(index)] + Attribute(r, index) + Attribute(classRandomization, index)) *
                            LevelFactors().damage;
    return std::max(UnitSettings::minDPS, value);
}

inline float RPGModule::GetDefence(int32_t index) const
{
    return std::max(0.0f, cash.GetDefence(index) + Row().defence[size_t(index)]);
}

inline float RPGModule::GetFrequencyFactor() const { return cash.GetFrequencyFactor() * Row().frequencyfactor; }

}  // namespace Game
