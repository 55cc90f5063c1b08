// Drinking elixirs and looking for potions.
#include "game/inventoryitems/inventoryitems_elixir.h"

#include <algorithm>

#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_elixirs_db.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/magic/magic_rpg_module.h"

namespace Game {
namespace {

// The group that holds the bottles.
constexpr int kBottles = 0;

}  // namespace

// An elixir without a perk is refused, and so is one whose perk the holder already has, which
// keeps a second elixir of the same perk from being wasted.
bool CheckEntityPerk(const xEntity::eEntity* holder, const Elixir& elixir)
{
    const RPGModule* module = RPGModule::Get(holder);
    return module && !elixir.perk.empty() && !module->HasPerk(elixir.perk);
}

// The order of the bottles decides, not that of the kinds: with kinds {0, 1, 2} and bottles of
// type 2 and then 0, the type 2 elixir is drunk.
bool UseFirstElixir(xEntity::eEntity* entity, std::initializer_list<int> kinds)
{
    const VhInventory* inventory = Extender<VhInventory>(entity);
    if (!inventory)
        return false;
    for (const auto& item : inventory->Items(kBottles)) {
        // The cast gives null for bottles that are not elixirs, and these are passed over.
        const auto* elixir = dynamic_cast<const Elixir*>(item.get());
        if (elixir && std::find(kinds.begin(), kinds.end(), elixir->type) != kinds.end() &&
            CheckEntityPerk(entity, *elixir)) {
            // Drinking destroys the elixir: nothing of it is touched after.
            item->Activate();
            return true;
        }
    }
    return false;
}

bool HasHealthPotion(const xEntity::eEntity* entity)
{
    const VhInventory* inventory = Extender<VhInventory>(entity);
    if (!inventory)
        return false;
    // All groups are searched here, while UseFirstElixir looks only among the bottles.
    for (int group = 0; group < VhInventory::kGroups; ++group)
        for (const auto& item : inventory->Items(group))
            if (dynamic_cast<const HealthPotion*>(item.get()))
                return true;
    return false;
}

}  // namespace Game
