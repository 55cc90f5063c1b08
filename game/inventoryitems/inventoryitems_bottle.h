#pragma once
// Bottles: items with a price that a hero drinks, each reporting the
// purchase type it counts for (9 a mana potion, 10 a health potion, 11 plus
// the elixir kind's index an elixir, 20 a plain bottle), and the elixir
// kinds by name.
//
//     Game::Elixir speed;
//     speed.kind = Game::ElixirKindIndex(eTag("speed"));   // 6
//     speed.PurchaseType();                                // 17
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/inventoryitems/inventoryitems_item.h"

namespace Game {

// The nine elixir kinds in order; kind i counts for purchase type 11 + i.
constexpr int kElixirKinds = 9;
// The kind's name ("wisdom" ... "regeneration"); "" outside 0..8.
GAME_API const char* ElixirKindName(int kind);
// The index of the kind's name, or -1.
GAME_API int ElixirKindIndex(const eTag& name);

class GAME_API Bottle : public InventoryItem {
public:
    // The purchase type none.
    static constexpr int kPlain = 20;

    const char* GetClassName() const override { return "Bottle"; }
    std::unique_ptr<InventoryItem> Clone() const override;
    virtual int PurchaseType() const { return kPlain; }
    bool IsTransferable() const override { return false; }
    unsigned GetInventoryType() const override { return 0; }
    unsigned GetCategory() const override { return 1; }
    string GetName() const override { return name.str(); }
    // Drinking it counts a use; the flag stays clear.
    void Activate() override { ++uses; }

    Cost cost;
    // The bottle's definition name.
    eTag name;
    // How often it was drunk.
    int uses = 0;

    // The copy of the base fields, the cost and the name.
    void CopyBottle(const Bottle& other);
};

class GAME_API ManaPotion : public Bottle {
public:
    const char* GetClassName() const override { return "ManaPotion"; }
    std::unique_ptr<InventoryItem> Clone() const override;
    int PurchaseType() const override { return 9; }
};

class GAME_API HealthPotion : public Bottle {
public:
    const char* GetClassName() const override { return "HealthPotion"; }
    std::unique_ptr<InventoryItem> Clone() const override;
    int PurchaseType() const override { return 10; }
};

class GAME_API Elixir : public Bottle {
public:
    const char* GetClassName() const override { return "Elixir"; }
    unsigned GetCategory() const override { return 3; }
    std::unique_ptr<InventoryItem> Clone() const override;
    // 11 + kind; a kind outside 0..8 counts as a plain bottle.
    int PurchaseType() const override { return kind >= 0 && kind < kElixirKinds ? 11 + kind : kPlain; }

    int kind = 0;
};

}  // namespace Game
