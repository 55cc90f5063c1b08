#pragma once
// Drinking elixirs: an elixir (inventoryitems_bottle.h) may be drunk only
// while its drinker does not have the perk it gives yet (CheckEntityPerk).
// The behaviours drink the first fitting elixir of the
// kinds a moment asks for (0 to 2 when attacked, 3 to 5 at work, 5 when
// hurt) and ask whether a unit carries a health potion.
//
//     Game::UseFirstElixir(unit, {0, 1, 2});   // true when one was drunk
//     if (!Game::HasHealthPotion(hero)) ...
#include <initializer_list>

#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_bottle.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// Whether the holder may drink the elixir: it has a perk and the holder's
// RPG module does not have it yet. False without either.
GAME_API bool CheckEntityPerk(const xEntity::eEntity* holder, const Elixir& elixir);

// The entity drinks the first elixir among its bottles whose type is one of
// those given and which CheckEntityPerk lets it drink; true when it used
// one. Nothing without an inventory.
GAME_API bool UseFirstElixir(xEntity::eEntity* entity, std::initializer_list<int> kinds);

// Whether the entity's inventory holds a health potion, in either group.
GAME_API bool HasHealthPotion(const xEntity::eEntity* entity);

}  // namespace Game
