// Going home: the use of the home with the task's own movement, the out
// position, an order executed on the way that frees the unit to come out,
// enemies ignored, and the stored form.
#include <gtest/gtest.h>

#include <string>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/tasks/tasks_go_home_task.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "recording_mover.h"
#include "support/sdl_text.h"
#include "tests/support/setting_guard.h"

namespace {

using Game::AI::TaskStatus;

// The home and the unit are real entities but the mover only records, so the unit never walks by
// itself: a test declares the arrival by setting the mover's state.
class GoHomeTaskTest : public testing::Test {
protected:
    // A home whose door stands at (30, 40), and a unit bound for it.
    void SetUp() override
    {
        home = scene.Entity({"test_building", "home", "test_entity_classes"});
        home->RawId(xEntity::xRaw::eId("Hut"));
        // The door comes from this bone. The unit's destination is later checked against (30, 40),
        // the place where the home is put.
        ExtenderScene::Bones(home, {"door_p"});
        const Vec3 at(30.0f, 40.0f, 0.0f);
        home->SetPlacement(&at, nullptr);
        unit = scene.Entity({"test_recording_mover", "test_unit", "level"});
    }
    // Set up for the home, out at (12, 30).
    void Begin(Game::AI::GoHomeTask& task)
    {
        // Init ties the task to its unit and comes before Setup, which brings the home and the out
        // position.
        task.Init(unit, nullptr, nullptr);
        Game::AI::GoHomeStaticParams params;
        params.outPosition = Vec2(12.0f, 30.0f);
        params.home = home;
        task.Setup(&params, nullptr);
    }
    // The cast holds because SetUp creates the unit with test_recording_mover.
    RecordingMover& Mover() const { return *static_cast<RecordingMover*>(Game::AI::eIMover::Get(unit)); }
    Game::Home& HomeOf() const { return *Game::Extender<Game::Home>(home); }
    TaskStatus Run(Game::AI::GoHomeTask& task, int most)
    {
        TaskStatus status = TaskStatus::Working;
        // The scene steps before each update, so the task sees the world as the quant left it.
        // Working as the result means the limit ran out first.
        for (int i = 0; i < most && status == TaskStatus::Working; ++i) {
            scene.Step(40);
            status = task.Update();
        }
        return status;
    }

    // Declared before the scene, so it is built first and destroyed last and can record whatever
    // the scene reports in between.
    ReportRecorder reports;
    ExtenderScene scene;
    // With a time of 0 no fade uses up the few updates that the tests allow for going in and
    // coming out.
    xTest::eSetting<float> fade{"vhUnit_DisappearanceTimeInBuilding", 0.0f};
    xEntity::eEntity* home = nullptr;
    xEntity::eEntity* unit = nullptr;
};

// The home lists the unit as a visitor from the start of the task and as an inhabitant once it is
// inside; both must be gone when it is out again.
TEST_F(GoHomeTaskTest, TheUnitWalksInStaysWhileTheOrderHoldsItAndComesOutOnceAnOrderIsExecuted)
{
    Game::AI::GoHomeTask task;
    Begin(task);
    EXPECT_TRUE(task.Validate());
    EXPECT_EQ(task.Home(), home);
    EXPECT_EQ(task.Movement().Position(), Vec2(12.0f, 30.0f));
    task.Start();
    ASSERT_EQ(task.CurrentTask(), &task.Use());
    // The use of the building is steered by the go-home task's own movement, which is how an order
    // can later let the unit out.
    EXPECT_EQ(task.Use().Movement(), &task.Movement());
    EXPECT_EQ(Mover().destination, Vec2(30.0f, 40.0f));
    EXPECT_TRUE(HomeOf().IsVisitor(unit));
    // The task claims an attacker as handled, so the unit does not turn to fight on its way.
    EXPECT_TRUE(task.HandlesAttacker(scene.Entity({})));
    EXPECT_TRUE(task.CanInterrupt());

    // Stands in for the walk to the door; from here the use takes the unit inside.
    Mover().state = Game::AI::PathState_Done;
    EXPECT_EQ(Run(task, 10), TaskStatus::Working);
    EXPECT_TRUE(task.Use().InBuilding());
    EXPECT_TRUE(HomeOf().IsInhabitant(unit));
    // Interruptible on the way, but not while the unit is in the building.
    EXPECT_FALSE(task.CanInterrupt());
    EXPECT_TRUE(task.Movement().IsOrder());

    Game::AI::NC_OrderExecuting order;
    order.Prepare();
    // The notice clears the movement's hold, and that alone lets the stay end: the ten updates
    // before it left the unit inside.
    task.OnNotify(order);
    EXPECT_FALSE(task.Movement().IsOrder());
    EXPECT_EQ(Run(task, 20), TaskStatus::Done);
    EXPECT_FALSE(task.Use().InBuilding());
    EXPECT_FALSE(HomeOf().IsInhabitant(unit));
    EXPECT_FALSE(HomeOf().IsVisitor(unit));
    // Out again: held by the next order, the position spent.
    EXPECT_TRUE(task.Movement().IsOrder());
    EXPECT_EQ(task.Movement().Position(), Vec2(0.0f, 0.0f));
    task.Stop();
    // The message is evaluated only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
}

// Invalid both before Setup and after a Setup whose parameters name no home.
TEST_F(GoHomeTaskTest, WithoutAHomeTheTaskIsInvalid)
{
    Game::AI::GoHomeTask task;
    task.Init(unit, nullptr, nullptr);
    EXPECT_FALSE(task.Validate());
    Game::AI::GoHomeStaticParams params;
    task.Setup(&params, nullptr);
    EXPECT_FALSE(task.Validate());
}

TEST_F(GoHomeTaskTest, AnOrderOnTheWayIsStoredAndTheUseComesBackCurrentWithItsHome)
{
    Game::AI::GoHomeTask task;
    Begin(task);
    task.Start();
    const std::string before = xTest::Written([&](auto& w) { task.Store(w); });
    EXPECT_NE(before.find("{use_building_task {base {active}"), std::string::npos) << before;
    EXPECT_NE(before.find("{go_home_movement {"), std::string::npos) << before;
    // The use is written before the movement.
    EXPECT_LT(before.find("{use_building_task"), before.find("{go_home_movement")) << before;

    Game::AI::NC_OrderExecuting order;
    order.Prepare();
    task.OnNotify(order);
    const std::string after = xTest::Written([&](auto& w) { task.Store(w); });
    // Proves that the cleared hold is part of the stored form.
    EXPECT_NE(after, before);

    Game::AI::GoHomeTask loaded;
    // No Setup here: the home and the out position have to come from the text alone.
    loaded.Init(unit, nullptr, nullptr);
    xTest::eTextReader reader(after);
    loaded.Load(reader.reader);
    EXPECT_FALSE(loaded.Movement().IsOrder());
    EXPECT_EQ(loaded.Movement().Position(), Vec2(12.0f, 30.0f));
    EXPECT_EQ(loaded.CurrentTask(), &loaded.Use());
    EXPECT_EQ(loaded.Home(), home);
    // The link between the use and the movement is set up anew on loading, to the loaded task's
    // own movement.
    EXPECT_EQ(loaded.Use().Movement(), &loaded.Movement());
    // Storing the loaded task again gives the same text, so nothing stored was lost or altered.
    EXPECT_EQ(xTest::Written([&](auto& w) { loaded.Store(w); }), after);

    // A copy drives its own movement, not the original's.
    Game::AI::GoHomeTask copy;
    copy.Init(unit, nullptr, nullptr);
    copy.CopyFrom(task);
    EXPECT_EQ(copy.Home(), home);
    EXPECT_FALSE(copy.Movement().IsOrder());
    EXPECT_EQ(copy.Use().Movement(), &copy.Movement());
    loaded.Stop();
    task.Stop();
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
}

}  // namespace
