#pragma once
// The base of every inventory item: its owner (a weak link), the active
// flag and its name tag, with the operations every item class answers.
// Items are made by class name through the item factory:
//
//     std::unique_ptr<Game::InventoryItem> item(Game::ItemFactory::instance->Create("Weapon"));
//     item->SetOwner(hero);
//     item->Activate();                    // OnActivate once
#include <memory>

#include "base/string.h"
#include "game/game_api.h"
#include "game/utility/utility_object_factory.h"
#include "game/utility/utility_sdl_serialized.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"
#include "scene/entity/entity_raw_id.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// What shop and inventory windows show of an item.
struct ItemInterface {
    string key;
    string hint;
    string icon;
    int kind = 0;
    int other = 0;
};

class GAME_API InventoryItem : public Utility::ISDLSerialized {
public:
    InventoryItem();
    InventoryItem(const InventoryItem&) = delete;
    InventoryItem& operator=(const InventoryItem&) = delete;
    ~InventoryItem() override;

    // Sets the active flag and runs OnActivate when it was not set yet.
    virtual void Activate();
    // Clears the flag and runs OnDeactivate when it was set.
    virtual void Deactivate();
    // Takes the owner, active flag and name tag of the other.
    virtual void CopyBase(const InventoryItem& other);
    // The name shown to the player: the name tag's text here.
    virtual string DisplayName() const;
    // The prototype the item stands for; empty here.
    virtual xEntity::xRaw::eId PrototypeId() const;
    virtual void SetOwner(xEntity::eEntity* owner);
    virtual const eTag& NameTag() const { return name_; }
    virtual void NameTag(const eTag& name) { name_ = name; }
    // The name the item factory makes the class by.
    virtual const char* ClassName() const = 0;
    // Appends "invent{" name "}entity{" owner id "}" to the hint.
    virtual void Describe(ItemInterface& out) const;
    // The item category number; 0 here.
    virtual int Category() const { return 0; }
    // A new item of the same class with the same content; the caller owns it.
    virtual std::unique_ptr<InventoryItem> Clone() const = 0;
    // Applies the item to its owner; counts the uses here.
    virtual void Use(xEntity::eEntity* owner);

    // "base_inventory" content: "name" and, when set, "active".
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    xEntity::eEntity* Owner() const;
    bool Active() const { return active_; }

    // How often it was used.
    int uses = 0;
    // The item exists as an object in the world (dropped as loot when its
    // holder dies), spawned from the model's prototype.
    bool material = false;
    xEntity::xRaw::eId model;

protected:
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    // Reads or writes the "base_inventory" block for a class's own form.
    void LoadBaseBlock(xIo::xSdl::eReader& reader) { InventoryItem::Load(reader); }
    void StoreBaseBlock(xIo::xSdl::eWriter& writer) const;

private:
    eSoftLink<xEntity::eEntity> owner_;
    bool active_ = false;
    eTag name_;
};

// Makes items of class T.
template <class T>
class InventoryItemCreator : public Utility::BaseObjectCreator<InventoryItem> {
public:
    explicit InventoryItemCreator(const char* name) : name_(name) {}
    InventoryItem* Create() const override { return new T; }
    string GetName() const override { return name_; }
    const char* GetClassName() const override { return name_; }

private:
    const char* name_;
};

using ItemFactory = Utility::ObjectFactory<InventoryItem, string>;

// "IMG_" followed by the name.
GAME_API string MakeIconName(const string& name);

}  // namespace Game

// The item factory's one instance pointer (inventoryitems_item.cpp).
template <>
GAME_API Game::ItemFactory* Game::ItemFactory::instance;
