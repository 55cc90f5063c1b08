#pragma once
// The base of every inventory item: its own effector values, a weak link to
// the unit that carries it, the active flag and the editor name, with the
// operations every item class answers. Items are made by class name through
// the item factory:
//
//     std::unique_ptr<Game::InventoryItem> item(Game::ItemFactory::instance->Create("Weapon"));
//     item->SetOwner(hero);
//     item->Activate();                    // OnActivate once
//     item->AnnounceEffects();             // its non-zero values to the owner's inventory
#include <cstdint>
#include <memory>

#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"
#include "game/magic/magic_effector_params.h"
#include "game/magic/magic_effector_params_access.h"
#include "game/utility/utility_object_factory.h"
#include "game/utility/utility_sdl_serialized.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"
#include "rix/server.h"
#include "scene/entity/entity_raw_id.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// An item's entry in the hero's inventory lists.
struct GAME_API InventoryItemInfo {
    InventoryItemInfo() { hint.reserve(256); }

    // Entries of equal id are merged.
    string id;
    // The rich-text hint of tagged parts.
    string hint;
    string icon;
    int32_t count = 1;
    // Weapon 0, armour 1, artefact 14, bottles their own.
    int32_t kind = 0;
};

class GAME_API InventoryItem : public EffectorParamsAccess, public Utility::ISDLSerialized, public xRix::eServer {
public:
    InventoryItem();
    InventoryItem& operator=(const InventoryItem&) = delete;
    ~InventoryItem() override;

    // The ten reads answer the item's own current values (final: the
    // inventory sums the values straight from them).
    float GetStrength() const final { return effects.GetStrength(); }
    float GetAgility() const final { return effects.GetAgility(); }
    float GetIntellect() const final { return effects.GetIntellect(); }
    float GetStamina() const final { return effects.GetStamina(); }
    float GetMaxHealth() const final { return effects.GetMaxHealth(); }
    float GetMaxMana() const final { return effects.GetMaxMana(); }
    float GetMovement() const final { return effects.GetMovement(); }
    float GetDps(int32_t index) const final { return effects.GetDps(index); }
    float GetDefence(int32_t index) const final { return effects.GetDefence(index); }
    float GetFrequencyFactor() const final { return effects.GetFrequencyFactor(); }

    // Sets the active flag and runs OnActivate when it was clear.
    virtual void Activate();
    // Clears the flag and runs OnDeactivate when it was set.
    virtual void Deactivate();
    // Whether looting and carrying over may move the item.
    virtual bool IsTransferable() const = 0;
    // The item's group in the unit inventory: 0 bottles, 1 equipment.
    virtual unsigned GetInventoryType() const = 0;
    // Inactive, the other's owner and both blocks of its values; the editor
    // name stays.
    virtual void CopyFrom(const InventoryItem& other);
    // The item's identifying name.
    virtual string GetName() const = 0;
    // The model the item stands for; empty here.
    virtual const xEntity::xRaw::eId& GetRawId() const;
    // Told by the inventory after it took the item, and when it gives it up.
    virtual void OnAddedToInventory(xEntity::eEntity* owner);
    virtual void OnRemovedFromInventory(xEntity::eEntity* owner);
    // Re-points the owner link (null allowed).
    virtual void SetOwner(xEntity::eEntity* owner);
    virtual const eTag& GetEditorName() const { return editorName_; }
    virtual void SetEditorName(const eTag& name) { editorName_ = name; }
    // The factory's name of the class.
    virtual const char* GetClassName() const = 0;
    // "EffectorParams" (edits sent to the owner's inventory while active)
    // and "active" (switched through Activate and Deactivate).
    virtual void Reflect(eEventable* target);
    // Appends "invent{" name "}entity{" owner id "}" to the hint; false,
    // nothing appended, without a name or an owner.
    virtual bool FillInfo(InventoryItemInfo& info) const;
    // 0 weapon or armour, 1 bottle, 2 artefact, 3 elixir, 4 enchant.
    virtual unsigned GetCategory() const = 0;
    // A new item of the same class with the same content; the caller owns it.
    virtual std::unique_ptr<InventoryItem> Clone() const = 0;

    // "owner" (hex id), "active", "effectorparams", "editorname".
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    // The item's non-zero values, as change events to the owner's inventory.
    void AnnounceEffects() const;
    // The same events taking them back: negated, the factors reciprocal.
    void WithdrawEffects() const;

    xEntity::eEntity* Owner() const;
    bool IsActive() const { return active_; }

    // What the item adds to its owner's values.
    EffectorParams effects;

protected:
    // What a clone starts from, made in one step: what CopyFrom gives a
    // new item (inactive, the other's owner and values, no editor name).
    InventoryItem(const InventoryItem& other);

    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    // The base keys inside a block of the name, for a class's own form.
    void StoreBaseBlock(xIo::xSdl::eWriter& writer, const char* block) const;

private:
    eSoftLink<xEntity::eEntity> owner_;
    bool active_ = false;
    eTag editorName_;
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
