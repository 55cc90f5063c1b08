#pragma once
// Bottles: the items a hero drinks. A health or mana potion restores its
// effect (a percentage of the maximum), an elixir gives its perk; drinking
// is the bottle's activation, which removes and destroys it. Each answers
// the purchase need it satisfies: 9 a mana potion, 10 a health potion,
// 11 + type an elixir, 20 a plain bottle.
//
//     Game::Elixir speed;
//     speed.type = Game::ElixirTypeFromName("SPEED");   // 6, whatever the case
//     speed.GetPurchaseNeed();                          // 17
//     hero->...->AddItem(std::make_unique<Game::HealthPotion>(), false)->Activate();   // drunk and gone
#include <cstddef>
#include <cstdint>

#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/inventoryitems/inventoryitems_item.h"

namespace xIo::xSdl {
class eReaderIterator;
}

namespace Game {

struct ElixirDefinition;

// The nine elixir types, 0 "wisdom" ... 8 "regeneration".
constexpr int32_t kElixirTypes = 9;
// The type of no name: the default of an elixir.
constexpr int32_t kNoElixirType = 9;
// The type's name; "" for one outside the table (9 and -1 among them).
GAME_API const char* ElixirTypeName(int32_t type);
// The type of the name, case-blind; -1 for a name not in the table.
GAME_API int32_t ElixirTypeFromName(const string& name);
// The purchase need an elixir of the type satisfies: 11 + type.
GAME_API unsigned ElixirPurchaseNeed(int32_t type);

class GAME_API Bottle : public InventoryItem {
public:
    Bottle() = default;

    // A bottle is made at every purchase and gone when drunk: bottles live
    // in rooms kept for them.
    static void* operator new(std::size_t size);
    static void operator delete(void* room, std::size_t size) noexcept;
    // The purchase need of none ("max").
    static constexpr unsigned kNoNeed = 20;

    const char* GetClassName() const override { return "Bottle"; }
    std::unique_ptr<InventoryItem> Clone() const override;
    bool IsTransferable() const override { return false; }
    unsigned GetInventoryType() const override { return 0; }
    unsigned GetCategory() const override { return 1; }
    string GetName() const override { return name.str(); }
    // Shows nothing of the item base.
    void Reflect(eEventable*) override {}
    // The purchase need the bottle satisfies.
    virtual unsigned GetPurchaseNeed() const { return kNoNeed; }
    // The base copy, then the cost and the name.
    void CopyBottle(const Bottle& other);
    // "inventory_base" (the item's keys), then "cost".
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    TreasureKeeper cost;
    // What the shops' catalogue knows the bottle by.
    eTag name;

protected:
    // The clones' copies: the item's (see InventoryItem), the cost, the
    // name, and each class's own fields.
    Bottle(const Bottle&) = default;

    // Takes the bottle out of its owner's inventory and destroys it: the
    // caller touches nothing of it afterwards.
    void Consume();
    // Reads the item's "bottle_base" into the bottle part; false for
    // another key.
    bool LoadBottleBase(xIo::xSdl::eReaderIterator& item);
};

// What the two potions share: the share of the maximum one drink restores.
class GAME_API Potion : public Bottle {
public:
    Potion() = default;
    unsigned GetCategory() const override { return 1; }
    void Deactivate() override {}
    // "effect (%)".
    void Reflect(eEventable* target) override;
    // The bottle copy, then the effect.
    void CopyPotion(const Potion& other);
    // "bottle_base" (the bottle's form), then "effect".
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    // Percent of the maximum.
    float effect = 0.0f;

protected:
    Potion(const Potion&) = default;

    // Drinking on the value and its maximum: the new value, or the value
    // itself for a maximum of 0.
    static float Restored(float value, float max, float effect);
};

class GAME_API ManaPotion : public Potion {
public:
    ManaPotion() = default;
    const char* GetClassName() const override { return "ManaPotion"; }
    string GetName() const override { return "ManaPotion"; }
    std::unique_ptr<InventoryItem> Clone() const override;
    unsigned GetPurchaseNeed() const override { return 9; }
    // Without mana the error line and the potion stays; else the effect
    // shown, the potion gone and the mana restored within its limits.
    void Activate() override;
    // Id "ManaPotion", its icon and hint, kind 3, then the base part.
    bool FillInfo(InventoryItemInfo& info) const override;

protected:
    ManaPotion(const ManaPotion&) = default;
};

class GAME_API HealthPotion : public Potion {
public:
    HealthPotion() = default;
    const char* GetClassName() const override { return "HealthPotion"; }
    string GetName() const override { return "HealthPotion"; }
    std::unique_ptr<InventoryItem> Clone() const override;
    unsigned GetPurchaseNeed() const override { return 10; }
    // As the mana potion, on the health, never forced: a locked health stays.
    void Activate() override;
    // Id "HealthPotion", its icon and hint, kind 2, then the base part.
    bool FillInfo(InventoryItemInfo& info) const override;

protected:
    HealthPotion(const HealthPotion&) = default;
};

class GAME_API Elixir : public Bottle {
public:
    Elixir() = default;
    // The definition's name and perk, the type of its type name.
    explicit Elixir(const ElixirDefinition& definition);

    const char* GetClassName() const override { return "Elixir"; }
    // The type's name ("" without one).
    string GetName() const override { return ElixirTypeName(type); }
    unsigned GetCategory() const override { return 3; }
    std::unique_ptr<InventoryItem> Clone() const override;
    unsigned GetPurchaseNeed() const override { return ElixirPurchaseNeed(type); }
    // The perk onto the owner's RPG module, the effect shown, the elixir
    // gone; without RPG module it is reported and stays.
    void Activate() override;
    void Deactivate() override {}
    // "Type", chosen among the types' names and kept by name, and "Perk".
    void Reflect(eEventable* target) override;
    // Id "sell_elixir_" + the type's name, its icon and hint, kind type + 4,
    // then the base part; false, nothing listed, for a type without name.
    bool FillInfo(InventoryItemInfo& info) const override;
    // The bottle copy, then the perk and the type.
    void CopyElixir(const Elixir& other);
    // "bottle_base", "perk", then "type" by name ("" without one); a name
    // read is matched case-blind, -1 when not in the table.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    eTag perk;
    int32_t type = kNoElixirType;

protected:
    Elixir(const Elixir&) = default;
};

}  // namespace Game
