/*
 * Compares a kingdom's city value or gold with a number from the script. Both checks first resolve
 * the kingdom through Found and give no answer, rather than false, when it is missing.
 */
#include "game/triggerssystem/terms/terms_kingdom_value.h"

#include <cmath>
#include <limits>

#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/spawn/spawn_program_prerequisites.h"
#include "game/triggerssystem/triggerssystem_steps.h"

namespace Game::TriggerSystem {
namespace {

// The kingdom of the name, or null after the console line.
const Kingdom* Found(const string& name)
{
    const Kingdom* kingdom = FindKingdom(name);
    if (!kingdom)
        ConsoleLine("error in trigger condition. Kingdom <" + name + "> not found");
    return kingdom;
}

}  // namespace

void KingdomValueParams::Export(string& text, const xRix::eValueInfo&) const
{
    text = "K: " + Value<ValueKingdom>() + "; O: " + Value<Operation>() + "; V: " +
           std::to_string(Value<KingdomValue>());
}

std::optional<bool> ST_CheckCityValue::Holds(const string& name, const string& operation, const int& value)
{
    const Kingdom* kingdom = Found(name);
    if (!kingdom)
        return std::nullopt;
    const BuildingObserver* observer = BuildingObserver::Get();
    // Without an observer the city counts as worth 0, so the comparison still gives an answer.
    const float city = observer ? observer->GetCityValue(kingdom->Descriptor()) : 0.0f;
    // A float holds whole numbers exactly only up to 2^24, so a value of 16777217 is compared as
    // 16777216.
    return CompareFloatValues(operation, city, float(value));
}

std::optional<bool> ST_CheckPlayerGold::Holds(const string& name, const string& operation, const int& value)
{
    const Kingdom* kingdom = Found(name);
    if (!kingdom)
        return std::nullopt;
    return CompareValues(operation, WholeGold(kingdom->Get(0)), value);
}

int32_t ST_CheckPlayerGold::WholeGold(float gold)
{
    // 2^31 is the first float beyond the int's range on either side.
    constexpr float kBeyond = 2147483648.0f;
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(gold))
        return 0;
    if (gold >= kBeyond)
        return std::numeric_limits<int32_t>::max();
    if (gold <= -kBeyond)
        return std::numeric_limits<int32_t>::min();
    // Only amounts that fit are left here: 499.9 becomes 499 and so fails ">= 500".
    return int32_t(gold);
}

}  // namespace Game::TriggerSystem
