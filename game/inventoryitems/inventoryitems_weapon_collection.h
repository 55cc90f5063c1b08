#pragma once
// The scene's list of weapon items ("weapon_collection"): a copy of every
// weapon of the unit decoration data, named "<group>/<weapon>", filled when
// the scene sets it up; and the weapons by those names, what a weapon offer
// may sell and what it costs.
//
//     if (const Game::UnitDecour::WeaponEntry* sword = Game::WeaponCollection::FindWeapon("blades/Sword"))
//         sword->price.Get(0);
//     Game::WeaponCollection::Get()->FindItem("blades/sword");   // the scene's copy
#include "base/string.h"
#include "game/game_api.h"
#include "game/inventoryitems/internal/inventoryitems_scene_items_collection.h"
#include "game/units/units_unit_decour.h"
#include "rix/value_info.h"

namespace Game {

class GAME_API WeaponCollection : public SceneItemsCollection {
public:
    SCENE_EXTENDER_KIND(WeaponCollection);

    // Every weapon of every group, cloned, in order; a weapon without item
    // is left out with an error line.
    void Fill() override;

    // The editor names of the scene's weapon list, in order; without one in
    // the scene, "group/weapon" of every weapon of the unit decoration data
    // (a browse function).
    static void CollectNames(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason reason);
    // The weapon named by the text after the first "/" (the whole text
    // without one), in lower case; null when none.
    static const UnitDecour::WeaponEntry* FindWeapon(const string& name);
};

}  // namespace Game
