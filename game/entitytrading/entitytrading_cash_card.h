#pragma once
// A cash card: the money a unit keeps apart for one purpose (its taxes, its
// own spending), held in a treasure keeper of its own.
//
//     unit->taxCard.keeper.Set(0, 25);   // 25 of money on the tax card
#include "game/entitytrading/entitytrading_treasure_keeper.h"

namespace Game::Utils {

struct CashCard {
    TreasureKeeper keeper;
};

}  // namespace Game::Utils
