#pragma once
// The enchant ("Enchant"): an inventory item that a hero buys and that
// carries a perk. By its type the perk goes onto the hero's weapon
// ("enchant_attack"), into its RPG module ("enchant_static"), or nowhere
// ("enchant_help", "enchant_buff") while the enchant is activated.
//
//     cost { money 40 }
//     name "fire_blade"
//     perk "fire_damage"
//     type "enchant_attack"
#include "game/ai/ai_purchase_type.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/inventoryitems/inventoryitems_item.h"

namespace Game {

struct EnchantDefinition;

class GAME_API Enchant : public InventoryItem {
public:
    // The enchant types are purchase types 5 to 8, none otherwise.
    using EnchantType = AI::PurchaseType;

    const char* GetClassName() const override { return "Enchant"; }
    bool IsTransferable() const override { return false; }
    unsigned GetInventoryType() const override { return 1; }
    std::unique_ptr<InventoryItem> Clone() const override;
    // The perk onto the first weapon (7) or into the RPG module (8); 5 and
    // 6 do nothing; any other type is reported. The active flag stays.
    void Activate() override;
    // Takes the perk away again as Activate gave it.
    void Deactivate() override;
    string GetName() const override { return name.str(); }
    // Id "sell_" + name, the name-and-about hint with the base's part,
    // the icon of the id, kind 13.
    bool FillInfo(InventoryItemInfo& info) const override;
    unsigned GetCategory() const override { return 4; }
    // The definition's name, perk and type (its need).
    void SetDefinition(const EnchantDefinition& definition);
    // The base fields, then cost, name, perk and type of another enchant.
    void CopyFrom(const InventoryItem& other) override;

    // "base_inventory", "cost", "name", "perk", "type"; loaded in any order.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    TreasureKeeper cost;
    eTag name;
    eTag perk;
    EnchantType type = AI::kPurchaseNone;

private:
    // The perk given (on) or taken away by type.
    void Apply(bool on);
};

}  // namespace Game
