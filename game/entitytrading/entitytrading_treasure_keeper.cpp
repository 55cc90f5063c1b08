// The treasure keeper's arithmetic and its shared keepers.
#include "game/entitytrading/entitytrading_treasure_keeper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game {

// Payments, transfers and sums change amounts through the virtual Add, and Scale goes through the
// virtual Set, so an override sees them. SetSlot writes straight to the table, which is how
// rounded copies and the shared keepers are filled. Subtract tests the whole cost before it takes
// anything, and Pay is its raising form. Assignment copies amounts and used flags but not the id,
// so a registered keeper can still be found under its own.
TreasureKeeper& TreasureKeeper::operator=(const TreasureKeeper& other)
{
    treasures_ = other.treasures_;
    used_ = other.used_;
    return *this;
}

void TreasureKeeper::SetSlot(int kind, float amount)
{
    if (!Known(kind))
        return;
    Treasure& slot = treasures_[size_t(kind)];
    slot.kind = uint32_t(kind);
    slot.SetAmount(amount);
}

void TreasureKeeper::ThrowNegativeValue() { throw ENegativeValue(); }

bool TreasureKeeper::Subtract(const TreasureKeeper& cost, TreasureKeeper* receiver, bool raise)
{
    // All kinds are tested before the first is taken: a purse of 100 money and 5 wood asked for 80
    // and 10 keeps both amounts.
    if (!CanPay(cost)) {
        if (raise)
            throw ENotEnoughTreasures();
        return false;
    }
    for (int kind = 0; kind < kKinds; ++kind) {
        if (!cost.IsUsed(kind))
            continue;
        Add(kind, -cost.Get(kind));
        if (receiver)
            receiver->Add(kind, cost.Get(kind));
    }
    return true;
}

TreasureKeeper& TreasureKeeper::Pay(const TreasureKeeper& cost)
{
    Subtract(cost, nullptr, true);
    return *this;
}

void TreasureKeeper::Transfer(TreasureKeeper& source, int kind, float amount)
{
    // The amount is ignored here; -1 asks each nested call for everything held. This keeper's flag
    // picks the kinds, and the nested call then checks the source's.
    if (kind == kKinds) {
        for (int each = 0; each < kKinds; ++each)
            if (IsUsed(each))
                Transfer(source, each, -1.0f);
        return;
    }
    if (!source.IsUsed(kind))
        return;
    const float held = source.Get(kind);
    // With 30 held, a request for 50 moves 30 and a negative one also moves 30, so the source
    // never drops below zero here.
    const float moved = amount < 0.0f ? held : std::min(amount, held);
    Add(kind, moved);
    source.Add(kind, -moved);
}

TreasureKeeper& TreasureKeeper::Add(const TreasureKeeper& other)
{
    for (int kind = 0; kind < kKinds; ++kind)
        if (IsUsed(kind) && other.IsUsed(kind))
            Add(kind, other.Get(kind));
    return *this;
}

void TreasureKeeper::Scale(float factor)
{
    for (int kind = 0; kind < kKinds; ++kind)
        Set(kind, Get(kind) * factor);
}

TreasureKeeper TreasureKeeper::operator*(float factor) const
{
    // The copy is a plain TreasureKeeper, so scaling it runs no derived override and leaves this
    // keeper alone.
    TreasureKeeper scaled(*this);
    scaled.Scale(factor);
    return scaled;
}

TreasureKeeper TreasureKeeper::RoundedTo(float step) const
{
    // Amounts beyond what 64 bits hold (the infinite keeper) clamp before
    // converting, where a plain cast would be undefined.
    constexpr double kLimit = 9.2e18;
    TreasureKeeper rounded(*this);
    for (int kind = 0; kind < kKinds; ++kind) {
        const double q = double(Get(kind) * (1.0f / step));
        // The cast below truncates toward zero, so half a step is added away from zero first: 26
        // with step 10 gives 2.6, then 3.1, then 3, and so 30; -26 gives -30.
        const double r = std::clamp(q > 0.0 ? q + 0.5 : q - 0.5, -kLimit, kLimit);
        // A NaN passes through the clamp, for instance from a zero amount with a zero step, and
        // becomes 0 before the integer cast.
        rounded.SetSlot(kind, float(double(int64_t(std::isnan(r) ? 0.0 : r)) * double(step)));
    }
    return rounded;
}

const TreasureKeeper& TreasureKeeper::Infinite()
{
    static TreasureKeeper infinite;
    for (int kind = 0; kind < kKinds; ++kind) {
        infinite.SetUsed(kind, true);
        infinite.SetSlot(kind, std::numeric_limits<float>::max());
    }
    return infinite;
}

const TreasureKeeper& TreasureKeeper::Zero()
{
    static TreasureKeeper zero;
    for (int kind = 0; kind < kKinds; ++kind) {
        zero.SetUsed(kind, true);
        zero.SetSlot(kind, 0.0f);
    }
    return zero;
}

TreasureKeeper TreasureKeeper::Money(float amount)
{
    // Copying Zero leaves wood in use at 0 and brings no registry id along.
    TreasureKeeper money(Zero());
    money.SetSlot(0, amount);
    return money;
}

int TreasureKeeper::KindFromName(const string& name)
{
    if (name == KindName(0))
        return 0;
    if (name == KindName(1))
        return 1;
    return kUnknownKind;
}

}  // namespace Game
