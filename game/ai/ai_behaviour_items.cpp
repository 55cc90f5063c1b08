// What the behaviour takes from the unit's inventory: an elixir of the
// kinds asked for, and whether a health potion is at hand.
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_static_params.h"
#include "game/ai/ai_task.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_inventory.h"

namespace Game::AI {

bool Behaviour::HasHealthPotion(const xEntity::eEntity* unit)
{
    const VhInventory* inventory = Extender<VhInventory>(unit);
    if (!inventory)
        return false;
    for (int type = 0; type < VhInventory::kGroups; ++type)
        for (const std::unique_ptr<InventoryItem>& item : inventory->Items(type))
            if (dynamic_cast<const HealthPotion*>(item.get()))
                return true;
    return false;
}

void Behaviour::UseElixir(std::initializer_list<int>) {}

void Behaviour::GiveSafetyParams(Task&) {}

}  // namespace Game::AI
