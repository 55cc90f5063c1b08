#pragma once
// The item classes of the inventory, entered into the item factory by
// class name in one ordered table.
#include "game/game_api.h"

namespace Game {

// Registers "Armour", "Artefact", "Weapon", "Enchant", "Elixir",
// "HealthPotion" and "ManaPotion" in that order, the bottle factory's
// "Elixir", "ManaPotion" and "HealthPotion", the extender "vhinventory" and
// the console commands "vhEnumAllArtefacts", "vhEnumElixirs",
// "vhEnumEnchants" and "vhTestWeaponCost"; a second call does nothing.
// They leave their factories at exit, and each factory goes with its last
// class.
GAME_API void RegisterItems();

}  // namespace Game
