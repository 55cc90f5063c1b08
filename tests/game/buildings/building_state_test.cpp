// The building's state from its construction flag, level and health, its
// spawn, the announcement of each change, the attack flag, the magic repair
// and the one destroyed event.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "building_support.h"
#include "game/ai/ai_attacker.h"
#include "game/extenders/extenders_home.h"
#include "game/units/units_entity_classes.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene_state.h"
#include "tests/game/support/event_recorder.h"

namespace {

using Game::Building;
using States = std::vector<std::pair<int, int>>;

TEST(BuildingStateTest, TheStateFollowsConstructionLevelAndHealth)
{
    struct Case {
        bool inBuild;
        int level;
        float health;
        float max;
        int state;
        bool broken;
        bool nearlyDestroyed;
    };
    // The rows stand close on both sides of each limit: 95 of 100 is still whole and 94.9 is
    // broken, 5 is still broken and 4.9 is very broken. IsBroken is false for the very broken one,
    // so the two queries do not overlap. A first construction at 0 of 100 is not nearly destroyed,
    // but an upgrade at 3 of 100 is.
    const Case cases[] = {
        {false, 0, 95.0f, 100.0f, Building::kWhole, false, false},
        {false, 0, 94.9f, 100.0f, Building::kBroken, true, false},
        {false, 0, 5.0f, 100.0f, Building::kBroken, true, false},
        {false, 0, 4.9f, 100.0f, Building::kVeryBroken, false, true},
        // A first construction whatever its health.
        {true, 0, 0.0f, 100.0f, Building::kBuilding, false, false},
        {true, 0, 100.0f, 100.0f, Building::kBuilding, false, false},
        // An upgrade even when nearly destroyed.
        {true, 2, 3.0f, 100.0f, Building::kUpgrading, false, true},
        {false, 1, 50.0f, 100.0f, Building::kBroken, true, false},
        // A maximum that data left at 0 counts as whole, never NaN.
        {false, 0, 0.0f, 0.0f, Building::kWhole, false, false},
    };
    for (const Case& c : cases) {
        BuildingWorld world;
        xEntity::eEntity* entity = world.Building(c.health, c.max);
        // Level 0 adds no upgrades extender at all, so those rows also show that its absence reads
        // as a first construction.
        if (c.level > 0)
            BuildingWorld::Level(entity, c.level);
        Building* building = BuildingWorld::Of(entity);
        // Set after the spawn, because spawning with full health clears the flag and would undo an
        // earlier value.
        building->in_build = c.inBuild;
        EXPECT_EQ(building->GetState(), c.state) << c.health << " of " << c.max << " level " << c.level;
        EXPECT_EQ(building->IsBroken(), c.broken) << c.health;
        EXPECT_EQ(building->IsNearlyDestroyed(), c.nearlyDestroyed) << c.health;
    }
}

// With the flag cleared and no health to read, the state is kNone and each query answers false:
// such a building counts neither as built nor as damaged.
TEST(BuildingStateTest, WithoutHealthTheQueriesAreNeutral)
{
    // BuildingWorld would add the health extender, so the entity is made directly in an extender
    // scene.
    ExtenderScene scene;
    xEntity::eEntity* entity = scene.Entity({"building"});
    Building* building = BuildingWorld::Of(entity);
    EXPECT_TRUE(building->in_build);  // nothing told the spawn it is complete
    building->in_build = false;
    EXPECT_FALSE(building->IsBuilt());
    EXPECT_FALSE(building->IsBroken());
    EXPECT_FALSE(building->IsNearlyDestroyed());
    EXPECT_EQ(building->GetState(), Building::kNone);
    // The announcement reaches the building alone: it has no home.
    StateProbe* probe = StateProbe::On(entity);
    building->in_build = true;
    // Called directly instead of stepping the scene. The flag alone is enough for kBuilding, even
    // without health.
    building->Update();
    EXPECT_EQ(probe->changes, (States{{Building::kNone, Building::kBuilding}}));
}

// The building keeps the health it read until the entity's extenders
// change: one deleted, or another added, is read afresh.
TEST(BuildingStateTest, TheStateFollowsTheHealthExtenderThatTheEntityHasNow)
{
    BuildingWorld world;
    xEntity::eEntity* entity = world.Building(100.0f, 100.0f);
    Building* building = BuildingWorld::Of(entity);
    building->in_build = false;
    EXPECT_EQ(building->GetState(), Building::kWhole);
    // No step lies between the removal and the query, so GetState itself has to notice that the
    // health is gone.
    entity->Extenders()->Remove(Game::Extender<Game::Health>(entity));
    EXPECT_EQ(building->GetState(), Building::kNone);
    EXPECT_FALSE(building->IsBuilt());
    entity->ExtenderCreate("health");
    BuildingWorld::Health(entity, 50.0f, 100.0f);
    EXPECT_EQ(building->GetState(), Building::kBroken);
    // GetState answers at once, while lastState is brought up to date by the quant and so needs a
    // step.
    world.scene.Step(100);
    EXPECT_EQ(building->lastState, Building::kBroken);
}

TEST(BuildingStateTest, SpawningAnnouncesTheBuildingAndCompletesAFullOne)
{
    BuildingWorld world;
    // The recorders must exist before the building is made, because Building spawns the entity
    // before it returns.
    EventRecorder<Game::BuildingEvent> spawning(Game::EVENT_BUILDING_SPAWNING);
    EventRecorder<Game::BuildingEvent> spawned(Game::EVENT_BUILDING_SPAWNED);
    xEntity::eEntity* full = world.Building(100.0f, 100.0f, {"entityclasses", "test_attacker"});
    ASSERT_EQ(spawning.records.size(), 1u);
    EXPECT_EQ(spawning.records[0].building, BuildingWorld::Of(full));
    EXPECT_EQ(spawning.records[0].entity, full);
    EXPECT_EQ(spawned.records.size(), 1u);
    // Complete before its first quant, of class "building", and kept with
    // the mission's entities.
    EXPECT_FALSE(BuildingWorld::Of(full)->in_build);
    EXPECT_EQ(full->Manager(), xScene::MT_MISSION);
    EXPECT_TRUE(Game::EntityClasses::Has(full, Game::EntityClasses::Tags().building));
    EXPECT_EQ(Game::Extender<Game::Attacker>(full)->lockState, 0u);
    EXPECT_TRUE(full->Flag(xEntity::xFlags::dont_store_skeleton_state));

    // Under its first construction it does not attack.
    xEntity::eEntity* site = world.Building(99.0f, 100.0f, {"test_attacker"});
    // Completion at the spawn asks for full health, not for the 95 percent that counts as whole:
    // 99 of 100 stays a construction site.
    EXPECT_TRUE(BuildingWorld::Of(site)->IsBuilding());
    EXPECT_EQ(Game::Extender<Game::Attacker>(site)->lockState, 2u);
    world.scene.Step(100);
    EXPECT_EQ(BuildingWorld::Of(site)->lastState, Building::kBuilding);
}

TEST(BuildingStateTest, EachChangeIsAnnouncedOnceToTheBuildingAndTheUnitsOfItsHome)
{
    BuildingWorld world;
    // Half health leaves the construction flag set at the spawn, so the first state announced is
    // kBuilding.
    xEntity::eEntity* entity = world.Building(50.0f, 100.0f, {"home"});
    xEntity::eEntity* inside = world.scene.Entity({});
    xEntity::eEntity* coming = world.scene.Entity({});
    auto* home = Game::Extender<Game::Home>(entity);
    home->AddInhabitant(inside);
    home->AddVisitor(coming);
    // The probes are attached before the first step, so they hear the change from kNone. The unit
    // living inside and the one only visiting must hear the same list as the building itself.
    std::vector<StateProbe*> probes{StateProbe::On(entity), StateProbe::On(inside), StateProbe::On(coming)};

    world.scene.Step(100);
    BuildingWorld::Of(entity)->in_build = false;
    world.scene.Step(100);
    // Nothing has changed since the step before, so a repeated notice would make the lists longer
    // than expected.
    world.scene.Step(100);
    BuildingWorld::Health(entity, 100.0f, 100.0f);
    world.scene.Step(100);
    // Whole lists are compared, so a missing, doubled or misplaced notice fails. Each old state is
    // the new state of the entry before it.
    const States expected{{Building::kNone, Building::kBuilding},
                          {Building::kBuilding, Building::kBroken},
                          {Building::kBroken, Building::kWhole}};
    for (const StateProbe* probe : probes)
        EXPECT_EQ(probe->changes, expected);
}

TEST(BuildingStateTest, EnemiesMayAttackOnceTheHealthPassedTheLimitForGood)
{
    BuildingWorld world;
    xEntity::eEntity* entity = world.Building(30.0f, 100.0f);
    Building* building = BuildingWorld::Of(entity);
    world.scene.Step(100);
    EXPECT_FALSE(building->can_attack);  // not above 30 %
    // The flag is worked out in the quant, so each new health needs a step before it is looked at.
    BuildingWorld::Health(entity, 30.5f, 100.0f);
    world.scene.Step(100);
    EXPECT_TRUE(building->can_attack);
    // A permission once given stays: the drop to 1 percent, far below the limit, does not take it
    // back.
    BuildingWorld::Health(entity, 1.0f, 100.0f);
    world.scene.Step(100);
    EXPECT_TRUE(building->can_attack);
}

TEST(BuildingStateTest, DeletingSendsTheDestroyedEventOnceAndEndsTheMagicRepair)
{
    BuildingWorld world;
    xEntity::eEntity* entity = world.Building(10.0f, 100.0f, {"entityclasses"});
    Game::Extender<Game::EntityClasses>(entity)->Add(eTag("magic_construction"));
    auto* health = Game::Extender<Game::Health>(entity);
    // Half a second of repair adds 15, and 10 + 15 is 25.
    world.scene.Step(500);
    EXPECT_FLOAT_EQ(health->Current(), 25.0f);  // 30 a second

    EventRecorder<Game::BuildingEvent> destroyed(Game::EVENT_BUILDING_DESTROYED);
    xEntity::NC_Delete().Send(entity);
    // The notices are sent by hand and the entity is still used afterwards, so the second one
    // shows that the building remembers having announced its end.
    xEntity::NC_Delete().Send(entity);
    ASSERT_EQ(destroyed.records.size(), 1u);
    EXPECT_EQ(destroyed.records[0].building, BuildingWorld::Of(entity));
    // Another half second would bring the health to 40 if the repair still ran.
    world.scene.Step(500);
    EXPECT_FLOAT_EQ(health->Current(), 25.0f);
}

// The quant reads what the health and classes extenders told the building:
// each way of changing them shows in the next quant, the class taken away
// as well as given.
TEST(BuildingStateTest, TheQuantFollowsEachChangeOfTheHealthAndTheClasses)
{
    struct Case {
        const char* change;
        void (*apply)(Game::Health&);
        int state;
    };
    const Case cases[] = {
        {"SetHealth", [](Game::Health& h) { h.SetHealth(40.0f, false); }, Building::kBroken},
        {"SetHealth forced while locked", [](Game::Health& h) {
             // The lock comes first, to show that a forced change gets through it and still
             // reaches the building.
             h.LocalLock(true);
             h.SetHealth(2.0f, true);
         }, Building::kVeryBroken},
        {"SetValue", [](Game::Health& h) { h.SetValue(Utility::ValueBounds<float>(3.0f, 0.0f, 100.0f), false); }, Building::kVeryBroken},
        // A building keeps its current health: 100 of 200 is half.
        {"SetMaxHealth", [](Game::Health& h) { h.SetMaxHealth(200.0f); }, Building::kBroken},
    };
    for (const Case& c : cases) {
        BuildingWorld world;
        xEntity::eEntity* entity = world.Building(100.0f, 100.0f);
        BuildingWorld::Of(entity)->in_build = false;
        // This step settles lastState at kWhole, so the next one reaches the expected state only
        // if the quant notices the change.
        world.scene.Step(100);
        ASSERT_EQ(BuildingWorld::Of(entity)->lastState, Building::kWhole);
        c.apply(*Game::Extender<Game::Health>(entity));
        world.scene.Step(100);
        EXPECT_EQ(BuildingWorld::Of(entity)->lastState, c.state) << c.change;
    }

    BuildingWorld world;
    // The same building is stepped without the class, with it and without it again. Only the
    // middle half second adds its 15, so the health reads 10, 25 and 25.
    xEntity::eEntity* entity = world.Building(10.0f, 100.0f, {"entityclasses"});
    auto* classes = Game::Extender<Game::EntityClasses>(entity);
    auto* health = Game::Extender<Game::Health>(entity);
    world.scene.Step(500);
    EXPECT_FLOAT_EQ(health->Current(), 10.0f);
    classes->Add(eTag("magic_construction"));
    world.scene.Step(500);
    EXPECT_FLOAT_EQ(health->Current(), 25.0f);
    classes->Remove(eTag("magic_construction"));
    world.scene.Step(500);
    EXPECT_FLOAT_EQ(health->Current(), 25.0f);
}

}  // namespace
