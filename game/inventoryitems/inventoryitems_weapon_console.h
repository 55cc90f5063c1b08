#pragma once
// The console command "vhTestWeaponCost" (weapon name): the money a weapon
// of the unit decoration data costs, as one console line; a name no weapon
// has writes "Can't get cost to weapon " and the name.
//
//     vhTestWeaponCost "blades/LongSword"   // 40
#include "game/game_api.h"

namespace xScript {
class eAtom;
}

namespace Game {

GAME_API xScript::eAtom* MakeTestWeaponCostCommand();

}  // namespace Game
