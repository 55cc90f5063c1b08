/*
 * Moves gold between a kingdom's treasury and the amount held in the record: Reserve adds the
 * negated value to the treasury, and a release adds the held amount back. The kingdom is looked up
 * from its descriptor on each call, so no pointer is kept between the two.
 */
#include "game/inventions/inventions_gold_reservation.h"

#include <cmath>

#include "game/diplomacy/diplomacy_kingdoms.h"

namespace Game {

namespace {

Kingdom* FindOwn(const KingdomDescriptor& kingdom)
{
    Kingdoms* kingdoms = Kingdoms::Get();
    return kingdoms != nullptr ? kingdoms->FindKingdom(kingdom) : nullptr;
}

}  // namespace

bool GoldReservation::CanReserve(float value) const
{
    const Kingdom* own = FindOwn(kingdom);
    // Exactly the whole treasury may be reserved: 100 of 100 passes.
    return own != nullptr && !(value > own->GetGold(static_cast<int>(kind)));
}

void GoldReservation::Reserve(float value)
{
    Kingdom* own = FindOwn(kingdom);
    if (own == nullptr)
        return;
    // Tested again because the treasury may have changed since CanReserve.
    if (value > own->GetGold(static_cast<int>(kind))) {
        amount = 0.0f;
        return;
    }
    amount = value;
    own->AddGold(static_cast<int>(kind), -value);
}

void GoldReservation::Release(Kingdom* to)
{
    if (to == nullptr || to->Descriptor().tag != kingdom.tag)
        return;
    if (std::fabs(amount) < kThreshold)
        return;
    to->AddGold(static_cast<int>(kind), amount);
    // Zeroing makes a second release give nothing back.
    amount = 0.0f;
}

void GoldReservation::ReleaseToCurrentKingdom()
{
    Release(GetCurrentKingdom());
}

void GoldReservation::ReleaseToOwnKingdom()
{
    Release(FindOwn(kingdom));
}

bool GoldReservation::IsHeldForCurrentPlayer() const
{
    const Kingdom* current = GetCurrentKingdom();
    return std::fabs(amount) >= kThreshold && current != nullptr && current->Descriptor() == kingdom;
}

}  // namespace Game
