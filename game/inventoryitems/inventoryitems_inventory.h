#pragma once
// The inventory of an entity: two groups of items by inventory type, at
// most 80 items each, and the items that can be used on their owner. This
// first slice holds the groups: group 0 the bottles, group 1 the other
// items (weapons, armours, artefacts, enchants).
#include <memory>
#include <vector>

#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API VhInventory : public xEntity::eExtender {
public:
    static constexpr int kGroups = 2;
    static constexpr size_t kMaxItems = 80;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "inventory"; }
    eResource* NewObject(unsigned long) const override { return new VhInventory; }

    // Adds to the group of the type; false for another type or a full group.
    bool Add(int type, std::unique_ptr<InventoryItem> item);
    // The items of the type in order; empty for another type.
    const std::vector<std::unique_ptr<InventoryItem>>& Items(int type) const;
    // Moves the item (when the source holds it), or with none every
    // material item, from the source into the same group here, as far as
    // the group has room; the number moved.
    int MoveAllItemsFrom(VhInventory& source, const InventoryItem* item);

    // Below the share (in percent) of the maximum, the entity uses the
    // first item of inventory type 0 that the test accepts; true when it
    // used one. Nothing without an inventory.
    static bool UseFirstBelow(xEntity::eEntity* entity, float current, float max, float percent,
                              bool (*accepts)(const InventoryItem& item));

private:
    std::vector<std::unique_ptr<InventoryItem>> groups_[kGroups];
};

}  // namespace Game
