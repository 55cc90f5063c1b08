#pragma once
// The armour grades of the unit decoration data, by their armour items'
// names: what an armour offer may sell and what it costs.
//
//     if (const Game::UnitDecour::ArmourEntry* mail = Game::ArmourCollection::FindGrade(eTag("knight/mail")))
//         mail->price.Get(0);
#include "game/game_api.h"
#include "game/units/units_unit_decour.h"
#include "loombase/tag.h"
#include "rix/value_info.h"

namespace Game {

class GAME_API ArmourCollection {
public:
    // The names of every grade's armour item, units in name order, grades in
    // grade order (a browse function).
    static void CollectNames(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason reason);
    // The grade whose armour item has the name, or null.
    static const UnitDecour::ArmourEntry* FindGrade(const eTag& name);
};

}  // namespace Game
