#pragma once
// Fighters for the tests of described unit actions: units of a kingdom with
// what a use asks of them (unit, nationality, classes, death, RPG module,
// level, health, mana, inventory, and an action manager when asked), and
// the kingdoms at war.
//
//     NorthAgainstSouth(true);                          // "east" allied to the north
//     xEntity::eEntity* hero = ActionFighter(scene, "north", 0.0f, 0.0f, true);
#include <initializer_list>

#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_mana.h"
#include "game/units/units_units_observer.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/rpg_rows.h"

// "north" and "south" at war; with the east, "east" allied to the north and
// at war with the south.
inline void NorthAgainstSouth(bool east = false)
{
    using Game::KingdomDescriptor;
    Game::UnitsObserver::Get();
    for (const char* name : {"north", "south", "east"})
        if (east || name[0] != 'e')
            Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag(name)));
    Game::Diplomacy* diplomacy = Game::Diplomacy::Get();
    diplomacy->SetRelation(KingdomDescriptor(eTag("north")), KingdomDescriptor(eTag("south")), Game::Diplomacy::enemy);
    if (!east)
        return;
    diplomacy->SetRelation(KingdomDescriptor(eTag("north")), KingdomDescriptor(eTag("east")), Game::Diplomacy::ally);
    diplomacy->SetRelation(KingdomDescriptor(eTag("east")), KingdomDescriptor(eTag("south")), Game::Diplomacy::enemy);
}

// A unit of the kingdom (none for null) at the place, with full health,
// the mana given of 100, a melee damage of 10 a second and the extenders
// given besides.
inline xEntity::eEntity* ActionFighter(ExtenderScene& scene, const char* kingdom, float x, float y,
                                       bool manager = false, float mana = 50.0f,
                                       std::initializer_list<const char*> extra = {})
{
    xEntity::eEntity* unit = scene.Entity({"test_unit", "test_nationality", "test_entity_classes", "ideath.unitdeath",
                                           "test_rpg", "level", "health", "mana", "test_inventory"},
                                          false);
    if (manager)
        unit->ExtenderCreate("actionmanager");
    for (const char* name : extra)
        unit->ExtenderCreate(name);
    if (kingdom)
        Homeland(unit, kingdom);
    const Vec3 at(x, y, 0.0f);
    unit->SetPlacement(&at, nullptr);
    unit->Spawn();
    Game::Health::Get(unit)->SetValue({100.0f, 0.0f, 100.0f}, true);
    Game::Extender<Game::Mana>(unit)->SetValue({mana, 0.0f, 100.0f});
    Game::Test::OwnRow(unit).dps[0] = 10.0f;
    return unit;
}
