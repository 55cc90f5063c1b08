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

    const char* ClassName() const override { return "Bottle"; }
    std::unique_ptr<InventoryItem> Clone() const override;
    virtual int PurchaseType() const { return kPlain; }

    Cost cost;

protected:
    // The copy of the base fields and the cost.
    void CopyBottle(const Bottle& other);
};

class GAME_API ManaPotion : public Bottle {
public:
    const char* ClassName() const override { return "ManaPotion"; }
    std::unique_ptr<InventoryItem> Clone() const override;
    int PurchaseType() const override { return 9; }
};

class GAME_API HealthPotion : public Bottle {
public:
    const char* ClassName() const override { return "HealthPotion"; }
    std::unique_ptr<InventoryItem> Clone() const override;
    int PurchaseType() const override { return 10; }
};

class GAME_API Elixir : public Bottle {
public:
    const char* ClassName() const override { return "Elixir"; }
    std::unique_ptr<InventoryItem> Clone() const override;
    // 11 + kind; a kind outside 0..8 counts as a plain bottle.
    int PurchaseType() const override { return kind >= 0 && kind < kElixirKinds ? 11 + kind : kPlain; }

    int kind = 0;
};

}  // namespace Game
