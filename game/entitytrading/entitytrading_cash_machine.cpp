// Money between cash machines and cash cards.
#include "game/entitytrading/entitytrading_cash_machine.h"

#include <algorithm>

#include "game/buildings/buildings_building_logic.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Utils {
namespace {

constexpr int kMoney = 0;

// The amount (-1: all the source holds) from one keeper to the other;
// false when the source holds less.
bool Move(TreasureKeeper& from, TreasureKeeper& to, float amount)
{
    const float held = from.Get(kMoney);
    const float moved = amount == -1.0f ? held : amount;
    if (!(moved >= 0.0f) || moved > held)
        return false;
    from.Add(kMoney, -moved);
    to.Add(kMoney, moved);
    return true;
}

}  // namespace

CashMachine::~CashMachine() = default;

const TreasureKeeper* CashMachine::GetAccount(CashCard::Kind) const
{
    // Through Keeper(), so that a machine without money answers null here
    // too; reading changes nothing.
    return Keeper();
}

void CashMachine::TellBuilding(const BuildingLogic* building) { building->PartChanged(); }

bool CashMachine::AcceptsCard(const CashCard& card) const
{
    const std::vector<eTag>& accepted = accepted_[card.kind == CashCard::kPersonal ? 1 : 0];
    return std::any_of(card.classes.begin(), card.classes.end(), [&](const eTag& name) {
        return std::find(accepted.begin(), accepted.end(), name) != accepted.end();
    });
}

bool CashMachine::PutToCard(CashMachine& machine, CashCard& card, float amount)
{
    TreasureKeeper* keeper = machine.Keeper();
    return keeper && card.canPut && Move(*keeper, card.keeper, amount);
}

bool CashMachine::GetFromCard(CashMachine& machine, CashCard& card, float amount, bool forced)
{
    TreasureKeeper* keeper = machine.Keeper();
    return keeper && (card.canGet || forced) && Move(card.keeper, *keeper, amount);
}

void CashMachine::Store(xIo::xSdl::eWriter& writer) const
{
    for (int kind = 0; kind < CashCard::kKinds; ++kind) {
        if (accepted_[size_t(kind)].empty())
            continue;
        xIo::xSdl::eWriter::eBlock block(writer, CashCard::KindName(kind));
        for (const eTag& name : accepted_[size_t(kind)])
            writer << name.str();
    }
    xIo::xSdl::eWriter::eBlock block(writer, "treasurekeeper");
    keeper_.Store(writer);
}

void CashMachine::Load(xIo::xSdl::eReader& reader)
{
    Changed();
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        const bool tax = item.IsKey(CashCard::KindName(CashCard::kTax));
        if (tax || item.IsKey(CashCard::KindName(CashCard::kPersonal))) {
            std::vector<eTag>& list = accepted_[tax ? 0 : 1];
            list.clear();
            while (!reader.End() && !reader.Test(xIo::xSdl::lexEos))
                list.emplace_back(reader.GetString());
        } else if (item.IsKey("treasurekeeper")) {
            keeper_.Load(reader);
        } else {
            SkipItem(item);
        }
    }
}

CastleCashMachine::CastleCashMachine() = default;

CastleCashMachine::CastleCashMachine(const CastleCashMachine& other)
    : CashMachine(other), kingdom_(other.kingdom_ ? std::make_unique<KingdomDescriptor>(*other.kingdom_) : nullptr)
{
}

CastleCashMachine::~CastleCashMachine() = default;

void CastleCashMachine::BindKingdom(const KingdomDescriptor& kingdom)
{
    kingdom_ = std::make_unique<KingdomDescriptor>(kingdom);
}

}  // namespace Game::Utils
