#pragma once
// The item classes of the inventory, entered into the item factory by
// class name in one ordered table.
#include "game/game_api.h"

namespace Game {

// Registers "Weapon", "Armour", "Bottle", "ManaPotion", "HealthPotion",
// "Elixir", "Enchant" and "Artefact"; a second call does nothing. They leave the factory at exit,
// and the factory goes with its last class.
GAME_API void RegisterItems();

}  // namespace Game
