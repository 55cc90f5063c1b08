#pragma once
// The console commands that list the item definition tables, one line a
// definition in table order: "vhEnumAllArtefacts", "vhEnumElixirs" and
// "vhEnumEnchants" ("Artefact {name = ring; perk = haste}").
#include "game/game_api.h"

namespace xScript {
class eAtom;
}

namespace Game {

GAME_API xScript::eAtom* MakeEnumArtefactsCommand();
GAME_API xScript::eAtom* MakeEnumElixirsCommand();
GAME_API xScript::eAtom* MakeEnumEnchantsCommand();

}  // namespace Game
