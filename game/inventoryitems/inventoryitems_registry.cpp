// The item classes by name, in this order.
#include "game/inventoryitems/inventoryitems_registry.h"

#include <vector>

#include "game/ai/ai_enchant.h"
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/inventoryitems/inventoryitems_armour_collection.h"
#include "game/inventoryitems/inventoryitems_artefact.h"
#include "game/inventoryitems/inventoryitems_bottles_collection.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/inventoryitems/inventoryitems_bottle_wrap.h"
#include "game/inventoryitems/inventoryitems_bottle_editor.h"
#include "base/console.h"
#include "game/extenders/extenders_table.h"
#include "game/inventoryitems/inventoryitems_definitions_console.h"
#include "loombase/console_script.h"
#include "script/base.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/inventoryitems/inventoryitems_weapon_collection.h"
#include "game/inventoryitems/inventoryitems_weapon_console.h"
#include "game/inventoryitems/inventoryitems_weapon_editor.h"
#include "ui/pages.h"

namespace Game {

// Puts the inventory's item classes, its bottles, one extender, a set of console commands and two
// editor pages into their registries under text names. Constant tables pair a name with a function
// that knows the concrete type, so the loops that register need no types themselves. RegisterItems
// drives this through function-local statics, which run once on the first call and are torn down
// in reverse order at exit. The three collection infos here are namespace-scope objects instead:
// they are set up with the other static data and do not wait for RegisterItems.
const xScene::eExtender::eStaticInfo BottlesCollection::static_info("bottles_collection",
                                                                    &MakeSceneExtender<BottlesCollection>,
                                                                    &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo ArmourCollection::static_info("armour_collection",
                                                                   &MakeSceneExtender<ArmourCollection>,
                                                                   &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo WeaponCollection::static_info("weapon_collection",
                                                                   &MakeSceneExtender<WeaponCollection>,
                                                                   &xScene::eExtender::SE_Dummy, kAtStart);

namespace {

// The concrete class is hidden behind the function pointer: Enter<Armour> and Enter<Weapon> have
// the same signature, so different classes can share one constexpr array.
struct Row {
    const char* name;
    void (*enter)(const char* name);
};

template <class T>
void Enter(const char* name)
{
    ItemFactory::RegisterClass<T>(name, new InventoryItemCreator<T>(name));
}

// The bottles the catalogue's wraps are made of, by the same names.
constexpr const char* kBottles[] = {"Elixir", "ManaPotion", "HealthPotion"};

// Same shape as Enter, but the creator is also given the base class Bottle, since this factory
// deals in bottles and not in inventory items.
template <class T>
void EnterBottle(const char* name)
{
    BottleFactory::RegisterClass<T>(name, new Utility::TrivialConstructorObjectCreator<T, Bottle>(name));
}

// The plain bottle is no class of the factory.
constexpr Row kItems[] = {
    {"Armour", &Enter<Armour>},   {"Artefact", &Enter<Artefact>},         {"Weapon", &Enter<Weapon>},
    {"Enchant", &Enter<Enchant>}, {"Elixir", &Enter<Elixir>},             {"HealthPotion", &Enter<HealthPotion>},
    {"ManaPotion", &Enter<ManaPotion>},
};

struct CommandRow {
    const char* name;
    xScript::eAtom* (*make)();
};

constexpr CommandRow kCommands[] = {
    {"vhEnumAllArtefacts", &MakeEnumArtefactsCommand},
    {"vhEnumElixirs", &MakeEnumElixirsCommand},
    {"vhEnumEnchants", &MakeEnumEnchantsCommand},
    {"vhTestWeaponCost", &MakeTestWeaponCostCommand},
    {"vhWeaponEditor", &MakeWeaponEditorCommand},
    {"vhBottleEditor", &MakeBottleEditorCommand},
};

constexpr ExtenderRow kExtenders[] = {
    {"vhinventory", &MakeExtender<VhInventory>},
};

// Holds the names entered until exit, then takes them out again.
struct Entered {
    Entered()
    {
        // Table order is registration order, so moving a row in kItems changes the order in which
        // the factory receives the classes.
        for (const Row& row : kItems)
            row.enter(row.name);
        // The index and the template argument must agree by hand: slot 1 holds "ManaPotion" and so
        // goes with EnterBottle<ManaPotion>. After a reordering of kBottles the code would still
        // compile but enter classes under each other's names.
        EnterBottle<Elixir>(kBottles[0]);
        EnterBottle<ManaPotion>(kBottles[1]);
        EnterBottle<HealthPotion>(kBottles[2]);
    }
    ~Entered()
    {
        // Removal needs the names alone, so a new row in kItems is covered here without further
        // work. A new bottle needs both an entry in kBottles and an EnterBottle call above, or
        // this destructor would remove a name that was not entered.
        for (const Row& row : kItems)
            ItemFactory::UnregisterClass(row.name);
        for (const char* name : kBottles)
            BottleFactory::UnregisterClass(name);
    }
    // A copy would run the destructor a second time and take the same names out twice.
    Entered(const Entered&) = delete;
    Entered& operator=(const Entered&) = delete;
};

}  // namespace

void RegisterItems()
{
    // Declared first and therefore destroyed last: the extender entries and the editor pages below
    // are gone before the item classes leave their factories.
    static const Entered entered;
    static const std::vector<xEntity::eFactoryEntry> entries = MakeFactoryEntries(kExtenders);
    (void)entries;
    // The bool exists just to make the loop run once. It has no destructor, so unlike the classes
    // in Entered the commands are not taken out again here.
    static const bool commands = [] {
        for (const CommandRow& row : kCommands)
            xConsole::StaticBase().AtomRegister(row.name, row.make);
        return true;
    }();
    (void)commands;
    static const xUi::ePageEntry weaponEditor(WeaponEditor::kWindow, &WeaponEditor::Make, WeaponEditor::kWindow);
    static const xUi::ePageEntry bottleEditor(BottleEditor::kWindow, &BottleEditor::Make, BottleEditor::kWindow);
}

}  // namespace Game
