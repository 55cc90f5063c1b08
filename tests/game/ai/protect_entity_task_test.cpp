// The protection: circling a building, its time limit, how it follows, the
// party member without a home, and the limit's stored form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/ai/tasks/tasks_protect_entity_task.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "party_world.h"
#include "recording_mover.h"
#include "support/sdl_text.h"

namespace {

using Game::AI::ProtectEntityStaticParams;
using Game::AI::ProtectEntitySuccess;
using Game::AI::ProtectEntityTask;
using Game::AI::TaskStatus;

// Drives a protection task by hand, with a guard at the origin and a building ten units away.
// Begin sets the task up with a target, radii and a time and starts it; the tests then step the
// scene's clock, set the mover's path state and call Update, looking at which subtask is current.
// A building leads to walking and waiting in turn, a unit to a pursuit. One task object serves
// several rounds, so Stop comes before the next Begin.
class ProtectTaskTest : public testing::Test {
protected:
    ProtectTaskTest()
    {
        guard = world.Hero("Norland", {0, 0});
        mover = Game::Extender<RecordingMover>(guard);
        hall = world.scene.Entity({"test_building", "ideath"});
        // WalkRadius subtracts this same spot, so the two have to change together.
        PartyWorld::Place(hall, {10, 0});
        task.Init(guard, nullptr, nullptr);
    }
    void Begin(xEntity::eEntity* target, float inner, float time)
    {
        ProtectEntitySuccess whom(1.0f, "ProtectEntityTask", target);
        // The outer radius is a quarter wider than the inner one; Setup has to hand both to the
        // task before Start picks a point.
        ProtectEntityStaticParams radii(inner, inner * 1.25f, time);
        task.Setup(&radii, &whom);
        task.Start();
    }
    float WalkRadius() const { return (task.Walk().Target() - Vec2(10, 0)).Norm(); }

    PartyWorld world;
    xEntity::eEntity* guard = nullptr;
    xEntity::eEntity* hall = nullptr;
    RecordingMover* mover = nullptr;
    ProtectEntityTask task;
};

TEST_F(ProtectTaskTest, ABuildingIsCircledWalkWaitFiveSecondsWalkOn)
{
    // Below 1 / 0.45 nothing is added: every point lies at half the radius.
    Begin(hall, 2.0f, -1.0f);
    ASSERT_EQ(task.CurrentTask(), &task.Walk());
    EXPECT_NEAR(WalkRadius(), 1.0f, 1e-4f);
    const float first = task.Angle();
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    // Found and Done together tell the walk that it has arrived, and the next Update goes over to
    // waiting.
    mover->state = Game::AI::PathState_Found | Game::AI::PathState_Done;
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    ASSERT_EQ(task.CurrentTask(), &task.Waiting());
    // Put back to working, or the walk that follows the wait would find itself finished at once.
    mover->state = Game::AI::PathState_Working;
    // The clock counts milliseconds: at 4999 the wait still holds, and one more ends it.
    world.scene.Step(4999);
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    EXPECT_EQ(task.CurrentTask(), &task.Waiting());
    world.scene.Step(1);
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    ASSERT_EQ(task.CurrentTask(), &task.Walk());
    EXPECT_NEAR(WalkRadius(), 1.0f, 1e-4f);
    // The next point is 24 to 35 degrees on, in the drawn direction.
    const float step = (task.Angle() - first) / 0.0174532925f * (task.Dir() ? 1.0f : -1.0f);
    EXPECT_GE(step, 23.99f);
    EXPECT_LE(step, 35.01f);
    task.Stop();

    // A wide radius adds a whole number below 0.45 of it.
    Begin(hall, 20.0f, -1.0f);
    // Half of 20 is 10, and 0.45 of 20 is 9, so 0 to 8 is added and the radius runs from 10 to 18.
    EXPECT_GE(WalkRadius(), 10.0f - 1e-3f);
    EXPECT_LE(WalkRadius(), 18.0f + 1e-3f);
    // The small addition keeps a radius such as 11.9999 from being floored to 11.
    EXPECT_NEAR(WalkRadius() - std::floor(WalkRadius() + 1e-3f), 0.0f, 1e-3f);
}

TEST_F(ProtectTaskTest, OnlyATimeAboveOneSecondEndsTheProtection)
{
    struct Case {
        float time;
        // A time of exactly 1 counts as no limit, just like -1; 10 ends the task at 10000
        // milliseconds and not at 9999.
        TaskStatus status;
    } const cases[] = {{-1.0f, TaskStatus::Working}, {1.0f, TaskStatus::Working}, {10.0f, TaskStatus::Done}};
    for (const Case& c : cases) {
        Begin(hall, 4.0f, c.time);
        EXPECT_EQ(task.Limit().IsSet(), c.time > 1.0f) << c.time;
        world.scene.Step(9999);
        EXPECT_EQ(task.Update(), TaskStatus::Working) << c.time;
        world.scene.Step(1);
        EXPECT_EQ(task.Update(), c.status) << c.time;
        task.Stop();
    }
}

TEST_F(ProtectTaskTest, ALimitPassedWhileFollowingIsStoredArmedAndEndsAtTheNextWait)
{
    xEntity::eEntity* leader = world.Hero("Norland", {30, 0});
    // The class makes the leader a target to pursue rather than circle, so it has to be there
    // before Begin.
    Game::Extender<Game::EntityClasses>(leader)->Add(eTag("unit"));
    Begin(leader, 4.0f, 10.0f);
    ASSERT_EQ(task.CurrentTask(), &task.Pursuit());
    const Vec2 delta = task.Delta();
    // The guard keeps an offset from the leader of half the inner radius, here 2 of 4.
    EXPECT_NEAR(delta.Norm(), 2.0f, 1e-4f);
    world.scene.Step(12000);
    // Pursuing: the limit does not apply.
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    const std::string text = xTest::Written([&](auto& w) { task.Store(w); });
    EXPECT_NE(text.find("{pursue_task"), std::string::npos) << text;
    // The limit ran out two seconds ago, yet a small positive time is written, so the loaded task
    // still has its limit set.
    EXPECT_NE(text.find("{limit_timer 0.001}"), std::string::npos) << text;
    EXPECT_NE(text.find("{delta "), std::string::npos) << text;

    ProtectEntityTask loaded;
    loaded.Init(guard, nullptr, nullptr);
    // The added entries must neither upset the loading nor turn up when the loaded task is stored
    // again.
    xTest::eTextReader in(text + " {info {index 1}} {timer 3} {pursuedistance 2}");
    loaded.Load(in.reader);
    EXPECT_EQ(loaded.Target(), leader);
    EXPECT_TRUE(loaded.Limit().IsSet());
    EXPECT_EQ(loaded.Delta(), delta);
    EXPECT_EQ(loaded.CurrentTask(), &loaded.Pursuit());
    EXPECT_EQ(xTest::Written([&](auto& w) { loaded.Store(w); }), text);
    task.Stop();
}

TEST_F(ProtectTaskTest, APartyMemberWithoutAHomeToGetFailsOthersGoOn)
{
    struct Case {
        const char* name;
        // An id of -1 stands for no party.
        int party;
        TaskStatus status;
    } const cases[] = {{"in no party", -1, TaskStatus::Working}, {"in a party", 3, TaskStatus::Failed}};
    for (const Case& c : cases) {
        PartyWorld::Behaviour(guard)->partyId = c.party;
        Begin(hall, 4.0f, -1.0f);
        ASSERT_EQ(task.CurrentTask(), &task.Walk()) << c.name;
        // The walk itself starts in both cases; the missing home shows when the guard arrives.
        mover->state = Game::AI::PathState_Found | Game::AI::PathState_Done;
        EXPECT_EQ(task.Update(), c.status) << c.name;
        mover->state = Game::AI::PathState_Working;
        task.Stop();
    }
    // Stop has let go of the target and set the direction back to 1.
    EXPECT_EQ(task.Target(), nullptr);
    EXPECT_EQ(task.Dir(), 1);
}

}  // namespace
