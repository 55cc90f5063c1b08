#pragma once
// The weapons of the unit decoration data by their collection names
// ("group/weapon"): what a weapon offer may sell and what it costs.
//
//     if (const Game::UnitDecour::WeaponEntry* sword = Game::WeaponCollection::FindWeapon("blades/Sword"))
//         sword->price.Get(0);
#include "base/string.h"
#include "game/game_api.h"
#include "game/units/units_unit_decour.h"
#include "rix/value_info.h"

namespace Game {

class GAME_API WeaponCollection {
public:
    // The names of every weapon, "group/weapon", groups in name order,
    // weapons in group order (a browse function).
    static void CollectNames(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason reason);
    // The weapon named by the text after the first "/" (the whole text
    // without one), in lower case; null when none.
    static const UnitDecour::WeaponEntry* FindWeapon(const string& name);
};

}  // namespace Game
