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

int VhInventory::MoveAllItemsFrom(VhInventory& source, const InventoryItem* item)
{
    if (&source == this)
        return 0;
    int moved = 0;
    for (int type = 0; type < kGroups; ++type) {
        auto& from = source.groups_[type];
        auto& to = groups_[type];
        for (auto it = from.begin(); it != from.end();) {
            const bool wanted = item ? it->get() == item : (*it)->material;
            if (!wanted || to.size() >= kMaxItems) {
                ++it;
                continue;
            }
            to.push_back(std::move(*it));
            it = from.erase(it);
            ++moved;
        }
    }
    return moved;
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
