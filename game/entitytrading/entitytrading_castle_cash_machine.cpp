// The castle's cash machine: every account is the bound kingdom's treasury,
// found again through the keeper registry by its id.
#include <string>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Utils {
namespace {

constexpr int kMoney = 0;
constexpr xDebug::eWhere kWhere{"Game/Utils/CastleCashMachine", 0};

}  // namespace

Kingdom* CastleCashMachine::Account() const
{
    TreasureKeeper* keeper = TreasureKeeper::Find(accountId_);
    if (!keeper)
        return nullptr;
    // A save may name any keeper; only a treasury may take a castle's tax.
    auto* kingdom = dynamic_cast<Kingdom*>(keeper);
    if (!kingdom) {
        ReportError(kWhere, kNotATreasury + std::to_string(accountId_));
        accountId_ = TreasureKeeper::kUnregistered;
    }
    return kingdom;
}

const TreasureKeeper* CastleCashMachine::GetAccount(CashCard::Kind) const { return Account(); }

TreasureKeeper* CastleCashMachine::GetAccount(CashCard::Kind)
{
    Changed();
    return Account();
}

void CastleCashMachine::Bind(const KingdomDescriptor& descriptor)
{
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    Kingdom* kingdom = kingdoms ? kingdoms->FindKingdom(descriptor) : nullptr;
    accountId_ = kingdom ? kingdom->RegisteredId() : TreasureKeeper::kUnregistered;
}

bool CastleCashMachine::TakeFromCard(CashCard& card, float amount)
{
    TreasureKeeper* treasury = GetAccount(card.kind);
    if (!treasury)
        return false;
    treasury->Transfer(card.keeper, kMoney, amount);
    return true;
}

void CastleCashMachine::Store(xIo::xSdl::eWriter& writer) const
{
    writer << xIo::xSdl::endl;
    {
        xIo::xSdl::eWriter::eBlock block(writer, "base");
        writer << xIo::xSdl::endl;
        CashMachine::Store(writer);
    }
    if (TreasureKeeper::Find(accountId_))
        writer["accountid"] << static_cast<int32_t>(accountId_);
}

void CastleCashMachine::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("base")) {
            CashMachine::Load(reader);
        } else if (item.IsKey("accountid")) {
            int32_t id = 0;
            item >> id;
            accountId_ = static_cast<uint32_t>(id);
            // Resolved when used, as the treasury may load later; one that
            // stands already is checked now.
            Account();
            Changed();
        } else {
            SkipItem(item);
        }
    }
}

}  // namespace Game::Utils
