#pragma once
// A cash card: the money a unit keeps apart for one purpose (0 "tax": what
// it collects for its kingdom, 1 "personal": its own spending), held in a
// treasure keeper of its own, with whether money may be taken from it and
// put on it, the satiety barrier of its owner's spending, and the classes
// that tell which cash machines accept it.
//
//     Game::Utils::CashCard card(Game::Utils::CashCard::kPersonal, 300.0f);
//     card.keeper.Set(0, 25);   // 25 of money on the card
#include <vector>

#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game::Utils {

struct GAME_API CashCard {
    enum Kind : int32_t { kTax = 0, kPersonal = 1 };
    static constexpr int kKinds = 2;
    // "tax" or "personal".
    static const char* KindName(int kind) { return kind == kPersonal ? "personal" : "tax"; }

    // Money switched on at 0.
    CashCard() { keeper.SetUsed(0, true); }
    CashCard(Kind kind, float satietyBarrier) : CashCard()
    {
        this->kind = kind;
        this->satietyBarrier = satietyBarrier;
    }

    // "cangetfromcard" and "canputtocard" (bare, when set),
    // "satietybarrier", "classes" (when any) and "treasurekeeper".
    void Store(xIo::xSdl::eWriter& writer) const;
    void Load(xIo::xSdl::eReader& reader);

    Kind kind = kTax;
    bool canGet = false;
    bool canPut = false;
    float satietyBarrier = 0.0f;
    std::vector<eTag> classes;
    TreasureKeeper keeper;
};

}  // namespace Game::Utils
