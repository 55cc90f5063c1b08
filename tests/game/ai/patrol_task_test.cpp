// The patrol: the round made current and run in the first step, the fight
// sought only near the guard point, the round resumed in the step the
// fight ends, a round that fails, and the stored form.
#include <gtest/gtest.h>

#include <string>

#include "../support/action_table.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "base/event.h"
#include "game/ai/tasks/tasks_patrol_task.h"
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

using Game::AI::PatrolTask;
using Game::AI::TaskStatus;

// A north guard of the tower at the origin (zone radius 5, guard radius
// 10); north and south at war.
class PatrolTest : public testing::Test {
protected:
    // The kingdoms are added first because the relation and both nationalities refer to them by
    // tag. The action table is loaded before the guard is given "slash" from it. The task is
    // initialised last, when its unit already has its reach, its action and its owner building.
    PatrolTest()
    {
        for (const char* name : {"north", "south"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
        Game::Diplomacy::Get()->SetRelation(Game::KingdomDescriptor(eTag("north")),
                                            Game::KingdomDescriptor(eTag("south")), Game::Diplomacy::enemy);
        actions.Load({ActionTable::Melee("slash")});
        tower = scene.Entity({"test_building", "guard_point", "test_nationality"});
        Homeland(tower, "north");
        guard = Unit("north", 0, 0, {"test_rpg", "test_attacker", "actionmanager", "test_recording_mover"});
        Game::Test::OwnRow(Game::Extender<Game::RPGModule>(guard)).Distance.h2hDa = 1.5f;
        Game::UnitActions::ActionManager::Of(guard)->AddAction(eTag("slash"));
        // The round depends on this link: with the owner building cleared, as the last test does,
        // the first update fails.
        Game::Unit::SetOwnerBuilding(guard, tower);
        task.Init(guard, nullptr, nullptr);
    }
    ~PatrolTest() override
    {
        // A test may end with the patrol still running, as the first one does. Stopping it here
        // happens while the guard, the tower and the scene still exist, since members are
        // destroyed only after this body.
        if (task.IsActive())
            task.Stop();
    }
    static void Place(xEntity::eEntity* entity, float x, float y)
    {
        const Vec3 at(x, y, 0.0f);
        const Vec3 dir(1.0f, 0.0f, 0.0f);
        entity->SetPlacement(&at, &dir);
    }
    xEntity::eEntity* Unit(const char* kingdom, float x, float y, std::initializer_list<const char*> more = {})
    {
        xEntity::eEntity* unit = scene.Entity({"test_unit", "test_nationality", "ideath"});
        for (const char* name : more)
            unit->ExtenderCreate(name);
        Homeland(unit, kingdom);
        Place(unit, x, y);
        // The spawn event is sent by hand, after the kingdom and the place are set, so whoever
        // handles it finds the unit complete.
        const Game::eEntityNumber spawned(unit, 0);
        eEvent(Game::UnitsObserver::kUnitSpawned, &spawned).Send();
        return unit;
    }

    // Members are destroyed in reverse order: the task goes first and the scene last, after
    // everything that was made in it.
    ExtenderScene scene;
    ActionTable actions;
    ReportRecorder reports;
    xEntity::eEntity* tower = nullptr;
    xEntity::eEntity* guard = nullptr;
    PatrolTask task;
};

TEST_F(PatrolTest, TheFirstStepStartsTheRoundAndRunsIt)
{
    task.Start();
    // Starting chooses nothing yet; the round becomes current in the first update, which also
    // steps it, so it is walking already.
    EXPECT_EQ(task.CurrentTask(), nullptr);
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    EXPECT_EQ(task.CurrentTask(), &task.Guard());
    EXPECT_TRUE(task.Guard().Walking());
    EXPECT_STREQ(task.GetIconName(), "");
}

TEST_F(PatrolTest, AnEnemyIsSoughtOnlyWithinTheGuardRadiusOfThePoint)
{
    struct Case {
        float guardX;
        bool fights;
    };
    // The guard stands 10.5 and then 9.5 from the tower, on either side of the radius of 10, with
    // its enemy 3 further out each time. At 9.5 the enemy is 12.5 from the tower and is still
    // fought, so it is the guard's distance that decides, not the enemy's.
    for (const Case c : {Case{10.5f, false}, Case{9.5f, true}}) {
        SCOPED_TRACE(c.guardX);
        Place(guard, c.guardX, 0.0f);
        xEntity::eEntity* enemy = Unit("south", c.guardX + 3.0f, 0.0f);
        task.Start();
        EXPECT_EQ(task.Update(), TaskStatus::Working);
        EXPECT_EQ(task.CurrentTask() == &task.AttackInZone(), c.fights);
        if (c.fights) {
            EXPECT_EQ(task.AttackInZone().Attack().Target(), enemy);
            // The fight's zone is centred on where the guard stands, not on the tower.
            EXPECT_EQ(task.AttackInZone().GetParams().center, Vec2(c.guardX, 0.0f));
            EXPECT_EQ(task.AttackInZone().GetParams().internalRadius, 5.0f);
            EXPECT_EQ(task.AttackInZone().GetParams().externalRadius, 10.0f);
            EXPECT_STREQ(task.GetIconName(), "IMG_AttackEntityInZoneTask");
        }
        // The same task and guard serve both cases. Without this death the first enemy, at 13.5,
        // would still stand 4 from the guard in the second case, beside the new one at 3.
        task.Stop();
        Game::NC_Die().Send(enemy);
    }
}

TEST_F(PatrolTest, AFinishedFightResumesTheRoundInTheSameStep)
{
    xEntity::eEntity* enemy = Unit("south", 3.0f, 0.0f);
    task.Start();
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    ASSERT_EQ(task.CurrentTask(), &task.AttackInZone());
    // Stored while the fight is on, so that the text can be loaded further down, after the enemy
    // is dead.
    const std::string text = xTest::Written([&](auto& w) { task.Store(w); });
    EXPECT_NE(text.find("{attackinzonetask {base {active}"), std::string::npos) << text;
    Game::NC_Die().Send(enemy);
    // The attacker tells the fight is over at its next quant.
    scene.Step(40);
    // One update both drops the fight and starts the round: the guard task is active without a
    // second call.
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    EXPECT_EQ(task.CurrentTask(), &task.Guard());
    EXPECT_TRUE(task.Guard().IsActive());

    PatrolTask loaded;
    loaded.Init(guard, nullptr, nullptr);
    // The block added at the end is not written back: the loaded task must store exactly the text
    // without it.
    xTest::eTextReader reader(text + "{isredistribution}");
    loaded.Load(reader.reader);
    // The current task must be the loaded patrol's own member, not the one inside the patrol that
    // was stored.
    EXPECT_EQ(loaded.CurrentTask(), &loaded.AttackInZone());
    EXPECT_EQ(xTest::Written([&](auto& w) { loaded.Store(w); }), text);
}

TEST_F(PatrolTest, AFailingRoundFailsThePatrol)
{
    Game::Unit::SetOwnerBuilding(guard, nullptr);
    task.Start();
    EXPECT_EQ(task.Update(), TaskStatus::Failed);
    // The answer is the same after the failure and with no attacker given.
    EXPECT_TRUE(task.HandlesAttacker(nullptr));
}

}  // namespace
