// The kingdom record: its treasury with the spendable gold, its colour and
// its gold multiplier.
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/internal/diplomacy_nation_painters.h"

#include "game/diplomacy/diplomacy_kingdom_user_actions.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/world/world_vh_fogmap.h"
#include "loombase/quant.h"

namespace Game {

// Keeps a kingdom's treasury beside its spendable gold: Set and Add move both, AddGold the latter
// alone. Setting changes leave as user actions and reach the fields when executed, while treasury
// and colour changes take effect at once and are announced by events.
Kingdom::Kingdom() : Kingdom(KingdomDescriptor()) {}

Kingdom::Kingdom(const KingdomDescriptor& descriptor) : fogmap_(std::make_unique<VhFogmap>())
{
    SetUsed(0, true);
    SetUsed(1, true);
    RegisteredId();
    SetDescriptor(descriptor);
}

Kingdom::~Kingdom() = default;

// The kingdom and its explored map each hold a copy of the descriptor, and this sets both;
// CopyDescriptor leaves the map's alone.
void Kingdom::SetDescriptor(const KingdomDescriptor& descriptor)
{
    descriptor_ = descriptor;
    fogmap_->SetDescriptor(descriptor);
}

void Kingdom::Set(int kind, float amount)
{
    // Taken before the treasury is overwritten. With 500 in the treasury and 420 spendable,
    // setting 600 gives a change of 100 and 520 spendable, so the 80 set aside stay so.
    const float change = amount - Get(kind);
    gold_ += change;
    TreasureKeeper::Set(kind, amount);
    if (eEvent::MayBeHeard(kTreasureChanged)) [[unlikely]]
        AnnounceTreasure(kind, change);
}

void Kingdom::Add(int kind, float amount)
{
    gold_ += amount;
    TreasureKeeper::Add(kind, amount);
    if (eEvent::MayBeHeard(kTreasureChanged)) [[unlikely]]
        AnnounceTreasure(kind, amount);
}

void Kingdom::AnnounceTreasure(int kind, float change)
{
    // The treasury is already updated here, so Get gives the new amount.
    const KingdomTreasureEvent data(this, kind, Get(kind), change);
    eEvent(kTreasureChanged, &data).Send();
}

void Kingdom::AddGold(int, float amount) { gold_ += amount; }

void Kingdom::SetGoldMultiplier(float factor, float seconds)
{
    goldFactor_ = factor;
    // Truncated toward zero, as a stored remainder is read back.
    goldUntil_ = eQuantImpl::current + static_cast<uint32_t>(static_cast<int32_t>(seconds * 1000.0f));
}

float Kingdom::GetGoldMultiplier()
{
    if (goldUntil_ == 0)
        return 0.0f;
    // Signed difference: the quant clock wraps.
    if (static_cast<int32_t>(goldUntil_ - eQuantImpl::current) > 0)
        return goldFactor_;
    // Clearing the end also keeps it from seeming to lie ahead again once the clock has run more
    // than 2^31 ms (about 25 days) past it.
    goldUntil_ = 0;
    return 0.0f;
}

bool Kingdom::CanAddFlag() const { return !Multiplayer::Initialized() || flagCount < flagLimit; }

void Kingdom::SetColor(uint32_t color)
{
    // Set before the event goes out, so that a listener asking for Color() gets the new one.
    color_ = color;
    const KingdomEvent data(descriptor_, color);
    eEvent(kColorChanged, &data).Send();
    // The kingdom's entities after those that hear of it: they were the
    // last to join the scene.
    Internal::PaintKingdomColour(descriptor_.tag, color);
}

void Kingdom::ChangeFlagDefCost(int32_t kind, float cost)
{
    ChangeFlagDefCostUserAction action;
    action.kind = kind;
    action.value = cost;
    action.kingdom = descriptor_;
    ApplyUserAction(action);
}

void Kingdom::ChangeMinDutyMoney(float value)
{
    ChangeMinDutyMoneyUserAction action;
    action.value = value;
    action.kingdom = descriptor_;
    ApplyUserAction(action);
}

void Kingdom::ChangeMinCollectMoney(float value)
{
    ChangeMinCollectMoneyUserAction action;
    action.value = value;
    action.kingdom = descriptor_;
    ApplyUserAction(action);
}

}  // namespace Game
