// The setters of an effector's parameters and the events they send.
#include "game/magic/magic_effector_params.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "game/magic/magic_effector_change_event.h"

namespace Game {

EffectorParamsAccess::~EffectorParamsAccess() = default;
EffectorChangeEvent::~EffectorChangeEvent() = default;
EffectorParams::~EffectorParams() = default;

namespace {

enum class Payload { kDifference, kRatio };

// Stores the value; sends the change when the target is to hear it.
void Change(float& field, float value, uint32_t id, Payload payload, int32_t index, eEventable* target,
            bool notify)
{
    if (!target || !notify) {
        field = value;
        return;
    }
    float sent = 0.0f;
    if (!EffectorArithmetic::Put(field, value, payload == Payload::kRatio, sent))
        return;
    const EffectorChangeEvent change(sent, index);
    eEvent(id, &change).Send(target);
}

// Calls visit(id, index, factor, field) for each value a change event
// names, in the order of the reads; field(row) is that value of a row.
template <class Visit>
void ForEachValue(Visit&& visit)
{
    using E = EffectorChangeEvent;
    visit(E::kStrength, 0, false, [](auto& row) -> auto& { return row.strength; });
    visit(E::kAgility, 0, false, [](auto& row) -> auto& { return row.agility; });
    visit(E::kIntellect, 0, false, [](auto& row) -> auto& { return row.intellect; });
    visit(E::kStamina, 0, false, [](auto& row) -> auto& { return row.stamina; });
    visit(E::kMaxHealth, 0, false, [](auto& row) -> auto& { return row.maxhealth; });
    visit(E::kMaxMana, 0, false, [](auto& row) -> auto& { return row.maxmana; });
    visit(E::kMovement, 0, true, [](auto& row) -> auto& { return row.movement; });
    visit(E::kDps, 0, false, [](auto& row) -> auto& { return row.dps[0]; });
    visit(E::kDps, 1, false, [](auto& row) -> auto& { return row.dps[1]; });
    visit(E::kDps, 2, false, [](auto& row) -> auto& { return row.dps[2]; });
    visit(E::kDefence, 0, false, [](auto& row) -> auto& { return row.defence[0]; });
    visit(E::kDefence, 1, false, [](auto& row) -> auto& { return row.defence[1]; });
    visit(E::kDefence, 2, false, [](auto& row) -> auto& { return row.defence[2]; });
    visit(E::kFrequencyFactor, 0, true, [](auto& row) -> auto& { return row.frequencyfactor; });
}

// The values a row tells, strength to the frequency factor, lie together
// in the row; a new row's are zeros and two factors of 1.
constexpr size_t kToldFrom = offsetof(EffectorValues, strength);
constexpr size_t kToldBytes = offsetof(EffectorValues, frequencyfactor) + sizeof(float) - kToldFrom;
static_assert(kToldBytes == EffectorParams::kRowChanges * sizeof(float), "the told values lie together");

constexpr float kFreshTold[EffectorParams::kRowChanges] = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1};

// Whether the row's told values are a new row's, bit for bit. Its zeros are
// not told, and its factors of 1 change no product that is a number, so
// such a row changes nothing of a cash whose factors are numbers.
bool TellsNothing(const EffectorValues& row, const EffectorValues& cash)
{
    uint64_t mine[kToldBytes / 8];
    uint64_t fresh[kToldBytes / 8];
    std::memcpy(mine, reinterpret_cast<const char*>(&row) + kToldFrom, kToldBytes);
    std::memcpy(fresh, kFreshTold, kToldBytes);
    uint64_t differs = 0;
    for (size_t i = 0; i < kToldBytes / 8; ++i)
        differs |= mine[i] ^ fresh[i];
    return differs == 0 && !std::isnan(cash.movement) && !std::isnan(cash.frequencyfactor);
}

// What the event of a non-zero value carries.
float Told(float value, bool factor, bool withdraw) { return !withdraw ? value : factor ? 1.0f / value : -value; }

}  // namespace

size_t EffectorParams::TellRow(const EffectorValues& row, bool withdraw, EffectorChange* told)
{
    size_t count = 0;
    ForEachValue([&](uint32_t id, int32_t index, bool factor, auto field) {
        if (const float value = field(row); value != 0.0f)
            told[count++] = {id, Told(value, factor, withdraw), index};
    });
    return count;
}

// As AddChange of each told event, its switch resolved here field by field.
size_t EffectorParams::AddRow(const EffectorValues& row, bool withdraw, EffectorChange* sent)
{
    // Most items (potions, elixirs) change no value at all.
    if (TellsNothing(row, current_))
        return 0;
    size_t count = 0;
    ForEachValue([&](uint32_t id, int32_t index, bool factor, auto field) {
        const float value = field(row);
        if (value == 0.0f)
            return;
        const float payload = Told(value, factor, withdraw);
        float& mine = field(current_);
        float change = 0.0f;
        if (EffectorArithmetic::Put(mine, factor ? mine * payload : mine + payload, factor, change))
            sent[count++] = {id, change, index};
    });
    return count;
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
