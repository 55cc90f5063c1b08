#pragma once
// The weapon item ("Weapon"): the model a unit fights with, read from its
// node of the decoration file, hung on the unit's skeleton when activated
// together with an optional second model, and up to five enchant names.
//
//     weapon->LoadFromXml(node);           // "name", "soundtype", "timeDiff" required
//     weapon->SetOwner(hero);
//     weapon->Activate();                  // models at "p_weapon" / "p_weapon_ext", "attackprop"
//     weapon->AddEnchant(eTag("fire_blade"));
#include <cstdint>

#include "game/inventoryitems/inventoryitems_item.h"
#include "game/stdlib/stdlib_stack_array.h"

namespace DXML {
class Node;
}

namespace Game {

class GAME_API Weapon : public InventoryItem {
public:
    static constexpr size_t kMaxEnchants = 5;

    bool IsTransferable() const override { return false; }
    unsigned GetInventoryType() const override { return 1; }
    // The base copy, then the models, sound, effects, factors, list names
    // and the enchants.
    void CopyFrom(const InventoryItem& other) override;
    // The text of the model's raw id.
    string GetName() const override { return item.Text(); }
    const xEntity::xRaw::eId& GetRawId() const override { return item; }
    const char* GetClassName() const override { return "Weapon"; }
    unsigned GetCategory() const override { return 0; }
    std::unique_ptr<InventoryItem> Clone() const override;
    // False without a list name; else the entry of kind 0 and the base part.
    bool FillInfo(InventoryItemInfo& info) const override;
    const char* RIX_Name() const override;
    // The base's levels, then the weapon's own.
    void Reflect(eEventable* target) override;
    // "enchants" and the functions "Can add enchant", "Add enchant",
    // "Remove enchant".
    void RIX_Handle() override;
    virtual const xEntity::xRaw::eId& GetAdditionalRawId() const { return additional; }
    // Reads the node; a required attribute that is missing throws the XML
    // library's error.
    virtual void LoadFromXml(const DXML::Node& node);

    // False when five names are held or this one is.
    bool CanAddEnchant(const eTag& enchant) const;
    // Appends when CanAddEnchant; true when added.
    bool AddEnchant(const eTag& enchant);
    // The last name takes its place; true when it was held.
    bool RemoveEnchant(const eTag& enchant);
    const StackArray<eTag, kMaxEnchants>& Enchants() const { return enchants; }

    // "w_base", "weapon_name" (when valid), one "enchant" per name.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    xEntity::xRaw::eId item;
    xEntity::xRaw::eId additional;
    eTag soundType;
    eTag fx1;
    eTag fx2;
    xEntity::xRaw::eId missile;
    eTag guiName;
    eTag guiNameLoc;
    float timeDiff = 1.0f;
    int32_t gunsCount = 1;

protected:
    // The models on the owner's skeleton and its attack sound.
    void OnActivate() override;

private:
    StackArray<eTag, kMaxEnchants> enchants;
};

}  // namespace Game
