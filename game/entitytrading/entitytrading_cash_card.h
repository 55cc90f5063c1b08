#pragma once
// A cash card: the money a unit keeps apart for one purpose (0 "tax": what
// it collects for its kingdom, 1 "personal": its own purse), held in a
// treasure keeper of its own, with whether a machine may take money from it
// and put money on it, the satiety barrier of its owner's spending, and the
// classes that tell which cash machines accept it.
//
//     Game::Utils::CashCard card(Game::Utils::CashCard::kPersonal, 300.0f);
//     card.keeper.Set(0, 25);   // 25 of money on the card
//     card.canGetFromCard = true;
#include <vector>

#include "base/string.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game::Utils {

struct GAME_API CashCard {
    enum Kind : int32_t { kTax = 0, kPersonal = 1 };
    static constexpr int kKinds = 2;
    static constexpr int kUnknownKind = 2;
    // "tax" or "personal" (any kind but kPersonal reads as "tax").
    static const char* KindName(int kind) { return kind == kPersonal ? "personal" : "tax"; }
    // The kind of "tax" or "personal"; kUnknownKind for any other text.
    static int KindFromName(const string& name);

    // A tax card, money switched on at 0, room for 8 classes.
    CashCard();
    // A card of the kind with the satiety barrier.
    CashCard(Kind kind, float satietyBarrier);

    // "cangetfromcard" and "canputtocard" (bare, when set),
    // "satietybarrier", "classes" (only when there are any) and
    // "treasurekeeper".
    void Store(xIo::xSdl::eWriter& writer) const;
    // Those entries in any order; a flag absent stays as it was.
    void Load(xIo::xSdl::eReader& reader);

    // Set at construction, never stored.
    Kind kind = kTax;
    bool canGetFromCard = false;
    bool canPutToCard = false;
    // Never negative.
    float satietyBarrier = 0.0f;
    std::vector<eTag> classes;
    TreasureKeeper keeper;
};

}  // namespace Game::Utils
