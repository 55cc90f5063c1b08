#pragma once
// A building's money account: the classes of cards it accepts for each
// kind of card, and its treasure keeper (none for a machine that keeps no
// money of its own). Money moves between a machine and a card. Two kinds
// are stored by buildings: the default machine and the castle's, which
// alone keeps the kingdom it is bound to.
//
//     Game::Utils::CashMachine::PutToCard(machine, card, -1);   // all of it
//     std::unique_ptr<CashMachine> copy(machine.Clone());
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/entitytrading/entitytrading_cash_card.h"
#include "game/game_api.h"

namespace Game {
class BuildingLogic;
struct KingdomDescriptor;
}

namespace Game::Utils {

class GAME_API CashMachine {
public:
    virtual ~CashMachine();
    // A new machine of the same kind with the same lists and money.
    virtual CashMachine* Clone() const { return new CashMachine(*this); }
    // Binds the machine to the kingdom; only a castle's machine keeps it.
    virtual void BindKingdom(const KingdomDescriptor&) {}
    // The machine's money, to change; null when it keeps none. The machine
    // counts each time it is reached so.
    TreasureKeeper* Keeper()
    {
        Changed();
        return Till();
    }
    // The machine's money, to read; null when it keeps none.
    const TreasureKeeper* Keeper() const { return const_cast<CashMachine*>(this)->Till(); }
    // How often its money was reached to change or its accepted classes
    // changed.
    uint32_t Changes() const { return changes_; }
    // The account of the card kind, for reading; null when the machine
    // keeps none. This machine keeps one account for every kind.
    virtual const TreasureKeeper* GetAccount(CashCard::Kind kind) const;

    // One of the card's classes is accepted for the card's kind; false for
    // a card without classes.
    bool AcceptsCard(const CashCard& card) const;
    void Accept(CashCard::Kind kind, const eTag& name)
    {
        accepted_[size_t(kind)].push_back(name);
        Changed();
    }
    // The classes accepted for the kind (0 tax, 1 personal).
    const std::vector<eTag>& Accepted(int kind) const { return accepted_[kind == CashCard::kPersonal ? 1 : 0]; }
    // Takes over the other machine's two lists of accepted classes.
    void TakeAcceptedFrom(CashMachine& other)
    {
        accepted_ = std::move(other.accepted_);
        Changed();
        other.Changed();
    }
    // The building is told of every change from now on
    // (BuildingLogic::PartChanged; null: none); a copy of the machine tells
    // none.
    void Watch(const BuildingLogic* building) { watcher_.building = building; }

    // "tax" and "personal" (the accepted classes of each kind, when any)
    // and "treasurekeeper".
    void Store(xIo::xSdl::eWriter& writer) const;
    void Load(xIo::xSdl::eReader& reader);

    // The amount (-1: all) from the machine onto the card, which must take
    // puts; whether it moved.
    static bool PutToCard(CashMachine& machine, CashCard& card, float amount);
    // The amount (-1: all) from the card into the machine, which the card
    // must allow unless forced; whether it moved.
    static bool GetFromCard(CashMachine& machine, CashCard& card, float amount, bool forced);

protected:
    // The money Keeper hands out; null when the machine keeps none.
    virtual TreasureKeeper* Till() { return &keeper_; }

private:
    // The building that keeps the machine; not copied.
    struct Watcher {
        Watcher() = default;
        Watcher(const Watcher&) {}
        Watcher& operator=(const Watcher&)
        {
            Tell();
            return *this;
        }
        void Tell() const
        {
            if (building)
                TellBuilding(building);
        }
        const BuildingLogic* building = nullptr;
    };
    static void TellBuilding(const BuildingLogic* building);
    void Changed()
    {
        ++changes_;
        watcher_.Tell();
    }

    // An account deals in money from the start.
    static TreasureKeeper MoneyAccount()
    {
        TreasureKeeper account;
        account.SetUsed(0, true);
        return account;
    }

    TreasureKeeper keeper_ = MoneyAccount();
    std::array<std::vector<eTag>, 2> accepted_;
    uint32_t changes_ = 0;
    Watcher watcher_;
};

// The machine most buildings keep ("cashmachine").
class GAME_API DefaultCashMachine : public CashMachine {
public:
    CashMachine* Clone() const override { return new DefaultCashMachine(*this); }
};

// A castle's machine ("castlecashmachine"): bound to its kingdom.
class GAME_API CastleCashMachine : public CashMachine {
public:
    CastleCashMachine();
    CastleCashMachine(const CastleCashMachine& other);
    ~CastleCashMachine() override;
    CashMachine* Clone() const override { return new CastleCashMachine(*this); }
    void BindKingdom(const KingdomDescriptor& kingdom) override;
    // The kingdom bound last; null before any.
    const KingdomDescriptor* Kingdom() const { return kingdom_.get(); }

private:
    std::unique_ptr<KingdomDescriptor> kingdom_;
};

}  // namespace Game::Utils
