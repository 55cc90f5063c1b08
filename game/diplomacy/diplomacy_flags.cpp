// The flags: fear emission and rewards.
#include "game/diplomacy/diplomacy_flags.h"

#include <algorithm>
#include <cmath>

#include "game/ai/ai_safety_field.h"
#include "game/diplomacy/diplomacy_kingdoms.h"

namespace Game::Flags {

// Emits the danger of fear flags into the safety field and keeps the rewards of order flags. A
// FearFlag joins through its link when made, then waits for EVENT_SAFETY_EMIT. Rewards lie in
// vectors sorted by kingdom: one binary search serves both the reading Lookup and the inserting
// Find, so each insertion has to keep that order.
FearFlag::FearFlag(const KingdomDescriptor& kingdom, const Vec3& position, float radius, float power)
    : kingdom(kingdom), position(position), radius(radius), power(power)
{
    link_.Join(this);
}

void FearFlag::HandleEvent(eEvent& event)
{
    if (event != EVENT_SAFETY_EMIT)
        return;
    const Kingdoms* kingdoms = Kingdoms::Get();
    SafetyField* field = SafetyField::SE_Find();
    // The kingdom is looked up at each event, so a flag whose kingdom is gone writes nothing.
    // Powers of 4 and -4 both emit -4.
    if (kingdoms && field && kingdoms->FindKingdom(kingdom.tag))
        field->Emit(kingdom, position, radius, -std::fabs(power), true);
}

bool Reward::Take(xEntity::eEntity* hero)
{
    auto& list = heroes.entities;
    if (!hero || std::find(list.begin(), list.end(), hero) != list.end())
        return false;
    list.push_back(hero);
    return true;
}

namespace {

// The first record not before the kingdom, the records in kingdom order.
template <class Rewards>
auto LowerBound(Rewards& rewards, const KingdomDescriptor& kingdom)
{
    return std::lower_bound(rewards.begin(), rewards.end(), kingdom,
                            [](const Reward& reward, const KingdomDescriptor& k) { return reward.kingdom < k; });
}

}  // namespace

const Reward* OrderFlag::Lookup(const std::vector<Reward>& rewards, const KingdomDescriptor& kingdom)
{
    const auto at = LowerBound(rewards, kingdom);
    // The search may stop at a later kingdom's record, so equality decides whether this one was
    // found.
    return at != rewards.end() && at->kingdom == kingdom ? &*at : nullptr;
}

Reward& OrderFlag::Find(std::vector<Reward>& rewards, const KingdomDescriptor& kingdom)
{
    const auto at = LowerBound(rewards, kingdom);
    if (at != rewards.end() && at->kingdom == kingdom)
        return *at;
    Reward made;
    made.kingdom = kingdom;
    // Inserting at the search position keeps the order. It can also move the records, so
    // references and pointers got earlier from the same vector must not be kept across it.
    return *rewards.insert(at, std::move(made));
}

std::vector<Reward> OrderFlag::SettleProtectRewards()
{
    std::vector<Reward> settled;
    // The swap leaves protect_ empty and attack_ untouched; a second call straight after returns
    // an empty list.
    settled.swap(protect_);
    return settled;
}

}  // namespace Game::Flags
