#pragma once
// The unit decoration tables, one set for the whole game, read from
// "/gameData/units/unit_decour.xml": the weapons in their groups with their
// prices and items, and per unit type the weapon groups it may use, its
// armour grades and the models its level upgrades hang on it.
//
//     Game::UnitDecour::Load(false);                        // once
//     if (const auto* sword = Game::UnitDecour::Find(eTag("sword"))) ... sword->price.Get(0)
//     if (const auto* unit = Game::UnitDecour::FindUnit(eTag("knight")))
//         for (const auto& upgrade : unit->upgrades) ...
//     Game::UnitDecour::CanUseWeapon(knight->RawId(), "sword");
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_item.h"
#include "loombase/tag.h"
#include "scene/entity/entity_raw_id.h"

namespace Game {

class GAME_API UnitDecour {
public:
    static constexpr const char* kFile = "/gameData/units/unit_decour.xml";

    // A weapon of a group: its price and its "Weapon" item (null when the
    // item could not be made or read).
    struct WeaponEntry {
        Cost price;
        std::unique_ptr<InventoryItem> item;
        // The name the weapons table knows the entry by; empty when none.
        eTag name;
    };
    // An armour grade: its price and its "Armour" item.
    struct ArmourEntry {
        Cost price;
        std::unique_ptr<InventoryItem> item;
    };
    struct Upgrade {
        int32_t level = 0;
        // A resource name: lower case, '/' separated.
        string name;
        eTag attachPoint;
    };
    struct UnitRecord {
        eTag name;
        std::map<int32_t, ArmourEntry> armour;
        std::vector<eTag> useableWeapons;
        std::vector<Upgrade> upgrades;
    };
    // The entries are owned one by one, so that the weapons table's
    // pointers stay valid while a group of the same name is read again.
    using Group = std::vector<std::unique_ptr<WeaponEntry>>;

    // The tables, ordered by their keys' text.
    static std::map<eTag, Group>& Groups();
    static std::map<eTag, WeaponEntry*>& Weapons();
    static std::map<eTag, UnitRecord>& Units();
    // Empties the three tables.
    static void Clear();

    // Reads the file when force is given or no weapon group is loaded yet;
    // a document that loads replaces the tables. A file that does not load
    // keeps them and writes "Can't load file" with its name.
    static void Load(bool force);
    // The weapon entry of the name, or null.
    static const WeaponEntry* Find(const eTag& weapon);
    // The record of the unit type, by the raw id's name in lower case; null
    // when none.
    static const UnitRecord* FindUnit(const xEntity::xRaw::eId& unit);
    static const UnitRecord* FindUnit(const eTag& unit);
    // Whether one of the unit's weapon groups holds a weapon whose item
    // stands for the prototype of that name; false without a record.
    static bool CanUseWeapon(const xEntity::xRaw::eId& unit, const string& weapon);
};

}  // namespace Game
