// The inventory's cash following its items' change events, and what it does
// when its owner is set, spawns, dies and lives again.
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/inventoryitems/inventoryitems_artefact.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/magic/magic_effector_change_event.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_items_attachment.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game {
namespace {

using E = EffectorChangeEvent;

// Something hangs at the point.
bool Attached(const ItemsAttachment& items, const eTag& point)
{
    for (const ItemsAttachment::Entry& entry : items.Entries())
        if (entry.point == point && entry.raw.Valid())
            return true;
    return false;
}

template <class T>
T* First(const VhInventory::Group& group)
{
    for (const auto& item : group)
        if (auto* found = dynamic_cast<T*>(item.get()))
            return found;
    return nullptr;
}

}  // namespace

void VhInventory::HandleEvent(eEvent& event)
{
    const auto* change = static_cast<const E*>(event.Data());
    if (!change)
        return;
    // The cash's setters tell the RPG module of each real change.
    effectorCash_.AddChange(uint32_t(event), change->value, change->index, RPGModule::Get(Owner()), true);
}

void VhInventory::OnNotify(xEntity::eNotify& notify)
{
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET) {
        for (const Group& group : groups_)
            for (const auto& item : group)
                item->SetOwner(Owner());
    } else if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<xEntity::NC_Spawn>()) {
        OnSpawn();
    } else if (Notify<NC_HealthZero>()) {
        for (const auto& item : groups_[1])
            if (dynamic_cast<Artefact*>(item.get()))
                item->Deactivate();
    } else if (Notify<NC_AliveAgain>()) {
        for (const auto& item : groups_[1])
            if (dynamic_cast<Artefact*>(item.get()))
                item->Activate();
    }
    eExtender::OnNotify(notify);
}

void VhInventory::OnSpawn()
{
    Group pending = std::move(pending_);
    pending_.clear();
    for (auto& item : pending)
        AddItem(std::move(item), cashLoaded_);
    const ItemsAttachment* items = Extender<ItemsAttachment>(Owner());
    if (!items)
        return;
    static const eTag hand("p_weapon");
    Group& equipment = groups_[1];
    if (!Attached(*items, hand))
        if (Weapon* weapon = First<Weapon>(equipment))
            weapon->Activate();
    if (Armour* armour = First<Armour>(equipment))
        armour->Activate();
    for (const auto& item : equipment)
        if (item->GetCategory() == 2)
            item->Activate();
}

}  // namespace Game
