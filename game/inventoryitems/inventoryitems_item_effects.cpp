// An item's values told to its owner's inventory as change events: when the
// inventory takes the item, and taken back when it deletes it.
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/inventoryitems/inventoryitems_item.h"
#include "game/magic/magic_effector_change_event.h"

namespace Game {
namespace {

using E = EffectorChangeEvent;

enum class Sign { kAnnounce, kWithdraw };

// A sum sends the value or its negation, a factor the value or its reciprocal.
void Tell(eEventable* target, uint32_t id, float value, int32_t index, bool factor, Sign sign)
{
    if (value == 0.0f)
        return;
    if (sign == Sign::kWithdraw)
        value = factor ? 1.0f / value : -value;
    const E change(value, index);
    eEvent(id, &change).Send(target);
}

void TellAll(const InventoryItem& item, Sign sign)
{
    eEventable* target = Extender<VhInventory>(item.Owner());
    struct Scalar {
        uint32_t id;
        float (InventoryItem::*get)() const;
        bool factor;
    };
    static const Scalar leading[] = {
        {E::kStrength, &InventoryItem::GetStrength, false},   {E::kAgility, &InventoryItem::GetAgility, false},
        {E::kIntellect, &InventoryItem::GetIntellect, false}, {E::kStamina, &InventoryItem::GetStamina, false},
        {E::kMaxHealth, &InventoryItem::GetMaxHealth, false}, {E::kMaxMana, &InventoryItem::GetMaxMana, false},
        {E::kMovement, &InventoryItem::GetMovement, true},
    };
    for (const Scalar& scalar : leading)
        Tell(target, scalar.id, (item.*scalar.get)(), 0, scalar.factor, sign);
    for (int32_t i = 0; i < kDamageKinds; ++i)
        Tell(target, E::kDps, item.GetDps(i), i, false, sign);
    for (int32_t i = 0; i < kDamageKinds; ++i)
        Tell(target, E::kDefence, item.GetDefence(i), i, false, sign);
    Tell(target, E::kFrequencyFactor, item.GetFrequencyFactor(), 0, true, sign);
}

}  // namespace

void InventoryItem::AnnounceEffects() const { TellAll(*this, Sign::kAnnounce); }

void InventoryItem::WithdrawEffects() const { TellAll(*this, Sign::kWithdraw); }

}  // namespace Game
