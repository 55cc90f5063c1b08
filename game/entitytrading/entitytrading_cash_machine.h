#pragma once
// A building's money counter: for each kind of card the classes of cards it
// accepts, and the accounts money moves between. A default machine keeps one
// account per card kind inside the building; a castle's machine keeps none
// and pays straight into the treasury of the kingdom it is bound to.
//
//     machine.GetFromCard(hero.taxCard, -1.0f, false);   // the whole card in
//     machine.PutToCard(collector.taxCard, -1.0f);        // the tax account out
//     std::unique_ptr<CashMachine> copy(machine.Clone());
#include <array>
#include <cstdint>
#include <vector>

#include "game/entitytrading/entitytrading_cash_card.h"
#include "game/game_api.h"

namespace Game {
class BuildingLogic;
class Kingdom;
struct KingdomDescriptor;
}  // namespace Game

namespace Game::Utils {

class GAME_API CashMachine {
public:
    CashMachine() = default;
    CashMachine(const CashMachine&) = default;
    CashMachine& operator=(const CashMachine&) = default;
    virtual ~CashMachine();
    // The "base" entry: "acceptablecards" followed by one block per card
    // kind, its name and then its classes; an unknown kind is reported and
    // skipped.
    virtual void Load(xIo::xSdl::eReader& reader);
    // Nothing: the accepted classes come only from definitions.
    virtual void Store(xIo::xSdl::eWriter& writer) const;
    // A new machine of the same class, copied; a copied account is
    // unregistered and a copy tells no building.
    virtual CashMachine* Clone() const = 0;
    virtual bool IsCastleMachine() const = 0;
    // The account of the card kind, for reading; null when none answers.
    virtual const TreasureKeeper* GetAccount(CashCard::Kind kind) const = 0;
    // The account of the card kind, to change; null when none answers. Each
    // call counts as a change of the machine.
    virtual TreasureKeeper* GetAccount(CashCard::Kind kind) = 0;
    // Attaches the machine to the kingdom; only a castle's machine keeps it.
    virtual void Bind(const KingdomDescriptor&) {}
    // Money from the card into the account (-1: all the card holds).
    virtual bool TakeFromCard(CashCard& card, float amount) = 0;
    // Money from the account onto the card (-1: all the account holds).
    virtual bool GiveToCard(CashCard& card, float amount) = 0;

    // Some class of the card is accepted for its kind; never for a card
    // without classes.
    bool Accepts(const CashCard& card) const;
    // TakeFromCard when the card allows taking and, unless forced, the
    // machine accepts it; false otherwise, nothing moved.
    bool GetFromCard(CashCard& card, float amount, bool force);
    // GiveToCard when the card allows putting and the machine accepts it;
    // false otherwise, nothing moved.
    bool PutToCard(CashCard& card, float amount);

    // Appends a class to the kind's accepted list.
    void Accept(CashCard::Kind kind, const eTag& name);
    // The classes accepted for the kind (0 tax, 1 personal).
    const std::vector<eTag>& Accepted(int kind) const { return acceptableCards_[Slot(kind)]; }
    // Takes over the other machine's two accepted lists.
    void TakeAcceptedFrom(CashMachine& other);

    // How often an account was reached to change or the accepted classes
    // changed.
    uint32_t Changes() const { return changes_; }
    // The building is told of every change from now on
    // (BuildingLogic::PartChanged; null: none).
    void Watch(const BuildingLogic* building) { watcher_.building = building; }

protected:
    // Counts a change and tells the watching building.
    void Changed();
    static size_t Slot(int kind) { return kind == CashCard::kPersonal ? 1 : 0; }

private:
    // The building that keeps the machine; a copy watches nothing.
    struct Watcher {
        Watcher() = default;
        Watcher(const Watcher&) {}
        Watcher& operator=(const Watcher&);
        const BuildingLogic* building = nullptr;
    };

    std::array<std::vector<eTag>, CashCard::kKinds> acceptableCards_;
    uint32_t changes_ = 0;
    Watcher watcher_;
};

// The machine most buildings keep ("cashmachine"): a tax and a personal
// account, money switched on at 0.
class GAME_API DefaultCashMachine : public CashMachine {
public:
    DefaultCashMachine();
    // Reads "base" and "accounts" (one block per kind name with its account).
    void Load(xIo::xSdl::eReader& reader) override;
    // A line end, "base", then "accounts" with "tax" and "personal", even at 0.
    void Store(xIo::xSdl::eWriter& writer) const override;
    CashMachine* Clone() const override { return new DefaultCashMachine(*this); }
    bool IsCastleMachine() const override { return false; }
    const TreasureKeeper* GetAccount(CashCard::Kind kind) const override { return &accounts_[Slot(kind)]; }
    TreasureKeeper* GetAccount(CashCard::Kind kind) override;
    // The account of the card's kind takes the card's money; true.
    bool TakeFromCard(CashCard& card, float amount) override;
    // The card takes money from the account of its kind while it holds any.
    bool GiveToCard(CashCard& card, float amount) override;

private:
    std::array<TreasureKeeper, CashCard::kKinds> accounts_;
};

// A castle's machine ("castlecashmachine"): no money of its own, every
// account is the treasury of the kingdom it is bound to.
class GAME_API CastleCashMachine : public CashMachine {
public:
    static constexpr const char* kNotATreasury = "Castle cash machine refuses an account that is no kingdom's treasury: ";

    // Reads "base" and "accountid"; an id naming a keeper that is no
    // kingdom's treasury is reported and refused.
    void Load(xIo::xSdl::eReader& reader) override;
    // A line end, "base", then "accountid" while the id is registered.
    void Store(xIo::xSdl::eWriter& writer) const override;
    CashMachine* Clone() const override { return new CastleCashMachine(*this); }
    bool IsCastleMachine() const override { return true; }
    // The kingdom registered under the account id, for every kind; or null.
    const TreasureKeeper* GetAccount(CashCard::Kind kind) const override;
    TreasureKeeper* GetAccount(CashCard::Kind kind) override;
    // The account id becomes the registered id of the descriptor's kingdom;
    // none without such a kingdom.
    void Bind(const KingdomDescriptor& kingdom) override;
    // The kingdom takes the card's money; false while unbound.
    bool TakeFromCard(CashCard& card, float amount) override;
    // A castle never gives: false.
    bool GiveToCard(CashCard&, float) override { return false; }
    // The registry id of the account; TreasureKeeper::kUnregistered for none.
    uint32_t AccountId() const { return accountId_; }

private:
    // The kingdom of the account id; a keeper that is no kingdom is
    // reported and the id dropped.
    Kingdom* Account() const;

    // Dropped (so mutable) when it turns out to name no kingdom.
    mutable uint32_t accountId_ = TreasureKeeper::kUnregistered;
};

}  // namespace Game::Utils
