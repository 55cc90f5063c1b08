// The hunt: every leg as long as the greatest distance, the checks at once
// and then every half second while walking, the end with the fight, the
// offered enemies and the stored form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../support/action_table.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "game/ai/ai_sensor.h"
#include "game/ai/tasks/tasks_hunting_task.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_action_manager.h"
#include "loombase/randomizer.h"
#include "recording_mover.h"
#include "support/sdl_text.h"
#include "tests/support/setting_guard.h"
#include "../support/rpg_rows.h"

namespace {

using Game::AI::HuntingTask;
using Game::AI::TaskStatus;
using Sensor = Game::AI::Vision::Sensor;

// Each test starts with a hunter of "north" at (3, 4), at war with "south", and a hunt that is
// initialised but not started. Tests steer it through the sensor's enemy list and the recording
// mover, so who is seen and whether a way exists is set by hand.
class HuntingTest : public testing::Test {
protected:
    HuntingTest()
    {
        for (const char* name : {"north", "south"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
        Game::Diplomacy::Get()->SetRelation(Game::KingdomDescriptor(eTag("north")),
                                            Game::KingdomDescriptor(eTag("south")), Game::Diplomacy::enemy);
        // The action table comes before the first Armed() call, which gives every unit the "slash"
        // action by name.
        actions.Load({ActionTable::Melee("slash")});
        hunter = Armed("north", 3.0f, 4.0f);
        Game::Test::OwnRow(Game::Extender<Game::RPGModule>(hunter)).Distance.h2hDa = 1.5f;
        // Borrowed from the hunter, which keeps the extender; tests read the ordered destination
        // from it and switch its ways on and off.
        mover = Game::Extender<RecordingMover>(hunter);
        task.Init(hunter, nullptr, nullptr);
    }
    ~HuntingTest() override
    {
        // A test may end in the middle of a hunt, as the last one does, so the task is stopped
        // here while the hunter and its mover still exist.
        if (task.IsActive())
            task.Stop();
    }
    xEntity::eEntity* Armed(const char* kingdom, float x, float y)
    {
        xEntity::eEntity* unit = scene.Entity({"test_unit", "test_nationality", "test_entity_classes", "ideath",
                                               "vhsensor", "test_rpg", "test_attacker", "actionmanager",
                                               "test_recording_mover"});
        Homeland(unit, kingdom);
        Game::UnitActions::ActionManager::Of(unit)->AddAction(eTag("slash"));
        const Vec3 at(x, y, 0.0f);
        const Vec3 dir(1.0f, 0.0f, 0.0f);
        unit->SetPlacement(&at, &dir);
        return unit;
    }
    // Hands out the sensor itself, so a test can overwrite the list of seen enemies.
    Sensor& Seen() const { return *Game::Extender<Sensor>(hunter); }

    // Declared first and so destroyed last: the units must outlive the task, which points at the
    // hunter.
    ExtenderScene scene;
    ActionTable actions;
    ReportRecorder reports;
    xEntity::eEntity* hunter = nullptr;
    RecordingMover* mover = nullptr;
    HuntingTask task;
};

TEST_F(HuntingTest, EveryLegIsAsLongAsTheGreatestDistance)
{
    // The least distance goes from nothing to just under 20, and the leg stays 20 in all nine
    // rounds.
    for (const float least : {0.0f, 12.0f, 19.5f}) {
        xTest::eSetting<float> setting("vhHuntingTask_MinDistance", least);
        for (const uint32_t seed : {1u, 99u, 0xBEEFu}) {
            SCOPED_TRACE(testing::Message() << least << " " << seed);
            const xRnd::eSeeded scope(seed);
            task.Start();
            EXPECT_TRUE(task.Walking());
            // Only the length is checked, not the direction: (23, 4) and (3, 24) would both pass.
            // It is measured from (3, 4), so the hunter has to stand there still in every round.
            EXPECT_NEAR(std::hypot(mover->destination.x - 3.0f, mover->destination.y - 4.0f), 20.0f, 1e-4f);
            task.Stop();
        }
    }
}

TEST_F(HuntingTest, TheChecksRunAtOnceThenEveryHalfSecondAndTheFightEndsTheHunt)
{
    xEntity::eEntity* enemy = Armed("south", 8.0f, 4.0f);
    // At once: the first step finds the enemy in sight.
    Seen().Seen(Sensor::kEnemies) = {enemy};
    task.Start();
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    EXPECT_TRUE(task.Attacking());
    EXPECT_EQ(task.Attack().Target(), enemy);
    task.Stop();

    // Nobody at the first check; the enemy seen later is taken up within
    // half a second, not before the next check.
    HuntingTask later;
    // A second task on the same hunter; the first was stopped above, so the two never drive the
    // mover together.
    later.Init(hunter, nullptr, nullptr);
    Seen().Seen(Sensor::kEnemies).clear();
    later.Start();
    EXPECT_EQ(later.Update(), TaskStatus::Working);
    Seen().Seen(Sensor::kEnemies) = {enemy};
    // The clock has not moved since the first check, so the enemy now in the list goes unnoticed
    // and the walk goes on.
    EXPECT_EQ(later.Update(), TaskStatus::Working);
    EXPECT_TRUE(later.Walking());
    // Time is counted in milliseconds and moved by hand without stepping the scene; exactly 500 is
    // already enough for the next check.
    eQuantImpl::current += 500;
    EXPECT_EQ(later.Update(), TaskStatus::Working);
    EXPECT_TRUE(later.Attacking());
    const std::string text = xTest::Written([&](auto& w) { later.Store(w); });
    EXPECT_NE(text.find("{attack_entity_task {base {active}"), std::string::npos) << text;
    // The fight over, the hunt is over too.
    Game::NC_Die().Send(enemy);
    // With the list empty the hunt cannot take up another fight in place of the finished one.
    Seen().Seen(Sensor::kEnemies).clear();
    scene.Step(40);
    EXPECT_NE(later.Update(), TaskStatus::Working);
    later.Stop();
}

TEST_F(HuntingTest, AnOfferedEnemyIsAttackedWhenReachable)
{
    task.Start();
    // The enemy is 27 away, farther than one leg; what decides below is the mover's answer, not
    // the distance.
    xEntity::eEntity* enemy = Armed("south", 30.0f, 4.0f);
    mover->exists = false;
    // The offer is answered with true even though no way exists and the hunt keeps walking, so the
    // result does not tell whether an attack began. A null attacker gets true as well.
    EXPECT_TRUE(task.HandlesAttacker(enemy));
    EXPECT_TRUE(task.Walking());
    mover->exists = true;
    EXPECT_TRUE(task.HandlesAttacker(enemy));
    EXPECT_TRUE(task.Attacking());
    EXPECT_TRUE(task.HandlesAttacker(nullptr));
}

}  // namespace
