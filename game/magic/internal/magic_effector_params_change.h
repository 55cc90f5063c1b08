#pragma once
// EffectorParams::AddChange, defined inline: the inventory's cash and the
// RPG module's take one for every value of every item that comes and goes,
// and inline the switch folds into the caller.
#include <cstddef>
#include <cstdint>

#include "game/magic/magic_effector_change_event.h"
#include "game/magic/magic_effector_params.h"

namespace Game {
namespace EffectorArithmetic {

// Stores the value as a setter does; true, with what the setter sends a
// target (new - old, or new / old for a ratio), when it changed. An exact
// comparison: unordered values never compare equal, so they count as a
// change.
inline bool Put(float& field, float value, bool ratio, float& sent)
{
    const float old = field;
    field = value;
    if (value == old)
        return false;
    sent = ratio ? value / old : value - old;
    return true;
}

inline EffectorParams::Taken Took(bool changed)
{
    return changed ? EffectorParams::Taken::kChanged : EffectorParams::Taken::kSame;
}

}  // namespace EffectorArithmetic

inline EffectorParams::Taken EffectorParams::AddChange(uint32_t event, float v, int32_t index, float& sent)
{
    using E = EffectorChangeEvent;
    using EffectorArithmetic::Put;
    using EffectorArithmetic::Took;
    EffectorValues& c = current_;
    switch (event) {
    case E::kStrength: return Took(Put(c.strength, c.strength + v, false, sent));
    case E::kAgility: return Took(Put(c.agility, c.agility + v, false, sent));
    case E::kIntellect: return Took(Put(c.intellect, c.intellect + v, false, sent));
    case E::kStamina: return Took(Put(c.stamina, c.stamina + v, false, sent));
    case E::kMaxHealth: return Took(Put(c.maxhealth, c.maxhealth + v, false, sent));
    case E::kMaxMana: return Took(Put(c.maxmana, c.maxmana + v, false, sent));
    case E::kMovement: return Took(Put(c.movement, c.movement * v, true, sent));
    case E::kFrequencyFactor: return Took(Put(c.frequencyfactor, c.frequencyfactor * v, true, sent));
    case E::kDps:
    case E::kDefence: {
        // Only the three combat kinds index the lists.
        if (index < 0 || index >= kDamageKinds)
            return Taken::kUnknown;
        float& field = (event == E::kDps ? c.dps : c.defence)[size_t(index)];
        return Took(Put(field, field + v, false, sent));
    }
    default: return Taken::kUnknown;
    }
}

}  // namespace Game
