#pragma once
// The item classes of the inventory, entered into the item factory by
// class name in one ordered table.
#include "game/game_api.h"

namespace Game {

// Registers "Armour", "Artefact", "Weapon", "Enchant", "Elixir",
// "HealthPotion" and "ManaPotion" in that order, the extender
// "vhinventory" and the console commands "vhEnumAllArtefacts",
// "vhEnumElixirs" and "vhEnumEnchants"; a second call does nothing. They leave the factory at exit,
// and the factory goes with its last class.
GAME_API void RegisterItems();

}  // namespace Game
