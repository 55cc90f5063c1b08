// What every cash machine shares: the accepted classes, the card checks in
// front of each move, and the change count its building reads.
#include "game/entitytrading/entitytrading_cash_machine.h"

#include <algorithm>

#include "game/buildings/buildings_building_logic.h"
#include "game/entitytrading/internal/entitytrading_card_kind.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"

namespace Game::Utils {

// Guards the moves of money between cards and a building's accounts, and announces changes.
// GetFromCard and PutToCard check the card's flag and classes, then leave the move itself to the
// derived class. Whatever alters the accepted lists also calls Changed, which raises the count and
// tells the watching building.
CashMachine::~CashMachine() = default;

// Runs as the last step of the machine's memberwise assignment, because watcher_ is declared last;
// the base's lists and count are already copied when the building is told.
CashMachine::Watcher& CashMachine::Watcher::operator=(const Watcher&)
{
    // The building keeps watching the machine it holds; it is told.
    if (building)
        building->PartChanged();
    return *this;
}

void CashMachine::Changed()
{
    ++changes_;
    if (watcher_.building)
        watcher_.building->PartChanged();
}

void CashMachine::Load(xIo::xSdl::eReader& reader)
{
    using namespace xIo::xSdl;
    Changed();
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (!item.IsKey("acceptablecards")) {
            SkipItem(item);
            continue;
        }
        for (auto list = reader.begin(); list != reader.end(); ++list) {
            // The entry's own word is the card kind and is read as a token, not matched by IsKey,
            // so it is marked as handled by hand.
            list.MarkHandled();
            const int kind = internal::StoredCardKind(list.Token().text);
            // Must be caught before Slot, which maps every kind but personal to 0 and would put
            // these classes in the tax list.
            if (kind == CashCard::kUnknownKind) {
                reader.SkipBlock(true);
                continue;
            }
            std::vector<eTag>& accepted = acceptableCards_[Slot(kind)];
            // A second block for the same kind replaces the first.
            accepted.clear();
            while (!reader.End() && !reader.Test(lexEos))
                accepted.emplace_back(reader.GetString());
        }
    }
}

void CashMachine::Store(xIo::xSdl::eWriter&) const {}

bool CashMachine::Accepts(const CashCard& card) const
{
    const std::vector<eTag>& accepted = acceptableCards_[Slot(card.kind)];
    // One shared class is enough: a card with classes a and b passes a list holding only b.
    return std::any_of(card.classes.begin(), card.classes.end(), [&](const eTag& name) {
        return std::find(accepted.begin(), accepted.end(), name) != accepted.end();
    });
}

bool CashMachine::GetFromCard(CashCard& card, float amount, bool force)
{
    // Forcing skips the class check only; a card that forbids taking is still refused.
    if (!card.canGetFromCard || (!force && !Accepts(card)))
        return false;
    return TakeFromCard(card, amount);
}

bool CashMachine::PutToCard(CashCard& card, float amount)
{
    if (!card.canPutToCard || !Accepts(card))
        return false;
    return GiveToCard(card, amount);
}

void CashMachine::Accept(CashCard::Kind kind, const eTag& name)
{
    acceptableCards_[Slot(kind)].push_back(name);
    Changed();
}

void CashMachine::TakeAcceptedFrom(CashMachine& other)
{
    acceptableCards_ = std::move(other.acceptableCards_);
    Changed();
    // The other machine has lost its lists, so its building must hear of it too.
    other.Changed();
}

}  // namespace Game::Utils
