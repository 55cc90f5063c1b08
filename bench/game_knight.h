#pragma once
// The knight of the shopping benchmarks: its decoration record (armour of
// grade 1 worth 20, the sword of the group "blades" worth 15) and, on the
// hero, that armour worn and that sword wielded.
#include <memory>

#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/units/units_unit_decour.h"
#include "scene/entity/entity.h"

inline void DressKnight(xEntity::eEntity* hero)
{
    hero->RawId(xEntity::xRaw::eId("knight"));
    auto& record = Game::UnitDecour::Units()[eTag("knight")];
    record.armour[1].price.Set(0, 20.0f);
    auto& group = Game::UnitDecour::Groups()[eTag("blades")];
    auto entry = std::make_unique<Game::UnitDecour::WeaponEntry>();
    entry->price.Set(0, 15.0f);
    auto weapon = std::make_unique<Game::Weapon>();
    weapon->item = xEntity::xRaw::eId("sword");
    entry->item = std::move(weapon);
    entry->name = eTag("sword");
    Game::UnitDecour::Weapons()[eTag("sword")] = entry.get();
    group.push_back(std::move(entry));
    record.useableWeapons = {eTag("blades")};

    auto* inventory = Game::Extender<Game::VhInventory>(hero);
    auto armour = std::make_unique<Game::Armour>();
    armour->grade = 1;
    inventory->AddItem(std::move(armour), true);
    auto wielded = std::make_unique<Game::Weapon>();
    wielded->item = xEntity::xRaw::eId("sword");
    inventory->AddItem(std::move(wielded), true);
}
