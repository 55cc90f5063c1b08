// The default cash machine: a tax and a personal account in the building.
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/entitytrading/internal/entitytrading_card_kind.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Utils {
namespace {

// Money moves between a cash card and the machine's account of the same card kind, the accounts
// sitting in accounts_ at the index Slot gives. Both transfers reach their account through
// GetAccount, which reports a change before it hands out a writable pointer. Store writes each
// account in a block named after its kind, and Load finds the account again by that name, so file
// order does not matter.
constexpr int kMoney = 0;

}  // namespace

DefaultCashMachine::DefaultCashMachine()
{
    for (TreasureKeeper& account : accounts_)
        account.SetUsed(kMoney, true);
}

TreasureKeeper* DefaultCashMachine::GetAccount(CashCard::Kind kind)
{
    // Called here because the caller may write through the returned pointer without telling the
    // machine.
    Changed();
    return &accounts_[Slot(kind)];
}

bool DefaultCashMachine::TakeFromCard(CashCard& card, float amount)
{
    GetAccount(card.kind)->Transfer(card.keeper, kMoney, amount);
    return true;
}

bool DefaultCashMachine::GiveToCard(CashCard& card, float amount)
{
    TreasureKeeper* account = GetAccount(card.kind);
    // A balance of zero or less refuses the card before anything moves.
    if (!(account->Get(kMoney) > 0.0f))
        return false;
    card.keeper.Transfer(*account, kMoney, amount);
    return true;
}

void DefaultCashMachine::Store(xIo::xSdl::eWriter& writer) const
{
    writer << xIo::xSdl::endl;
    {
        xIo::xSdl::eWriter::eBlock block(writer, "base");
        CashMachine::Store(writer);
    }
    xIo::xSdl::eWriter::eBlock block(writer, "accounts");
    for (int kind = 0; kind < CashCard::kKinds; ++kind) {
        xIo::xSdl::eWriter::eBlock entry(writer, CashCard::KindName(kind));
        accounts_[size_t(kind)].Store(writer);
    }
}

void DefaultCashMachine::Load(xIo::xSdl::eReader& reader)
{
    using namespace xIo::xSdl;
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("base")) {
            CashMachine::Load(reader);
        } else if (item.IsKey("accounts")) {
            Changed();
            for (auto entry = reader.begin(); entry != reader.end(); ++entry) {
                entry.MarkHandled();
                const int kind = internal::StoredCardKind(entry.Token().text);
                // An unrecognised kind has its block skipped, so reading goes on at the next
                // account.
                if (kind == CashCard::kUnknownKind)
                    reader.SkipBlock(true);
                else
                    accounts_[Slot(kind)].Load(reader);
            }
        } else {
            SkipItem(item);
        }
    }
}

}  // namespace Game::Utils
