// What a death hands out: the loot of material items and the gold share.
#include <cmath>

#include "base/format.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_prize.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/units/units_entity_classes.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_spawn.h"
#include "scene/scene/scene_state.h"

namespace Game {

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

// Four draws of the synced sequence, in this order: the angle, the upward
// push, the sideways pushes along y and x.
void Throw(xEntity::eEntity* loot)
{
    xRnd::eRandomizer& random = *xRnd::randomizer;
    const float angle = float(random.Next() % 360) * kDegrees;
    const float fz = float(random.Next() % 40 + 50);
    const float fy = float(int(random.Next() % 20) - 10);
    const float fx = float(int(random.Next() % 20) - 10);
    const Vec3 at = loot->Position();
    xEntity::ImpulsiveForce(loot, Vec3(at.x + std::sin(angle), at.y + std::cos(angle), at.z), Vec3(fx, fy, fz));
}

}  // namespace

void Death::DropLoot()
{
    xEntity::eEntity* owner = Owner();
    VhInventory* inventory = Extender<VhInventory>(owner);
    if (!inventory)
        return;
    for (int group = 0; group < VhInventory::kGroups; ++group) {
        const auto& items = inventory->Items(group);
        for (size_t k = items.size(); k-- > 0;) {
            // A moved item leaves the group: index from the end stays valid.
            if (k >= items.size() || !items[k]->IsTransferable())
                continue;
            InventoryItem* item = items[k].get();
            xEntity::eEntity* loot = xEntity::eSpawn(item->GetRawId())
                                         .Position(owner->Position())
                                         .Manager(xScene::eManagerType(owner->Manager()))
                                         .DoSpawn();
            if (!loot) {
                xDebug::Warning(0, kBadLootModelWhere,
                                string(format(kBadLootModel) % item->GetName() % item->GetRawId().c_str()));
                continue;
            }
            if (EntityClasses* classes = Extender<EntityClasses>(loot))
                classes->Add(EntityClasses::Tags().loot);
            const xEntity::eEntityEventData dropped(loot);
            eEvent(EVENT_LOOT_DROPPED, &dropped).Send();
            // Told while the item still is: the move deletes it here.
            NC_ItemDropped(item).Send(owner);
            if (VhInventory* holder = Extender<VhInventory>(loot))
                holder->MoveAllItemsFrom(*inventory, item);
            Throw(loot);
        }
    }
}

void Death::ShareGold()
{
    xEntity::eEntity* owner = Owner();
    if (EntityClasses::IsTowerGuard(owner))
        return;
    // An order flag hands out the prizes and the loot itself.
    if (Extender<Flags::OrderFlagHolder>(owner))
        return;
    const std::vector<xEntity::eEntity*> heroes = FindRewardedHeroes(owner, Diplomacy::enemy);
    if (heroes.empty())
        return;
    ShareReward(heroes, TakeUnitLoot(owner) + TakeBuildingLoot(owner));
}

}  // namespace Game
