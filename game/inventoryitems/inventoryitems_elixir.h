#pragma once
// Elixirs: bottles that give their drinker a perk. Each has a kind (its
// number in the elixir table: 0 "wisdom", 1 "strength", 2 "accuracy" and so
// on) and the perk it gives; it may be drunk only while the drinker does
// not have that perk yet (CheckEntityPerk).
//
//     auto elixir = std::make_unique<Game::Elixir>(1, eTag("strength_perk"));
//     inventory->Add(0, std::move(elixir));
//     Game::UseFirstElixir(unit, {0, 1, 2});   // drinks it: the perk is new
//     Game::UseFirstElixir(unit, {0, 1, 2});   // false: the perk is active
#include <initializer_list>

#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "loombase/tag.h"

namespace Game {

class GAME_API Elixir : public InventoryItem {
public:
    Elixir(int kind, eTag perk) : kind_(kind), perk_(std::move(perk)) {}

    // Applies the perk to the drinker's RPG module.
    void Use(xEntity::eEntity* owner) override;

    int Kind() const { return kind_; }
    const eTag& Perk() const { return perk_; }

private:
    int kind_;
    eTag perk_;
};

// Whether the holder may drink the elixir: its RPG module does not have
// the elixir's perk. False without an RPG module.
GAME_API bool CheckEntityPerk(const xEntity::eEntity* holder, const Elixir& elixir);

// The entity drinks the first elixir among its bottles whose kind is one
// of those given and whose perk it may take; true when it drank one.
// Nothing without an inventory.
GAME_API bool UseFirstElixir(xEntity::eEntity* entity, std::initializer_list<int> kinds);

// Whether the entity's inventory holds a health potion.
GAME_API bool HasHealthPotion(const xEntity::eEntity* entity);

}  // namespace Game
