// The setters of an effector's parameters and the events they send.
#include "game/magic/magic_effector_params.h"

#include "game/magic/magic_effector_change_event.h"

namespace Game {

EffectorParamsAccess::~EffectorParamsAccess() = default;
EffectorChangeEvent::~EffectorChangeEvent() = default;
EffectorParams::~EffectorParams() = default;

namespace {

enum class Payload { kDifference, kRatio };

// Stores the value; sends the change when the target is to hear it. An
// exact comparison: unordered values never compare equal, so they send.
void Change(float& field, float value, uint32_t id, Payload payload, int32_t index, eEventable* target,
            bool notify)
{
    const float old = field;
    field = value;
    if (!target || !notify || value == old)
        return;
    const EffectorChangeEvent change(payload == Payload::kRatio ? value / old : value - old, index);
    eEvent(id, &change).Send(target);
}

}  // namespace

bool EffectorParams::AddChange(uint32_t event, float v, int32_t index, eEventable* target, bool notify)
{
    using E = EffectorChangeEvent;
    switch (event) {
    case E::kStrength: SetStrength(GetStrength() + v, target, notify); return true;
    case E::kAgility: SetAgility(GetAgility() + v, target, notify); return true;
    case E::kIntellect: SetIntellect(GetIntellect() + v, target, notify); return true;
    case E::kStamina: SetStamina(GetStamina() + v, target, notify); return true;
    case E::kMaxHealth: SetMaxHealth(GetMaxHealth() + v, target, notify); return true;
    case E::kMaxMana: SetMaxMana(GetMaxMana() + v, target, notify); return true;
    case E::kMovement: SetMovement(GetMovement() * v, target, notify); return true;
    case E::kFrequencyFactor: SetFrequencyFactor(GetFrequencyFactor() * v, target, notify); return true;
    case E::kDps:
    case E::kDefence:
        // Only the three combat kinds index the lists.
        if (index < 0 || index >= kDamageKinds)
            return false;
        if (event == E::kDps)
            SetDps(index, GetDps(index) + v, target, notify);
        else
            SetDefence(index, GetDefence(index) + v, target, notify);
        return true;
    default: return false;
    }
}

void EffectorParams::LoadFromXml(const DXML::Node& node)
{
    EffectorValues read = reference_;
    read.ReadXml(node);
    reference_ = read;
    current_ = read;
}

void EffectorParams::ResetBoth()
{
    current_.Reset();
    reference_.Reset();
}

void EffectorParams::SetStrength(float value, eEventable* target, bool notify)
{
    Change(current_.strength, value, EffectorChangeEvent::kStrength, Payload::kDifference, 0, target, notify);
}

void EffectorParams::SetAgility(float value, eEventable* target, bool notify)
{
    Change(current_.agility, value, EffectorChangeEvent::kAgility, Payload::kDifference, 0, target, notify);
}

void EffectorParams::SetIntellect(float value, eEventable* target, bool notify)
{
    Change(current_.intellect, value, EffectorChangeEvent::kIntellect, Payload::kDifference, 0, target, notify);
}

void EffectorParams::SetStamina(float value, eEventable* target, bool notify)
{
    Change(current_.stamina, value, EffectorChangeEvent::kStamina, Payload::kDifference, 0, target, notify);
}

void EffectorParams::SetMaxHealth(float value, eEventable* target, bool notify)
{
    Change(current_.maxhealth, value, EffectorChangeEvent::kMaxHealth, Payload::kDifference, 0, target, notify);
}

void EffectorParams::SetMaxMana(float value, eEventable* target, bool notify)
{
    Change(current_.maxmana, value, EffectorChangeEvent::kMaxMana, Payload::kDifference, 0, target, notify);
}

// The receivers multiply the payload into their totals: the new value itself
// would compound with every further movement change, so the ratio goes out.
void EffectorParams::SetMovement(float value, eEventable* target, bool notify)
{
    Change(current_.movement, value, EffectorChangeEvent::kMovement, Payload::kRatio, 0, target, notify);
}

void EffectorParams::SetDps(int32_t index, float value, eEventable* target, bool notify)
{
    Change(current_.dps[size_t(index)], value, EffectorChangeEvent::kDps, Payload::kDifference, index, target,
           notify);
}

void EffectorParams::SetDefence(int32_t index, float value, eEventable* target, bool notify)
{
    Change(current_.defence[size_t(index)], value, EffectorChangeEvent::kDefence, Payload::kDifference, index,
           target, notify);
}

void EffectorParams::SetFrequencyFactor(float value, eEventable* target, bool notify)
{
    Change(current_.frequencyfactor, value, EffectorChangeEvent::kFrequencyFactor, Payload::kRatio, 0, target,
           notify);
}

}  // namespace Game
