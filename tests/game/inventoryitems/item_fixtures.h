#pragma once
// What the item tests share: a plain item that counts its activations, an
// inventory that records the change events it hears, and a scene whose
// units carry them.
//
//     ItemScene world;
//     xEntity::eEntity* unit = world.Unit({"test_rpg"});
//     auto* inventory = world.Inventory(unit);      // a RecordingInventory
//     inventory->AddItem(ProbeItem::With(1, [](Game::EffectorParams& p) { p.SetStrength(5, nullptr, false); }), false);
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "../support/extender_scene.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/magic/magic_effector_change_event.h"

// An item of a group and a category that counts what reaches it.
class ProbeItem : public Game::InventoryItem {
public:
    explicit ProbeItem(unsigned group = 1, unsigned category = 0, const char* name = "probe")
        : group_(group), category_(category), name_(name)
    {
    }
    // An item of the group whose values the setter gives.
    static std::unique_ptr<ProbeItem> With(unsigned group, const std::function<void(Game::EffectorParams&)>& set)
    {
        auto item = std::make_unique<ProbeItem>(group);
        set(item->effects);
        return item;
    }

    bool IsTransferable() const override { return transferable; }
    unsigned GetInventoryType() const override { return group_; }
    string GetName() const override { return name_; }
    const char* GetClassName() const override { return "ProbeItem"; }
    unsigned GetCategory() const override { return category_; }
    std::unique_ptr<Game::InventoryItem> Clone() const override
    {
        auto copy = std::make_unique<ProbeItem>(group_, category_, name_.c_str());
        copy->CopyFrom(*this);
        copy->transferable = transferable;
        return copy;
    }

    int activations = 0;
    int deactivations = 0;
    bool transferable = false;

protected:
    void OnActivate() override { ++activations; }
    void OnDeactivate() override { ++deactivations; }

private:
    unsigned group_;
    unsigned category_;
    string name_;
};

// One change event as the inventory heard it.
struct HeardChange {
    uint32_t id;
    float value;
    int32_t index;
    bool operator==(const HeardChange&) const = default;
};

// The inventory, recording each change event before it handles it.
class RecordingInventory : public Game::VhInventory {
public:
    eResource* NewObject(unsigned long) const override { return new RecordingInventory; }
    void HandleEvent(eEvent& event) override
    {
        if (const auto* change = static_cast<const Game::EffectorChangeEvent*>(event.Data()))
            heard.push_back({uint32_t(event), change->value, change->index});
        VhInventory::HandleEvent(event);
    }
    std::vector<HeardChange> heard;
};

// Records the items the unit is told were deleted (93) and are moving in (83).
class ItemNotices : public xEntity::eExtender {
public:
    const char* Name() const override { return "test_item_notices"; }
    eResource* NewObject(unsigned long) const override { return new ItemNotices; }
    void OnNotify(xEntity::eNotify& notify) override
    {
        if (Notify<Game::NC_ItemDeleted>())
            deleted.push_back(static_cast<Game::NC_ItemDeleted&>(notify).item);
        else if (Notify<Game::NC_ItemMoved>())
            moved.push_back(static_cast<Game::NC_ItemMoved&>(notify).item);
        eExtender::OnNotify(notify);
    }
    std::vector<const Game::InventoryItem*> deleted;
    std::vector<const Game::InventoryItem*> moved;
};

// A scene whose units get a recording inventory ("test_recording_inventory").
struct ItemScene {
    // A spawned unit with a recording inventory and the extenders named.
    xEntity::eEntity* Unit(std::initializer_list<const char*> extenders = {}, bool spawn = true)
    {
        xEntity::eEntity* unit = scene.Entity(extenders, false);
        unit->ExtenderCreate("test_recording_inventory");
        unit->ExtenderCreate("test_item_notices");
        if (spawn)
            unit->Spawn();
        return unit;
    }
    static ItemNotices* Notices(const xEntity::eEntity* unit)
    {
        return static_cast<ItemNotices*>(unit->ExtenderFind("test_item_notices"));
    }
    static RecordingInventory* Inventory(const xEntity::eEntity* unit)
    {
        return static_cast<RecordingInventory*>(Game::Extender<Game::VhInventory>(unit));
    }

    ExtenderScene scene;
};
