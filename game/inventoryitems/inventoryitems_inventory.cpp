// The inventory's groups.
#include "game/inventoryitems/inventoryitems_inventory.h"

#include "game/extenders/extenders_extender.h"

namespace Game {

int VhInventory::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

bool VhInventory::Add(int type, std::unique_ptr<InventoryItem> item)
{
    if (type < 0 || type >= kGroups || !item || groups_[type].size() >= kMaxItems)
        return false;
    groups_[type].push_back(std::move(item));
    return true;
}

const std::vector<std::unique_ptr<InventoryItem>>& VhInventory::Items(int type) const
{
    static const std::vector<std::unique_ptr<InventoryItem>> none;
    return type >= 0 && type < kGroups ? groups_[type] : none;
}

bool VhInventory::UseFirstBelow(xEntity::eEntity* entity, float current, float max, float percent,
                                bool (*accepts)(const InventoryItem& item))
{
    if (!(percent > current / max * 100.0f))
        return false;
    const VhInventory* inventory = Extender<VhInventory>(entity);
    if (!inventory)
        return false;
    for (const auto& item : inventory->Items(0))
        if (accepts(*item)) {
            item->Use(entity);
            return true;
        }
    return false;
}

}  // namespace Game
