#pragma once
// Gold a player's command holds back from its kingdom between being made
// and being carried out, so that the treasury shows what is left and the
// same gold is not spent twice meanwhile. Reserve once when the command is
// made; release just before the purchase, which then pays the full price.
//
//     Game::GoldReservation reservation;
//     reservation.kingdom = Game::GetCurrentPlayerKingdom();
//     if (reservation.CanReserve(price)) reservation.Reserve(price);
//     ...
//     reservation.ReleaseToOwnKingdom();   // then the real purchase
#include <cstdint>

#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"

namespace Game {

class Kingdom;

struct GAME_API GoldReservation {
    // Below this the amount counts as nothing reserved: it is not given back.
    static constexpr float kThreshold = 1e-5f;

    // True when the kingdom exists and the amount is not greater than its
    // spendable gold.
    bool CanReserve(float amount) const;
    // Takes the amount from the kingdom's spendable gold; an amount greater
    // than it takes nothing and holds 0; no kingdom, no change. An earlier
    // reservation of this record is not given back first.
    void Reserve(float amount);
    // Gives the amount back to the kingdom given when it is this record's
    // kingdom (by tag) and the amount is not below the threshold.
    void Release(Kingdom* to);
    void ReleaseToCurrentKingdom();
    void ReleaseToOwnKingdom();
    // Whether anything is held for the current player's kingdom: what the
    // command's feedback is decided by.
    bool IsHeldForCurrentPlayer() const;

    float amount = 0.0f;
    uint32_t kind = 0;
    KingdomDescriptor kingdom;
};

}  // namespace Game
