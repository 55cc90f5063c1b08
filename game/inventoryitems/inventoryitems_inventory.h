#pragma once
// The inventory of a unit (entity extender "vhinventory"): two groups of at
// most 80 items by inventory type (0 the bottles, 1 the equipment), the
// effector cash summing what its items announced, which it passes on to the
// unit's RPG module, and the items read from stored data, held back until
// the unit spawns. It owns every item it holds.
//
//     Game::VhInventory* inventory = Game::Extender<Game::VhInventory>(hero);
//     inventory->AddItem(std::make_unique<Game::Weapon>(), false)->Activate();
//     inventory->GetStrength();                 // the active items' sum
//     inventory->DeleteFromInventory(item, false);   // deactivated, withdrawn, 93
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/event.h"
#include "game/extenders/extenders_cached_extender.h"
#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_item.h"
#include "game/magic/magic_effector_change_event.h"
#include "game/magic/magic_effector_params.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_notify.h"

namespace Game {

class RPGModule;
class Weapon;

// 83: an item is moving into the inventory.
struct NC_ItemMoved : xEntity::eNotifyCode<NC_ItemMoved, 83> {
    explicit NC_ItemMoved(InventoryItem* item) : item(item) {}
    InventoryItem* item;
};
// 93: an item was deleted from the inventory (destroyed once this returns).
struct NC_ItemDeleted : xEntity::eNotifyCode<NC_ItemDeleted, 93> {
    explicit NC_ItemDeleted(InventoryItem* item) : item(item) {}
    InventoryItem* item;
};

class GAME_API VhInventory : public xEntity::eExtender, public EffectorParamsAccess, public eEventable {
public:
    static constexpr int kGroups = 2;
    static constexpr size_t kMaxItems = 80;
    using Group = std::vector<std::unique_ptr<InventoryItem>>;

    VhInventory();
    ~VhInventory() override;
    VhInventory(const VhInventory&) = delete;
    VhInventory& operator=(const VhInventory&) = delete;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    uint32_t Options() const override { return eO_SecondGroup; }
    const char* Name() const override { return "vhinventory"; }
    const char* FullName() const override { return "vhinventory"; }
    eResource* NewObject(unsigned long) const override { return new VhInventory; }
    // NC_Rix, NC_Spawn, 79 and 77 in that order; the owner set on the items.
    void OnNotify(xEntity::eNotify& notify) override;
    // The items' change events: the cash changed, the RPG module told.
    void HandleEvent(eEvent& event) override;
    // The item's non-zero values as change events to this inventory, in
    // the order of the reads, each handled as it comes (withdrawn: negated,
    // the two factors reciprocal); what they change reaches the RPG module
    // in one run at the end.
    void TellEffects(const InventoryItem& item, bool withdraw);
    // "[n] Class" per item, and "AddItem", "DeleteItem", "InventoryItemList".
    void RIX_Handle() override;
    // "effectorcash" and "allitems".
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The prototype's cash and clones of its items.
    void MakeInstance(const eResource* prototype, unsigned long key) override;

    // Over the active items of both groups: sums from 0, the two factors
    // multiplied from 1.
    float GetStrength() const override;
    float GetAgility() const override;
    float GetIntellect() const override;
    float GetStamina() const override;
    float GetMaxHealth() const override;
    float GetMaxMana() const override;
    float GetMovement() const override;
    float GetDps(int32_t index) const override;
    float GetDefence(int32_t index) const override;
    float GetFrequencyFactor() const override;

    // Takes the item into the group of its type, owned by the unit, its
    // values announced unless silent; not activated. A null item or a full
    // group is reported and answers null, the item left with the caller.
    template <class T>
    InventoryItem* AddItem(std::unique_ptr<T>&& item, bool silent)
    {
        InventoryItem* taken = Take(item.get(), silent);
        if (taken)
            item.release();
        return taken;
    }
    InventoryItem* AddItem(std::nullptr_t, bool silent) { return Take(nullptr, silent); }
    // Deactivates, takes out (keeping the others' order), withdraws unless
    // silent, tells the owner 93 and destroys; an item of no group here is
    // reported and left as it is.
    void DeleteFromInventory(InventoryItem* item, bool silent);
    // A clone of the item (its own deleted from the other), or with none a
    // clone of every transferable item of the other, moved here with 83.
    void MoveAllItemsFrom(VhInventory& other, InventoryItem* item);
    // Takes out the first item of the group of that exact name (the last
    // one takes its place), deactivated and withdrawn; false without one.
    bool RemoveFromGroupByName(int group, const string& name);
    // The first weapon of the equipment group, or null.
    Weapon* GetWeapon() const;
    // Every item gone, the grouped ones deactivated and withdrawn first.
    void Clear();

    // An artefact of the name, added and activated; null without an inventory.
    static InventoryItem* AddItemByName(const string& artefact, xEntity::eEntity* entity);
    // RemoveFromGroupByName of the equipment group; false without an inventory.
    static bool RemoveItemByName(const string& artefact, xEntity::eEntity* entity);

    // The items of the group in order; empty for another group.
    const Group& Items(int group) const;
    const Group& Pending() const { return pending_; }
    const EffectorParams& Cash() const { return effectorCash_; }
    bool CashLoaded() const { return cashLoaded_; }

    // Below the share (in percent) of the maximum, the entity activates the
    // first item of the bottle group that the test accepts; true when it
    // did. Nothing without an inventory.
    static bool UseFirstBelow(xEntity::eEntity* entity, float current, float max, float percent,
                              bool (*accepts)(const InventoryItem& item));

private:
    // AddItem of an item the inventory owns once it answers it.
    InventoryItem* Take(InventoryItem* item, bool silent);
    void OnSpawn();
    // Takes the item out of its group and deletes it; its values withdrawn
    // and the item deactivated first when asked.
    void Erase(Group& group, size_t at, bool withdraw);
    void DeleteAllItems(bool withdraw);
    // Over the active items' current values.
    float Sum(float EffectorValues::*field) const;
    float Sum(std::array<float, kDamageKinds> EffectorValues::*list, int32_t index) const;
    float Product(float EffectorValues::*field) const;

    // The changes for the RPG module held while an item's values are told.
    struct ModuleRun {
        std::array<EffectorChange, EffectorParams::kRowChanges> changes;
        size_t count = 0;
    };
    // The held changes go to the RPG module, and the run is empty again.
    void Flush(ModuleRun& run);
    // What HandleEvent does with a change event's id, payload and kind:
    // what reaches the RPG module held in the run, when there is one.
    void TakeChange(uint32_t event, float value, int32_t index, ModuleRun* run);

    EffectorParams effectorCash_;
    // Where the cash's changes go, found again only when extenders changed.
    CachedExtender<RPGModule> module_;
    // The run of the item being told, or null.
    ModuleRun* run_ = nullptr;
    // Whether the inventory is of this class itself (1) or derived (0);
    // -1 until asked.
    int8_t ownClass_ = -1;
    std::array<Group, kGroups> groups_;
    bool cashLoaded_ = false;
    Group pending_;
};

}  // namespace Game
