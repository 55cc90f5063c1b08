#pragma once
// The scene's list of armour items ("armour_collection"): a copy of every
// armour grade of every unit type of the unit decoration data, named
// "<unit type>/<grade>", filled when the scene sets it up; and the grades by
// those names, what an armour offer may sell and what it costs.
//
//     if (const Game::UnitDecour::ArmourEntry* mail = Game::ArmourCollection::FindGrade(eTag("knight/1")))
//         mail->price.Get(0);
//     Game::ArmourCollection::Get()->FindItem("knight/1");   // the scene's copy
#include "game/game_api.h"
#include "game/inventoryitems/internal/inventoryitems_scene_items_collection.h"
#include "game/units/units_unit_decour.h"
#include "loombase/tag.h"
#include "rix/value_info.h"

namespace Game {

class GAME_API ArmourCollection : public SceneItemsCollection {
public:
    SCENE_EXTENDER_KIND(ArmourCollection);

    // Every grade's armour, cloned, unit types and grades in order.
    void Fill() override;

    // The editor names of the scene's armour list, in order; without one in
    // the scene, those of the unit decoration data's armour items (a browse
    // function).
    static void CollectNames(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason reason);
    // The grade of "<unit type>/<grade>" (the grade compared as an unsigned
    // 8-bit value), else the grade whose armour item has the name; null
    // when none.
    static const UnitDecour::ArmourEntry* FindGrade(const eTag& name);
};

}  // namespace Game
