// The inventory's cash following its items' change events, and what it does
// when its owner is set, spawns, dies and lives again.
#include <typeinfo>
#include <utility>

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
    if (const auto* change = static_cast<const E*>(event.Data()))
        TakeChange(uint32_t(event), change->value, change->index, run_);
}

inline void VhInventory::TakeChange(uint32_t event, float value, int32_t index, ModuleRun* run)
{
    // The cash takes it as its setters do, and what they would send of a
    // real change goes on to the RPG module.
    float sent = 0.0f;
    if (effectorCash_.AddChange(event, value, index, sent) != EffectorParams::Taken::kChanged)
        return;
    if (run) {
        if (run->count == run->changes.size())
            Flush(*run);
        run->changes[run->count++] = {event, sent, index};
    } else if (RPGModule* module = module_.Get(Owner())) {
        module->AddChange(event, sent, index);
    }
}

void VhInventory::Flush(ModuleRun& run)
{
    const size_t count = run.count;
    run.count = 0;
    if (RPGModule* module = module_.Get(Owner()))
        module->AddChanges(run.changes.data(), count);
}

void VhInventory::TellEffects(const InventoryItem& item, bool withdraw)
{
    // What an enclosing run holds goes first, so the module hears the
    // changes in the order they came.
    if (run_)
        Flush(*run_);
    // The item's reads are its own current values (they are final).
    const EffectorValues& values = item.effects.Current();
    // An inventory of this very class takes the item's values as its
    // handler takes their events, all in one; one of a derived class hears
    // each event through its own handler. The class of an object stays, so
    // it is asked once.
    if (ownClass_ < 0)
        ownClass_ = typeid(*this) == typeid(VhInventory) ? 1 : 0;
    ModuleRun run;
    if (ownClass_ > 0) {
        run.count = effectorCash_.AddRow(values, withdraw, run.changes.data());
    } else {
        std::array<EffectorChange, EffectorParams::kRowChanges> told;
        const size_t count = EffectorParams::TellRow(values, withdraw, told.data());
        struct Open {
            VhInventory& inventory;
            ModuleRun* outer;
            ~Open() { inventory.run_ = outer; }
        } open{*this, std::exchange(run_, &run)};
        for (size_t i = 0; i < count; ++i) {
            const E change(told[i].value, told[i].index);
            eEvent event(told[i].event, &change);
            HandleEvent(event);
        }
    }
    if (run.count > 0)
        Flush(run);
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
