// Money between cash machines and cash cards.
#include "game/entitytrading/entitytrading_cash_machine.h"

#include <algorithm>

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
    return const_cast<CashMachine*>(this)->Keeper();
}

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

}  // namespace Game::Utils
