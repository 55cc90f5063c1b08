// Health and mana: clamped changes with the requested difference, locks,
// maxima from the RPG module, regeneration, bottles and the stored forms.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../support/event_recorder.h"
#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_mana.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/magic/magic_rpg_module.h"
#include "support/sdl_text.h"
#include "../support/rpg_rows.h"

namespace {

using Game::Health;
using Game::Mana;
using Bounds = Utility::ValueBounds<float>;

// Each test gets its own scene and a recorder for health events. Entities come from WithHealth
// when a test needs set numbers, or straight from the scene when the spawn, the stored form or
// mana is what it checks.
class HealthManaTest : public testing::Test {
protected:
    // A spawned entity with health at current of max (and the extra
    // extenders named).
    Health* WithHealth(float current, float max, std::initializer_list<const char*> extra = {})
    {
        // The entity is spawned before health is added, so health joins a living entity here and
        // its numbers come from the next write, not from the spawn.
        xEntity::eEntity* entity = scene.Entity(extra);
        entity->ExtenderCreate("health");
        Health* health = Game::Extender<Health>(entity);
        // The second argument forces the write past a lock. The write may itself send an event, so
        // the records are emptied after it and a test counts just the events of its own calls.
        health->SetValue(Bounds(current, 0, max), true);
        changes.records.clear();
        return health;
    }

    // Declared before the recorder, so the recorder is destroyed first, while the scene still
    // stands.
    ExtenderScene scene;
    EventRecorder<Game::eValueChanged> changes{Game::EVENT_HEALTH_CHANGED};
};

TEST_F(HealthManaTest, SetHealthStoresTheClampedValueAndSendsTheRequestedDifference)
{
    // The stored value and the reported difference are kept apart because they disagree once a
    // request leaves the range.
    struct Case {
        float value;
        float stored;
        size_t events;
        float difference;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Starting from 50 of 100: asking for 150 stores 100 but reports 150 - 50 = 100, not the 50
    // really gained; asking for -20 stores 0 and reports -70. Asking for the present value, or for
    // a value that is not a number, stores nothing new and sends no event.
    for (const Case& c : {Case{150, 100, 1, 100}, Case{-20, 0, 1, -70}, Case{50, 50, 0, 0}, Case{30, 30, 1, -20},
                          Case{nan, 50, 0, 0}}) {
        Health* health = WithHealth(50, 100);
        health->SetHealth(c.value, false);
        EXPECT_EQ(health->Current(), c.stored) << c.value;
        ASSERT_EQ(changes.records.size(), c.events) << c.value;
        if (c.events) {
            EXPECT_EQ(changes.records[0].difference, c.difference) << c.value;
            EXPECT_EQ(changes.records[0].entity, health->Owner());
        }
    }
}

TEST_F(HealthManaTest, ALockedEntityChangesOnlyWhenForced)
{
    // The local lock goes first, so its pass cannot succeed merely because the global lock is
    // already on.
    for (bool global : {false, true}) {
        Health* health = WithHealth(50, 100);
        global ? health->GlobalLock(true) : health->LocalLock(true);
        health->SetHealth(10, false);
        // Both ways of writing have to respect the lock, so each is tried unforced before the
        // forced call.
        health->SetValue(Bounds(5, 0, 100), false);
        EXPECT_EQ(health->Current(), 50);
        EXPECT_TRUE(changes.records.empty());
        health->SetHealth(10, true);
        EXPECT_EQ(health->Current(), 10);
    }
}

TEST_F(HealthManaTest, NewMaximumKeepsAUnitsShareAndABuildingsHealth)
{
    // A unit at 50 of 100 holds half, so a maximum of 200 brings it to 100. A building keeps its
    // 50 points, and loses some only when the new maximum of 20 lies below them.
    Health* unit = WithHealth(50, 100);
    unit->SetMaxHealth(200);
    EXPECT_EQ(unit->Current(), 100);
    EXPECT_EQ(unit->Max(), 200);
    Health* building = WithHealth(50, 100, {"test_building"});
    building->SetMaxHealth(200);
    EXPECT_EQ(building->Current(), 50);
    EXPECT_EQ(building->Max(), 200);
    building->SetMaxHealth(20);
    EXPECT_EQ(building->Current(), 20);
    // With a maximum of 0 there is no share to work out, since that would divide by zero.
    Health* empty = WithHealth(0, 0);
    empty->SetMaxHealth(80);  // no share to keep: full
    EXPECT_EQ(empty->Current(), 80);
}

TEST_F(HealthManaTest, AMaximumNotSetIsReportedNamingTheEntityAndTaken)
{
    ReportRecorder reports;
    Health* health = WithHealth(50, 100);
    // Zero is reported but still stored, so code that reads Max() has to cope with 0.
    health->SetMaxHealth(0);
    EXPECT_EQ(health->Max(), 0);
    ASSERT_EQ(reports.lines.size(), 1u);
    // The text is checked in two pieces because the entity's own description stands between them.
    // The number in brackets is part of the expected text.
    EXPECT_NE(reports.lines[0].find("EntityExtenders/Health(260) : Max health for entity \""), string::npos);
    EXPECT_NE(reports.lines[0].find("\" not set. Check \"rpg_params.xml\" for errors."), string::npos);
}

TEST_F(HealthManaTest, MaximaComeFromTheRpgModuleAtSpawnAndLevelChange)
{
    // Left unspawned so that the module's row can be filled first; the maxima are read from it
    // during Spawn.
    xEntity::eEntity* unit = scene.Entity({"health", "mana", "test_rpg"}, false);
    Game::RPGModule* rpg = Game::RPGModule::Get(unit);
    Game::Test::OwnRow(rpg).maxhealth = 300;
    Game::Test::OwnRow(rpg).maxmana = 40;
    unit->Spawn();
    EXPECT_EQ(Game::Extender<Health>(unit)->Max(), 300);
    EXPECT_EQ(Game::Extender<Mana>(unit)->Max(), 40);
    // Changing the row does nothing by itself: the level notice makes health read it again. The
    // mana notice further down carries its new maximum along instead.
    Game::Test::OwnRow(rpg).maxhealth = 600;
    Game::NC_LevelChanged(2, false).Send(unit);
    EXPECT_EQ(Game::Extender<Health>(unit)->Max(), 600);
    Game::NC_SetMaxMana(80).Send(unit);
    EXPECT_EQ(Game::Extender<Mana>(unit)->Max(), 80);

    // Without a module the definition's maximum stays.
    xEntity::eEntity* plain = scene.Entity({"health"});
    EXPECT_EQ(Game::Extender<Health>(plain)->Max(), 1);
}

TEST_F(HealthManaTest, ManaRegeneratesOnePointPerSecondInGameModeOnly)
{
    xEntity::eEntity* unit = scene.Entity({"mana"});
    Mana* mana = Game::Extender<Mana>(unit);
    // One point of room below the maximum. Half a second outside game mode adds nothing, half a
    // second inside gives 10.5, and two more seconds would give 12.5 but stop at 11.
    mana->SetValue(Bounds(10, 0, 11));
    scene.Step(500);
    EXPECT_EQ(mana->Current(), 10);  // not in game mode
    scene.scene.GameMode(true);
    scene.Step(500);
    EXPECT_FLOAT_EQ(mana->Current(), 10.5f);
    scene.Step(1000);
    scene.Step(1000);
    EXPECT_EQ(mana->Current(), 11);  // at its maximum
}

TEST_F(HealthManaTest, ABottleIsDrunkOnlyBelowTheShare)
{
    struct Case {
        float current;
        bool drunk;
    };
    // The limit is 30 percent and the comparison is strict: 30 of 100 does not drink, 29.9 does.
    for (const Case& c : {Case{30, false}, Case{29.9f, true}, Case{80, false}}) {
        Health* health = WithHealth(c.current, 100, {"test_inventory"});
        auto* inventory = Game::Extender<Game::VhInventory>(health->Owner());
        // The mana potion goes in first, so a search that took the first bottle of whatever kind
        // would remove it and fail the check on item 0.
        inventory->AddItem(std::make_unique<Game::ManaPotion>(), true);
        inventory->AddItem(std::make_unique<Game::HealthPotion>(), true);
        inventory->AddItem(std::make_unique<Game::HealthPotion>(), true);
        EXPECT_EQ(Health::DrinkPotionIfLow(health->Owner()), c.drunk) << c.current;
        // A drunk potion is gone; the mana potion is never the one.
        ASSERT_EQ(inventory->Items(0).size(), c.drunk ? 2u : 3u) << c.current;
        EXPECT_STREQ(inventory->Items(0)[0]->GetClassName(), "ManaPotion");
    }
    // Neither a null entity nor one with an inventory but no mana extender is an error; both give
    // false.
    EXPECT_FALSE(Health::DrinkPotionIfLow(nullptr));
    EXPECT_FALSE(Mana::DrinkPotionIfLow(scene.Entity({"test_inventory"})));
}

TEST_F(HealthManaTest, HealthBlocksLoadInTheirThreeForms)
{
    struct Case {
        const char* block;
        bool building;
        float current;
        float max;
    };
    for (const Case& c : {
             // A maximum alone fills health to it, and an empty block leaves 1 of 1. The two rpg
             // forms take 500 from the row: a unit starts full, a building at a tenth, 50. In the
             // older value form the keys may differ in case, and 90 over a maximum of 40 is cut to
             // 40. Unknown keys are passed over.
             Case{"{value_new {max 200}}", false, 200, 200},
             Case{"", false, 1, 1},
             Case{"{value_new {rpg_building}}", true, 50, 500},
             Case{"{value_new {rpg_unit}}", false, 500, 500},
             Case{"{value_new {max 200} {current 20} {other 1}}", false, 20, 200},
             Case{"{value {value 30} {usemin 1} {min 0} {usemax 1} {max 40}}", false, 30, 40},
             Case{"{value {Value 90} {Max 40}}", false, 40, 40},
             Case{"{local_lock 1} {unknown 1 2}", false, 1, 1},
         }) {
        xEntity::eEntity* entity = scene.Entity({"test_rpg"});
        // The row has to hold its 500 before Load, which is where the rpg forms ask for it.
        Game::Test::OwnRow(Game::RPGModule::Get(entity)).maxhealth = 500;
        if (c.building)
            entity->ExtenderCreate("test_building");
        entity->ExtenderCreate("health");
        Health* health = Game::Extender<Health>(entity);
        xTest::eTextReader text(c.block);
        health->Load(text.reader);
        EXPECT_EQ(health->Current(), c.current) << c.block;
        EXPECT_EQ(health->Max(), c.max) << c.block;
    }
}

TEST_F(HealthManaTest, StoredBlocksReadBackTheValues)
{
    // Store gets a default-made object to compare with here and null for mana below, so both have
    // to work.
    Health prototype;
    Health* health = WithHealth(20, 200);
    health->LocalLock(true);
    const string health_text = xTest::Written([&](auto& w) { health->Store(w, &prototype); });
    EXPECT_EQ(health_text, "{value_new {max 200}\r\n\t{current 20}\r\n}\r\n{local_lock 1}\r\n");
    // Starts from 0 of 1, unlike the stored 20 of 200, so equal values afterwards can come only
    // from the load.
    Health* loaded = WithHealth(0, 1);
    xTest::eTextReader health_reader(health_text);
    loaded->Load(health_reader.reader);
    EXPECT_EQ(loaded->Value(), health->Value());
    EXPECT_TRUE(loaded->LocalLocked());

    Mana* mana = Game::Extender<Mana>(scene.Entity({"mana"}));
    // The three numbers and the two flags all differ from their neighbours, so a mix-up of fields
    // in the stored form would show.
    mana->SetValue(Bounds(7, 1, 9, true, false));
    const string mana_text = xTest::Written([&](auto& w) { mana->Store(w, nullptr); });
    Mana* back = Game::Extender<Mana>(scene.Entity({"mana"}));
    xTest::eTextReader mana_reader(mana_text);
    back->Load(mana_reader.reader);
    EXPECT_EQ(back->Value(), mana->Value()) << mana_text;
}

TEST_F(HealthManaTest, AMissingHealthIsReportedByTheCheckedLookUp)
{
    ReportRecorder reports;
    // Get is the look-up for callers that expect health to be there: it still returns null, but
    // leaves a report, so callers must check the result.
    EXPECT_EQ(Health::Get(scene.Entity({})), nullptr);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find(" - Cannot find 'Health' extender. Check '.def' file for errors: expression failed: "
                                    "extender != NULL"),
              string::npos)
        << reports.lines[0];
}

}  // namespace
