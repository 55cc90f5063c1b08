// An item's values told to its owner's inventory as change events: when the
// inventory takes the item, and taken back when it deletes it.
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/inventoryitems/inventoryitems_item.h"

namespace Game {

void InventoryItem::AnnounceEffects() const
{
    if (VhInventory* inventory = Extender<VhInventory>(Owner()))
        inventory->TellEffects(*this, false);
}

void InventoryItem::WithdrawEffects() const
{
    if (VhInventory* inventory = Extender<VhInventory>(Owner()))
        inventory->TellEffects(*this, true);
}

}  // namespace Game
