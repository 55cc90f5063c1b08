// The zone attack: whom it finds inside its zone through the observers,
// how it replaces a target that leaves, when it is done, the enemies it
// takes on and its stored form.
#include <gtest/gtest.h>

#include <string>

#include "../support/action_table.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "base/event.h"
#include "game/ai/tasks/tasks_attack_entity_in_zone_task.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_unit.h"
#include "game/units/units_units_observer.h"
#include "recording_mover.h"
#include "support/sdl_text.h"
#include "../support/rpg_rows.h"

namespace {

using Game::AI::AttackEntityInZoneStaticParams;
using Game::AI::AttackEntityInZoneTask;
using Game::AI::CandidateList;
using Game::AI::TaskStatus;

// A north fighter at the origin with a "slash"; north and south at war,
// east neutral; the zone around (10, 0) with radii 5 and 20.
class ZoneAttackTest : public testing::Test {
protected:
    ZoneAttackTest()
    {
        for (const char* name : {"north", "south", "east"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
        Game::Diplomacy::Get()->SetRelation(Game::KingdomDescriptor(eTag("north")),
                                            Game::KingdomDescriptor(eTag("south")), Game::Diplomacy::enemy);
        actions.Load({ActionTable::Melee("slash")});
        fighter = Unit("north", 0, 0, {"test_rpg", "test_attacker", "actionmanager", "test_recording_mover"});
        Game::Test::OwnRow(Game::Extender<Game::RPGModule>(fighter)).Distance.h2hDa = 1.5f;
        Game::UnitActions::ActionManager::Of(fighter)->AddAction(eTag("slash"));
        mover = Game::Extender<RecordingMover>(fighter);
        task.Init(fighter, nullptr, nullptr);
    }
    static void Place(xEntity::eEntity* entity, float x, float y)
    {
        const Vec3 at(x, y, 0.0f);
        const Vec3 dir(1.0f, 0.0f, 0.0f);
        entity->SetPlacement(&at, &dir);
    }
    // A living unit of the kingdom at (x, y) that the units observer lists.
    xEntity::eEntity* Unit(const char* kingdom, float x, float y, std::initializer_list<const char*> more = {})
    {
        xEntity::eEntity* unit = scene.Entity({"test_unit", "test_nationality", "ideath"});
        for (const char* name : more)
            unit->ExtenderCreate(name);
        Homeland(unit, kingdom);
        Place(unit, x, y);
        const Game::eEntityNumber spawned(unit, 0);
        eEvent(Game::UnitsObserver::kUnitSpawned, &spawned).Send();
        return unit;
    }
    xEntity::eEntity* Armed(const char* kingdom, float x, float y)
    {
        xEntity::eEntity* unit = Unit(kingdom, x, y, {"actionmanager"});
        Game::UnitActions::ActionManager::Of(unit)->AddAction(eTag("slash"));
        return unit;
    }
    xEntity::eEntity* Fort(const char* kingdom, float x, float y, bool attackable)
    {
        xEntity::eEntity* fort = scene.Entity({"test_building", "test_nationality", "ideath"});
        Homeland(fort, kingdom);
        Place(fort, x, y);
        Game::Extender<Game::Building>(fort)->can_attack = attackable;
        Game::BuildingObserver::Get()->Add(fort);
        return fort;
    }
    CandidateList Candidates(const AttackEntityInZoneStaticParams& zone)
    {
        CandidateList list;
        AttackEntityInZoneStaticParams copy = zone;
        task.CollectCandidates(list, &copy);
        return list;
    }
    void Begin(xEntity::eEntity* target)
    {
        Game::AI::AttackEntitySuccess chosen(1.0f, "AttackEntityInZoneTask", Game::AI::PathInfo(), target);
        task.Setup(&zone, &chosen);
        task.Start();
    }

    ExtenderScene scene;
    ActionTable actions;
    ReportRecorder reports;
    xEntity::eEntity* fighter = nullptr;
    RecordingMover* mover = nullptr;
    AttackEntityInZoneTask task;
    AttackEntityInZoneStaticParams zone{true, Vec2(10.0f, 0.0f), 5.0f, 20.0f};
};

TEST_F(ZoneAttackTest, TheCandidatesAreTheHostileUnitsAndBuildingsInsideTheZone)
{
    xEntity::eEntity* near = Unit("south", 12, 0);
    xEntity::eEntity* armed = Armed("south", 25, 0);
    Unit("south", 31, 0);
    Unit("east", 11, 0);
    Unit("north", 9, 0);
    Game::Extender<Game::Unit>(Unit("south", 13, 0))->canInteract = false;
    xEntity::eEntity* dead = scene.Entity({"test_unit", "test_nationality"});
    Homeland(dead, "south");
    Place(dead, 10, 1);
    xEntity::eEntity* fort = Fort("south", 5, 0, true);
    Fort("south", 6, 0, false);
    Fort("north", 7, 0, true);
    // Kingdoms in their order, their units in theirs, then the buildings.
    EXPECT_EQ(Candidates(zone), (CandidateList{near, armed, fort}));
    // Not aggressive: only the armed.
    AttackEntityInZoneStaticParams calm = zone;
    calm.isAggressive = false;
    EXPECT_EQ(Candidates(calm), CandidateList{armed});
    EXPECT_FALSE(task.RequiresPositiveAllure());
}

TEST_F(ZoneAttackTest, AZoneWithoutEnemiesEndsWithTheAttacksStatus)
{
    Begin(nullptr);
    EXPECT_EQ(task.CurrentTask(), &task.Attack());
    EXPECT_EQ(task.Update(), TaskStatus::Done);
    task.Stop();

    // One inside: it becomes the target and the task works on.
    xEntity::eEntity* enemy = Unit("south", 12, 0);
    Begin(nullptr);
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    EXPECT_EQ(task.Attack().Target(), enemy);
    task.Stop();
}

TEST_F(ZoneAttackTest, ATargetThatLeavesIsReplacedByOneInsideOrTheTaskIsDone)
{
    xEntity::eEntity* first = Unit("south", 12, 0);
    Begin(first);
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    ASSERT_EQ(task.Attack().Target(), first);
    Place(first, 40, 0);
    xEntity::eEntity* second = Unit("south", 15, 0);
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    EXPECT_EQ(task.Attack().Target(), second);
    EXPECT_EQ(task.CurrentTask(), &task.Attack());
    // The second leaves too, nobody is left inside: done.
    Place(second, 35, 0);
    EXPECT_EQ(task.Update(), TaskStatus::Done);
    task.Stop();
}

TEST_F(ZoneAttackTest, OnlyEnemiesWithinTheInnerRadiusAreTakenOn)
{
    // The target farther than the attack's reset distance, so that the
    // attack itself lets a near enemy take its place.
    xEntity::eEntity* first = Unit("south", 28, 0);
    Begin(first);
    xEntity::eEntity* far = Unit("south", 16, 0);
    xEntity::eEntity* near = Unit("south", 8, 0);
    EXPECT_TRUE(task.HandlesAttacker(nullptr));
    // Beyond the inner radius: ignored, the target kept.
    EXPECT_TRUE(task.HandlesAttacker(far));
    EXPECT_EQ(task.Attack().Target(), first);
    // Within it and no path: still answered, nothing changes.
    mover->exists = false;
    EXPECT_TRUE(task.HandlesAttacker(near));
    EXPECT_EQ(task.Attack().Target(), first);
    // With a path the attack turns to it.
    mover->exists = true;
    EXPECT_TRUE(task.HandlesAttacker(near));
    EXPECT_EQ(task.Attack().Target(), near);
    ASSERT_NE(task.Attack().GetSuccess(), nullptr);
    EXPECT_EQ(task.Attack().GetSuccess()->score, 100.0f);
    EXPECT_EQ(task.Attack().GetSuccess()->taskName, "AttackEntityTask");
    task.Stop();
}

TEST_F(ZoneAttackTest, TheRunningAttackAndTheZoneAreStoredAndReadBack)
{
    xEntity::eEntity* enemy = Unit("south", 12, 0);
    Begin(enemy);
    const std::string text = xTest::Written([&](auto& w) { task.Store(w); });
    EXPECT_LT(text.find("{base"), text.find("{attack_entity_task"));
    EXPECT_LT(text.find("{attack_entity_task"), text.find("{params"));
    AttackEntityInZoneTask loaded;
    loaded.Init(fighter, nullptr, nullptr);
    xTest::eTextReader in(text + " {center 1 2} {internal_radius 3} {external_radius 4}");
    loaded.Load(in.reader);
    EXPECT_EQ(loaded.CurrentTask(), &loaded.Attack());
    EXPECT_EQ(loaded.Attack().Target(), enemy);
    EXPECT_EQ(loaded.GetParams().externalRadius, 20.0f);
    EXPECT_EQ(loaded.GetParams().center, Vec2(10.0f, 0.0f));
    EXPECT_EQ(xTest::Written([&](auto& w) { loaded.Store(w); }), text);
    task.Stop();
}

}  // namespace
