#pragma once
// A building's money account: the classes of cards it accepts for each
// kind of card, and its treasure keeper (none for a machine that keeps no
// money of its own). Money moves between a machine and a card.
//
//     Game::Utils::CashMachine::PutToCard(machine, card, -1);   // all of it
#include <array>
#include <vector>

#include "game/entitytrading/entitytrading_cash_card.h"
#include "game/game_api.h"

namespace Game::Utils {

class GAME_API CashMachine {
public:
    virtual ~CashMachine();
    // The machine's money; null when it keeps none.
    virtual TreasureKeeper* Keeper() { return &keeper_; }
    // The account of the card kind, for reading; null when the machine
    // keeps none. This machine keeps one account for every kind.
    virtual const TreasureKeeper* GetAccount(CashCard::Kind kind) const;

    // One of the card's classes is accepted for the card's kind; false for
    // a card without classes.
    bool AcceptsCard(const CashCard& card) const;
    void Accept(CashCard::Kind kind, const eTag& name) { accepted_[size_t(kind)].push_back(name); }

    // The amount (-1: all) from the machine onto the card, which must take
    // puts; whether it moved.
    static bool PutToCard(CashMachine& machine, CashCard& card, float amount);
    // The amount (-1: all) from the card into the machine, which the card
    // must allow unless forced; whether it moved.
    static bool GetFromCard(CashMachine& machine, CashCard& card, float amount, bool forced);

private:
    TreasureKeeper keeper_;
    std::array<std::vector<eTag>, 2> accepted_;
};

}  // namespace Game::Utils
