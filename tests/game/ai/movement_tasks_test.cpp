// The movement tasks: the walk and the turn polled through the scene's
// timers, the wait, the pursuit, the stroll, the timid waypoint walk and
// the sleep; their stored forms and the task machinery they share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../support/perk_table.h"
#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "behaviour_world.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/tasks/tasks_patrol_task.h"
#include "game/ai/tasks/tasks_protect_quest.h"
#include "game/ai/tasks/tasks_pursue_task.h"
#include "game/ai/tasks/tasks_random_walk_task.h"
#include "game/ai/tasks/tasks_rotate_task.h"
#include "game/ai/tasks/tasks_sleep_task.h"
#include "game/ai/tasks/tasks_task_cast.h"
#include "game/ai/tasks/tasks_waiting_task.h"
#include "game/ai/tasks/tasks_walk_task.h"
#include "game/ai/tasks/tasks_waypoint_timid_task.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "game/utility/utility_deadline.h"
#include "game/utility/utility_main_timers_storage.h"
#include "loombase/randomizer.h"
#include "recording_mover.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/helper/helper_waypoint.h"
#include "scene/helper/helper_waypoints.h"
#include "scene/scene/scene_quant_control.h"
#include "stored_id.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "tests/support/setting_guard.h"

namespace {

using Game::AI::TaskStatus;

std::string Stored(const Game::AI::Task& task)
{
    return xTest::Written([&](xIo::xSdl::eWriter& writer) { task.Store(writer); });
}

void LoadText(Game::AI::Task& task, const std::string& text)
{
    xTest::eTextReader reader(text);
    task.Load(reader.reader);
}

// A behaviour that only says whether it was asked to think at once.
xEntity::eExtender* MakeBehaviour() { return new Game::AI::Behaviour; }
// Registered under this name during static initialisation, so scene.Entity can build the behaviour
// by name for the fixture's units.
const xEntity::eFactoryEntry behaviourEntry("movement_test_behaviour", &MakeBehaviour);

class MovementTasksTest : public testing::Test {
protected:
    // The timers that poll the paths fire in game mode only.
    MovementTasksTest() { scene.scene.GameMode(true); }
    // A living unit (unless told) with a behaviour and a recording mover.
    xEntity::eEntity* Unit(bool alive = true)
    {
        // The third extender is what makes the unit count as living; without it the walk's timer
        // does not ask the behaviour to think.
        if (alive)
            return scene.Entity({"movement_test_behaviour", "test_recording_mover", "ideath.unitdeath"});
        return scene.Entity({"movement_test_behaviour", "test_recording_mover"});
    }
    static RecordingMover& Mover(xEntity::eEntity* unit)
    {
        // The cast is unchecked: the unit must come from Unit(), whose mover is a RecordingMover.
        return *static_cast<RecordingMover*>(Game::AI::eIMover::Get(unit));
    }
    static Game::AI::Behaviour& BehaviourOf(xEntity::eEntity* unit)
    {
        return *Game::Extender<Game::AI::Behaviour>(unit);
    }
    static size_t Count(const std::vector<std::string>& calls, const std::string& call)
    {
        return size_t(std::count(calls.begin(), calls.end(), call));
    }
    static void Place(xEntity::eEntity* entity, float x, float y)
    {
        const Vec3 at(x, y, 0.0f), facing(1, 0, 0);
        entity->SetPlacement(&at, &facing);
    }

    // Built anew with the fixture for each test. It outlives the tasks that a test declares as
    // locals, whose destructors may still give a path back to the mover.
    ExtenderScene scene;
};

TEST_F(MovementTasksTest, TheTypeTestAndTheIconsGoByTheClassesOwnTexts)
{
    std::unique_ptr<Game::AI::Task> walk(Game::AI::CreateTask("WalkTask"));
    EXPECT_EQ(Game::AI::TaskCast<Game::AI::WalkTask>(walk.get()), walk.get());
    EXPECT_EQ(Game::AI::TaskCast<Game::AI::RotateTask>(walk.get()), nullptr);
    EXPECT_EQ(Game::AI::TaskCast<Game::AI::WalkTask>(static_cast<Game::AI::Task*>(nullptr)), nullptr);
    // An equal text at another address is another class.
    struct Impostor : Game::AI::WaitingTask {
        // The letters equal WalkTask's id but are stored in this object, so a comparison by
        // content would accept it and one by address does not.
        const char* GetId() const override { return text.c_str(); }
        std::string text = "WalkTask";
    } impostor;
    EXPECT_EQ(Game::AI::TaskCast<Game::AI::WalkTask>(static_cast<Game::AI::Task*>(&impostor)), nullptr);

    struct Icon {
        const char* name;
        const char* icon;
    };
    for (const Icon& c : {Icon{"ProtectQuest", "IMG_ProtectQuest"}, Icon{"GoSafetyBuildingTask", "IMG_InBuilding"},
                          Icon{"GoSafetyBuildingFearTask", "IMG_GoSafetyBuildingTask"},
                          Icon{"CollectLootTask", "IMG_CollectLootTask"}, Icon{"RandomWalkTask", ""},
                          Icon{"SleepTask", ""}, Icon{"WalkTask", ""}, Icon{"PatrolTask", ""}}) {
        std::unique_ptr<Game::AI::Task> task(Game::AI::CreateTask(c.name));
        // A class without an icon gives empty text, not null; EXPECT_STREQ tells the two apart.
        // The fear variant's icon carries the name of GoSafetyBuildingTask, which itself shows a
        // different one.
        EXPECT_STREQ(task->GetIconName(), c.icon) << c.name;
        EXPECT_EQ(std::string(task->GetNameKey()), std::string("#ai_") + c.name);
    }
    // The patrol shows the zone attack's icon while that one runs.
    Game::AI::PatrolTask patrol;
    patrol.Init(scene.Entity({}), nullptr, nullptr);
    // The icon follows the current task alone: the attack is not started here, and resetting the
    // pointer brings the empty icon back.
    patrol.SetCurrentTask(&patrol.AttackInZone());
    EXPECT_STREQ(patrol.GetIconName(), "IMG_AttackEntityInZoneTask");
    patrol.ResetCurrentTask();
    EXPECT_STREQ(patrol.GetIconName(), "");
}

TEST_F(MovementTasksTest, SecondsLeftAreSignedAndAnArmedDeadlineNeverStoresAsOff)
{
    Utility::Deadline deadline;
    EXPECT_EQ(deadline.SecondsLeft(), 0.0f);
    deadline.Start(1.5f);
    EXPECT_FLOAT_EQ(deadline.SecondsLeft(), 1.5f);
    // Passed: not some 4.29e6 s ahead; due now: not 0 (off).
    eQuantImpl::current += 1600;
    EXPECT_TRUE(deadline.Reached());
    // The deadline passed 100 ms ago (1600 against 1500), yet the time left reads as one
    // millisecond. Zero would be read back as no deadline at all, so an armed one must not give
    // it.
    EXPECT_EQ(deadline.SecondsLeft(), 0.001f);
    deadline.Start(0.0f);
    EXPECT_EQ(deadline.SecondsLeft(), 0.001f);
    // A deadline on count 0 of the clock is armed all the same.
    eQuantImpl::current = 0xFFFFFC18u;
    // The clock stands 1000 ms before its 32-bit wrap, so one second ahead lands on 0. Whether a
    // deadline is armed can't be told from at alone, and reaching it has to be judged by the
    // signed difference: -1000 here, 0 after the wrap.
    deadline.Start(1.0f);
    EXPECT_EQ(deadline.at, 0u);
    EXPECT_FALSE(deadline.Reached());
    eQuantImpl::current = 0;
    EXPECT_TRUE(deadline.Reached());
    // Read back: 0 is off, a negative value is in the past.
    Utility::Deadline loaded;
    loaded.FromSecondsLeft(-2.0f);
    EXPECT_TRUE(loaded.Reached());
    loaded.FromSecondsLeft(0.0f);
    EXPECT_FALSE(loaded.IsSet());
    eQuantImpl::current = 1000;
    // A stored time left gives its milliseconds back, load after load.
    loaded.FromSecondsLeft(1.234f);
    EXPECT_EQ(loaded.at, 2234u);
    // Reading the time left and loading it again must give the same count, or repeated saves would
    // let the deadline drift.
    loaded.FromSecondsLeft(loaded.SecondsLeft());
    EXPECT_EQ(loaded.at, 2234u);
    // A time left as text (its nearest float) falls a hair below its
    // milliseconds; past 2^24 ms a single-precision quotient is off by one.
    const struct {
        float stored;
        int32_t ms;
    } cases[] = {{0.251f, 251}, {0.506f, 506}, {-0.251f, -251}, {16777.219f, 16777219}, {2.0e6f, 2000000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        loaded.FromSecondsLeft(c.stored);
        // The count is unsigned, so the clock's 1000 is taken off before the cast; a stored -0.251
        // then comes out as -251. The largest row, 2000000000 ms, stays below 2^31, the limit of a
        // signed difference.
        EXPECT_EQ(int32_t(loaded.at - 1000u), c.ms);
        const float left = loaded.SecondsLeft();
        loaded.FromSecondsLeft(left);
        // A passed deadline does not keep its lateness: -0.251 reads back as 0.001, and loading
        // that puts the deadline one millisecond ahead.
        EXPECT_EQ(loaded.SecondsLeft(), c.ms > 0 ? left : 0.001f);
    }
}

TEST_F(MovementTasksTest, AWalksTimerAsksALivingUnitsBehaviourToThinkWhenThePathEnds)
{
    for (const bool alive : {true, false}) {
        SCOPED_TRACE(alive);
        xEntity::eEntity* unit = Unit(alive);
        auto* storage = Utility::MainTimersStorage::Get();
        ASSERT_NE(storage, nullptr);
        const size_t before = storage->Count();
        Game::AI::WalkTask walk;
        walk.Init(unit, nullptr, nullptr);
        Game::AI::WalkStaticParams params;
        params.target = Vec2(5.0f, 6.0f);
        walk.Setup(&params, nullptr);
        walk.Start();
        EXPECT_EQ(storage->Count(), before + 1);
        EXPECT_EQ(Mover(unit).destination, Vec2(5.0f, 6.0f));
        // The params did not ask for an exact path, so a plain walk sets this flag by default.
        // Masking tests it alone and allows other flags beside it.
        EXPECT_EQ(Mover(unit).flags & Game::AI::PathFlag_Exact, Game::AI::PathFlag_Exact);
        // The timer fires inside Step. With the path still working it must not ask for a think;
        // the next step, after the path has failed, does so for the living unit.
        scene.Step(16);
        EXPECT_FALSE(BehaviourOf(unit).IsForce());
        Mover(unit).state = Game::AI::PathState_NotFound;
        scene.Step(16);
        // A dead unit's walk still reports its path.
        EXPECT_EQ(BehaviourOf(unit).IsForce(), alive);
        EXPECT_EQ(walk.Update(), TaskStatus::Failed);
        walk.Stop();
        // Stop must take the timer out again: the walk is a local that dies at the end of this
        // round, while the storage goes on.
        EXPECT_EQ(storage->Count(), before);
    }
}

TEST_F(MovementTasksTest, AStoppingWalkReleasesItsPathAndTheNextSetupMakesANewOne)
{
    xEntity::eEntity* unit = Unit();
    RecordingMover& mover = Mover(unit);
    Game::AI::WalkTask walk;
    walk.Init(unit, nullptr, nullptr);
    EXPECT_EQ(walk.PathHandle(), Game::AI::WalkTask::kNoHandle);
    EXPECT_TRUE(walk.Validate());
    Game::AI::WalkStaticParams keep;
    keep.isStopping = false;
    walk.Setup(&keep, nullptr);
    // The second Setup finds a live handle and keeps it, so one CreatePathHandle call is recorded
    // for both.
    walk.Setup(&keep, nullptr);
    EXPECT_EQ(Count(mover.calls, "CreatePathHandle"), 1u);
    walk.Start();
    EXPECT_FALSE(walk.Validate());
    // Without isStopping the unit walks on and the timer polls on.
    walk.Stop();
    // 7 is the handle the recording mover gives out. It survives this Stop because the last Setup
    // cleared isStopping.
    EXPECT_EQ(walk.PathHandle(), 7u);
    EXPECT_TRUE(walk.Polling());
    EXPECT_EQ(Count(mover.calls, "ReleasePath 7"), 0u);
    // Stop puts isStopping back to true, its default, so a caller who wants the unit to walk on
    // must say so again in the next Setup.
    EXPECT_TRUE(walk.IsStopping());
    walk.Setup(&keep, nullptr);
    EXPECT_EQ(Count(mover.calls, "CreatePathHandle"), 1u);
    // With it: movement and timer stop, the path goes.
    Game::AI::WalkStaticParams stop;
    walk.Setup(&stop, nullptr);
    walk.Start();
    walk.Stop();
    // After the release the handle reads kReleased instead of 7, and the next Setup creates a path
    // anew rather than reusing this one.
    EXPECT_EQ(walk.PathHandle(), Game::AI::WalkTask::kReleased);
    EXPECT_FALSE(walk.Polling());
    EXPECT_EQ(Count(mover.calls, "ReleasePath 7"), 1u);
    walk.Setup(&stop, nullptr);
    EXPECT_EQ(Count(mover.calls, "CreatePathHandle"), 2u);
    EXPECT_EQ(walk.PathHandle(), 7u);
    // The destructor gives a live path back.
    {
        // This walk is not started, so its path comes from Setup alone and no Stop returns it. The
        // outer walk still holds the path made just above, so the second release is this one's.
        Game::AI::WalkTask other;
        other.Init(unit, nullptr, nullptr);
        other.Setup(&stop, nullptr);
    }
    EXPECT_EQ(Count(mover.calls, "ReleasePath 7"), 2u);
}

TEST_F(MovementTasksTest, ARunningWalkLoadsActiveAndPollsAgain)
{
    xEntity::eEntity* unit = Unit();
    Game::AI::WalkTask walk;
    walk.Init(unit, nullptr, nullptr);
    Game::AI::WalkStaticParams params;
    params.target = Vec2(3.0f, 4.0f);
    params.distance = 2.5f;
    walk.Setup(&params, nullptr);
    walk.Start();
    const std::string text = Stored(walk);
    // The status sits inside base, beside the active flag; target, distance, stopping flag and
    // handle follow in this order. The comparison is exact, line ends included.
    EXPECT_EQ(text, "{base {active}\r\n\t{status \"working\"}\r\n}\r\n{target 3 4}\r\n{distance 2.5}\r\n"
                    "{is_stopping 1}\r\n{path_handle 7}\r\n");
    Game::AI::WalkTask loaded;
    loaded.Init(unit, nullptr, nullptr);
    // The extra status lies outside base and must be stepped over: reading it would turn the
    // running walk into a done one.
    LoadText(loaded, text + "{status \"done\"}");
    EXPECT_TRUE(loaded.Polling());
    EXPECT_EQ(Stored(loaded), text);
    // The loaded walk took over handle 7 and polls as well, so both tasks have to be stopped.
    loaded.Stop();
    walk.Stop();
}

TEST_F(MovementTasksTest, ATurnRestartedWithoutSetupFailsInsteadOfPollingAReleasedPath)
{
    xEntity::eEntity* unit = Unit();
    RecordingMover& mover = Mover(unit);
    Game::AI::RotateTask turn;
    turn.Init(unit, nullptr, nullptr);
    Game::AI::RotateStaticParams params;
    params.target = Vec2(1.0f, 2.0f);
    turn.Setup(&params, nullptr);
    turn.Start();
    EXPECT_EQ(turn.Update(), TaskStatus::Working);
    mover.state = Game::AI::PathState_Done;
    EXPECT_EQ(turn.Update(), TaskStatus::Done);
    // The request to think comes from the timer, as in the walk, so a step is run before IsForce
    // is read.
    scene.Step(16);
    EXPECT_TRUE(BehaviourOf(unit).IsForce());
    turn.Stop();
    EXPECT_EQ(Count(mover.calls, "ReleasePath 7"), 1u);
    // Stop clears the target along with the path, so a turn needs a new Setup before it is started
    // again.
    EXPECT_EQ(turn.Target(), Vec2(0.0f, 0.0f));
    // Started again on the released path: failed at once.
    mover.state = Game::AI::PathState_Working;
    turn.Start();
    // The mover's state was set back to Working first, so Failed can't come from there: the turn
    // itself sees that its path is gone.
    EXPECT_EQ(turn.Update(), TaskStatus::Failed);
    turn.Stop();
    // A turn the mover gives up is failed.
    turn.Setup(&params, nullptr);
    turn.Start();
    mover.state = Game::AI::PathState_Stopped;
    EXPECT_EQ(turn.Update(), TaskStatus::Failed);
    // Failed but not stopped: the task stays active until Stop, and its stored form shows both.
    EXPECT_EQ(Stored(turn), "{base {active}\r\n\t{status \"failed\"}\r\n}\r\n{target 1 2}\r\n{path_handle 7}\r\n");
    turn.Stop();
}

TEST_F(MovementTasksTest, AWaitEndsOnTimeEvenWithoutAStandTime)
{
    struct Case {
        float standTime;
        uint32_t working;  // ms after the start at which it still works
    };
    // A time of 0 or below ends at the first Update, with no moment of working to check. For 2.0
    // the wait still works at 1999 ms and is done at 2000.
    for (const Case& c : {Case{0.0f, 0}, Case{-1.0f, 0}, Case{2.0f, 1999}}) {
        SCOPED_TRACE(c.standTime);
        eQuantImpl::current = 1000;
        Game::AI::WaitingTask wait;
        wait.Init(scene.Entity({}), nullptr, nullptr);
        EXPECT_EQ(wait.Update(), TaskStatus::Idle);
        EXPECT_FALSE(wait.End().IsSet());
        Game::AI::WaitingStaticParams params(c.standTime);
        wait.Setup(&params, nullptr);
        wait.Start();
        if (c.working) {
            eQuantImpl::current += c.working;
            EXPECT_EQ(wait.Update(), TaskStatus::Working);
            eQuantImpl::current += 1;
        }
        EXPECT_EQ(wait.Update(), TaskStatus::Done);
        // Reaching the end clears it, so code that needs the end time must read it before the
        // Update that reports Done.
        EXPECT_FALSE(wait.End().IsSet());
        wait.Stop();
        // Its stand time goes with the stop.
        EXPECT_EQ(wait.GetParams().standTime, -1.0f);
    }
}

// Here the behaviour runs the wait on its own think period, so the end is noticed by a think and
// not at the exact millisecond.
TEST(BehaviourWaitTest, ABehavioursWaitEndsOnTime)
{
    // A think at every update period.
    xTest::eSetting<float> period("vhBehaviour_UpdatePeriod", 0.1f);
    xTest::eSetting<float> frequency("vhBehavoiur_UpdateFrequency", 1.0f);
    BehaviourWorld world;
    world.behaviour->startWalk = false;
    world.Start();
    Game::AI::WaitingTask wait;
    wait.Init(world.unit, nullptr, nullptr);
    // Longer than the first think's drawn delay (under 1 s).
    Game::AI::WaitingStaticParams params(2.0f);
    wait.Setup(&params, nullptr);
    world.behaviour->StartTask(&wait);
    ASSERT_EQ(world.behaviour->CurrentTask(), &wait);
    // Taken while the wait runs; it is cleared by the time the loop ends.
    const uint32_t end = wait.End().at;
    // Emptied so that the list later shows what the end of the wait adds and nothing from the
    // start-up.
    world.behaviour->motives.clear();
    // The behaviour thinks every 0.1 s of game speed: the wait is over
    // within one think of its end, and the behaviour hears which task ended.
    const xScene::eQuantControl* control = xScene::eQuantControl::SE_Find();
    // Without a quant control the scale counts as 1, which makes a think 100 ms.
    const int32_t think = int32_t(100.0f * (control ? control->SpeedScale() : 1.0f));
    // The difference is signed: negative while the end lies ahead. Ten thinks past the end the
    // loop gives up, so a wait that does not end fails the checks below instead of hanging the
    // test.
    while (world.behaviour->CurrentTask() == &wait && int32_t(eQuantImpl::current - end) < 10 * think)
        world.Step(20);
    EXPECT_GE(int32_t(eQuantImpl::current - end), 0);
    EXPECT_LE(int32_t(eQuantImpl::current - end), think + 20);
    EXPECT_FALSE(wait.IsActive());
    ASSERT_EQ(world.behaviour->motives.size(), 1u);
    EXPECT_STREQ(world.behaviour->motives[0], "WaitingTask");
}

TEST_F(MovementTasksTest, AStoredWaitEndsAtTheSameTimeLeftAndACopyTakesItsEndNotItsTime)
{
    Game::AI::WaitingTask wait;
    Game::AI::WaitingStaticParams params(3.0f);
    // There is no Init here: a wait can be set up, started, stored and stopped without a unit.
    wait.Setup(&params, nullptr);
    wait.Start();
    eQuantImpl::current += 1000;
    const std::string text = Stored(wait);
    // The timer is the time left, 3 s less the 1 s that passed, and not a moment on the clock. The
    // 5 s that go by before the load therefore do not shorten the wait.
    EXPECT_EQ(text, "{base {active}\r\n\t{status \"working\"}\r\n}\r\n{timer 2}\r\n{params {stand_time 3}\r\n}\r\n");
    eQuantImpl::current += 5000;
    Game::AI::WaitingTask loaded;
    // The time block and the outer status come ahead of the real text and must leave no trace in
    // the loaded state or in what it stores again.
    LoadText(loaded, "{time 9}{status \"done\"}" + text);
    EXPECT_EQ(loaded.Status(), TaskStatus::Working);
    EXPECT_EQ(Stored(loaded), text);
    eQuantImpl::current += 1999;
    EXPECT_EQ(loaded.Update(), TaskStatus::Working);
    // The copy is taken 1 ms before the end and carries that end, so it is done together with the
    // original. It has no stand time, so it does not validate for a new start.
    std::unique_ptr<Game::AI::Task> copy(loaded.Clone());
    eQuantImpl::current += 1;
    EXPECT_EQ(loaded.Update(), TaskStatus::Done);
    EXPECT_EQ(copy->Update(), TaskStatus::Done);
    EXPECT_FALSE(copy->Validate());
    wait.Stop();
}

TEST_F(MovementTasksTest, AStrollGoesTheGreatestDistanceFromWhereItStarted)
{
    xRnd::eRandomizer generator;
    xRnd::eRandomizer* saved = xRnd::randomizer;
    // The stroll draws from the shared generator, so a local one takes its place and its count
    // shows the draws of this test alone.
    xRnd::randomizer = &generator;
    xEntity::eEntity* unit = Unit();
    Place(unit, 40.0f, -7.0f);
    Game::AI::RandomWalkTask stroll;
    stroll.Init(unit, nullptr, nullptr);
    for (int i = 0; i < 20; ++i) {
        stroll.SetDistances(20.0f, 25.0f);
        ASSERT_TRUE(stroll.Validate());
        stroll.Start();
        const Vec2 to = Mover(unit).destination;
        // 25 is the greatest distance, though the range given is 20 to 25: the radius is drawn but
        // does not shorten the way, and just the direction varies. The centre stays at (40, -7)
        // through the rounds because the unit is not moved.
        EXPECT_NEAR((to - Vec2(40.0f, -7.0f)).Norm(), 25.0f, 1e-4f) << i;
        EXPECT_TRUE(stroll.Walking());
        EXPECT_TRUE(stroll.Walk().IsStopping());
        stroll.Stop();
        // A stop unsets the distances; the behaviour sets them each time.
        EXPECT_EQ(stroll.MaxDistance(), -1.0f);
        EXPECT_EQ(Stored(stroll), "{base}\r\n");
    }
    // Two draws a stroll: the radius, then the angle.
    EXPECT_EQ(generator.count, 40u);
    xRnd::randomizer = saved;
}

TEST_F(MovementTasksTest, APursuitWalksAnewOnlyWhenTheTargetDriftedFarEnough)
{
    xEntity::eEntity* unit = Unit();
    xEntity::eEntity* target = scene.Entity({});
    Place(target, 100.0f, 0.0f);
    RecordingMover& mover = Mover(unit);
    Game::AI::PursueTask pursuit;
    pursuit.Init(unit, nullptr, nullptr);
    EXPECT_FALSE(pursuit.Validate());
    Game::AI::PursueStaticParams params;
    params.target = target;
    params.pathInfo.distance = 1.5f;
    pursuit.Setup(&params, nullptr);
    pursuit.Start();
    EXPECT_EQ(mover.destination, Vec2(100.0f, 0.0f));
    EXPECT_EQ(mover.distance, 1.5f);
    // The inner walk is set up without stopping, so a new walk towards a drifted target does not
    // have to halt the unit in between.
    EXPECT_FALSE(pursuit.Walk().IsStopping());
    // 0.2 x 100 + 0.5 = 20.5: 15 is not enough, 25 is.
    Place(target, 100.0f, 15.0f);
    EXPECT_EQ(pursuit.Update(), TaskStatus::Working);
    // Position is the goal of the walk under way. It stays until the drift passes the threshold,
    // so a slightly moving target does not cause a new walk at each Update.
    EXPECT_EQ(pursuit.Position(), Vec2(100.0f, 0.0f));
    Place(target, 100.0f, 25.0f);
    EXPECT_EQ(pursuit.Update(), TaskStatus::Working);
    EXPECT_EQ(mover.destination, Vec2(100.0f, 25.0f));
    mover.state = Game::AI::PathState_Done;
    EXPECT_EQ(pursuit.Update(), TaskStatus::Done);
    // Stopping it stops the walk with its movement.
    pursuit.Stop();
    // The inner walk was set up not to stop, and a Stop on those terms would leave its path and
    // timer alive; ending the pursuit overrides that.
    EXPECT_EQ(pursuit.Walk().PathHandle(), Game::AI::WalkTask::kReleased);
    EXPECT_EQ(pursuit.Target(), nullptr);
    // A building is approached at its fixed point.
    xEntity::eEntity* building = scene.Entity({"test_building"});
    Place(building, 50.0f, 50.0f);
    params.target = building;
    params.pathInfo.point = Vec3(44.0f, 41.0f, 3.0f);
    mover.state = Game::AI::PathState_Working;
    pursuit.Setup(&params, nullptr);
    pursuit.Start();
    // The entity stands at (50, 50), but the walk goes to the point's x and y; the height of 3 is
    // dropped.
    EXPECT_EQ(mover.destination, Vec2(44.0f, 41.0f));
    pursuit.Stop();
}

TEST_F(MovementTasksTest, APursuitGivesUpIdleAtItsLimitUnlessEndless)
{
    xEntity::eEntity* unit = Unit();
    xEntity::eEntity* target = scene.Entity({});
    Place(target, 10.0f, 0.0f);
    Game::AI::PursueTask pursuit;
    pursuit.Init(unit, nullptr, nullptr);
    Game::AI::PursueStaticParams params;
    params.target = target;
    params.delta = Vec2(1.0f, 1.0f);
    pursuit.Setup(&params, nullptr);
    pursuit.Start();
    // The goal is the target's place plus the offset: (10, 0) + (1, 1).
    EXPECT_EQ(pursuit.Position(), Vec2(11.0f, 1.0f));
    eQuantImpl::current += 19999;
    EXPECT_EQ(pursuit.Update(), TaskStatus::Working);
    // A copy loses the offset and keeps the limit.
    std::unique_ptr<Game::AI::Task> copy(pursuit.Clone());
    auto* copied = Game::AI::TaskCast<Game::AI::PursueTask>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Delta(), Vec2(0.0f, 0.0f));
    EXPECT_EQ(copied->Goal(), Vec2(10.0f, 0.0f));
    // The copy keeps the deadline as the same moment on the clock, so copying a pursuit does not
    // give it a fresh limit.
    EXPECT_EQ(copied->Limit().deadline, pursuit.Limit().deadline);
    eQuantImpl::current += 1;
    // At 20000 ms the pursuit gives up. It reports Idle, which a caller can tell from the Failed
    // of a pursuit without a target, shown below.
    EXPECT_EQ(pursuit.Update(), TaskStatus::Idle);
    EXPECT_FALSE(pursuit.Limit().IsSet());
    pursuit.Stop();
    // The stop keeps a limit; an endless pursuit clears it.
    pursuit.Setup(&params, nullptr);
    pursuit.Stop();
    // Setup arms the limit by itself; the pursuit was not started in between.
    EXPECT_TRUE(pursuit.Limit().IsSet());
    params.isInfinity = true;
    pursuit.Setup(&params, nullptr);
    EXPECT_FALSE(pursuit.Limit().IsSet());
    pursuit.Start();
    eQuantImpl::current += 100000;
    EXPECT_EQ(pursuit.Update(), TaskStatus::Working);
    pursuit.Stop();
    // Without a target: failed, and a start says so.
    ReportRecorder reports;
    // The Stop before this dropped the target, so the inner walk can't be started and the failed
    // activation is reported.
    pursuit.Start();
    ASSERT_EQ(reports.lines.size(), 1u);
    // Searching backwards from position 0 tests the beginning alone. The entity's description
    // comes next, so the line is checked in two pieces around it.
    EXPECT_EQ(reports.lines[0].rfind(".\\AI\\Task\\PursueTask(271) : entity{", 0), 0u) << reports.lines[0];
    EXPECT_NE(reports.lines[0].find("} - Activate \"WalkTask\" failed.: expression failed: result"),
              std::string::npos)
        << reports.lines[0];
    EXPECT_EQ(pursuit.Update(), TaskStatus::Failed);
    pursuit.Stop();
}

TEST_F(MovementTasksTest, APursuitStoresItsTargetAndAGoneOneIsWarnedOnLoading)
{
    xEntity::eEntity* unit = Unit();
    xEntity::eEntity* target = scene.Entity({});
    Place(target, 10.0f, 0.0f);
    Game::AI::PursueTask pursuit;
    pursuit.Init(unit, nullptr, nullptr);
    Game::AI::PursueStaticParams params;
    params.target = target;
    pursuit.Setup(&params, nullptr);
    pursuit.Start();
    const std::string text = Stored(pursuit);
    EXPECT_NE(text.find("{walktask {base {active}"), std::string::npos) << text;
    EXPECT_NE(text.find("{target " + StoredId(target->Id()) + "}"), std::string::npos) << text;
    // Unlike a wait's timer this is a moment on the clock: 1000 at the start plus the limit of
    // 20000 ms.
    EXPECT_NE(text.find("{limit_timer 21000}"), std::string::npos) << text;
    Game::AI::PursueTask loaded;
    loaded.Init(unit, nullptr, nullptr);
    // Both timer blocks are passed over, and the loaded pursuit writes the same text as before.
    LoadText(loaded, text + "{updatetimer {x 1}}{update_timer 2}");
    EXPECT_EQ(Stored(loaded), text);
    EXPECT_TRUE(loaded.Walking());
    xTest::eSetting<int32_t> warnings("dbg_warning_level", 1);
    xTest::eConsoleCapture console;
    Game::AI::PursueTask stale;
    // No entity has this id. The load goes on after the warning and leaves the target null.
    LoadText(stale, "{target 0x7ff0}");
    EXPECT_NE(console.Text().find("PursueTask::Load: Target entity not found!"), std::string::npos)
        << console.Text();
    EXPECT_EQ(stale.Target(), nullptr);
    loaded.Stop();
    pursuit.Stop();
}

class TimidWaypointsTest : public MovementTasksTest {
protected:
    // Waypoints of the group at the x positions, each leading to the next;
    // the last one to the first when cyclic.
    void Chain(const char* group, std::vector<float> xs, bool cyclic = false)
    {
        auto* set = xHelper::xWaypoint::eWaypoints::Get();
        for (size_t i = 0; i < xs.size(); ++i) {
            // The set takes the pointer on Insert; a test that removes a waypoint again deletes it
            // itself.
            auto* waypoint = new xHelper::xWaypoint::eWaypoint;
            waypoint->Id(xHelper::eRemapableId(string(group) + "_" + std::to_string(i)));
            waypoint->Position(Vec3(xs[i], 0.0f, 0.0f));
            // A transition names its goal by id, so it can point to a waypoint that this loop has
            // not inserted yet.
            if (i + 1 < xs.size())
                waypoint->Transitions().emplace_back(xHelper::eRemapableId(string(group) + "_" + std::to_string(i + 1)));
            else if (cyclic)
                waypoint->Transitions().emplace_back(xHelper::eRemapableId(string(group) + "_0"));
            set->Insert(waypoint);
            // The set gives each its current group.
            waypoint->Group(eTag(group));
        }
    }
};

TEST_F(TimidWaypointsTest, AChainEndsDoneAtItsLastWaypointAndAFailedWalkMovesOn)
{
    Chain("road", {10.0f, 20.0f, 30.0f});
    xEntity::eEntity* unit = Unit();
    RecordingMover& mover = Mover(unit);
    Game::AI::WaypointTimidTask task;
    task.Init(unit, nullptr, nullptr);
    Game::AI::WaypointTimidStaticParams params;
    // The waypoints carry the name in lower case: the group is found without regard to case.
    params.group = "ROAD";
    task.Setup(&params, nullptr);
    EXPECT_EQ(task.Waypoint(), xHelper::eRemapableId("road_0"));
    task.Start();
    EXPECT_EQ(mover.destination.x, 10.0f);
    EXPECT_TRUE(task.HandlesAttacker(nullptr));
    EXPECT_TRUE(task.IgnoresAttacker(nullptr));
    mover.state = Game::AI::PathState_Done;
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    EXPECT_EQ(mover.destination.x, 20.0f);
    mover.state = Game::AI::PathState_NotFound;
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    // The walk to road_1 failed, and the task goes on to road_2 as if it had arrived; a waypoint
    // out of reach does not end the chain.
    EXPECT_EQ(mover.destination.x, 30.0f);
    const std::string text = Stored(task);
    // The stored waypoint is the one the unit is heading for, here the last, and the inner walk
    // follows with its own state.
    EXPECT_EQ(text.rfind("{base {active}\r\n\t{status \"working\"}\r\n}\r\n{waypoint_id \"road_2\"}\r\n{walktask {", 0),
              0u)
        << text;
    Game::AI::WaypointTimidTask loaded;
    loaded.Init(unit, nullptr, nullptr);
    LoadText(loaded, text);
    EXPECT_EQ(Stored(loaded), text);
    loaded.Stop();
    mover.state = Game::AI::PathState_Done;
    // road_2 has no transition, so an arrival there is the end, while the same mover state at
    // road_0 led on to the next waypoint.
    EXPECT_EQ(task.Update(), TaskStatus::Done);
    task.Stop();
}

TEST_F(TimidWaypointsTest, AnUnknownGroupIsSaidAndAMissingWaypointEndsTheWalkDone)
{
    Chain("loop", {5.0f, 6.0f}, true);
    xEntity::eEntity* unit = Unit();
    RecordingMover& mover = Mover(unit);
    Game::AI::WaypointTimidTask task;
    task.Init(unit, nullptr, nullptr);
    {
        xTest::eConsoleCapture console;
        Game::AI::WaypointTimidStaticParams params;
        params.group = "nowhere";
        task.Setup(&params, nullptr);
        EXPECT_EQ(console.Text(), "WaypointTimidTask: waypoint group \"nowhere\" not found.\n");
    }
    // Nothing to walk to on a fresh task: done, no walk.
    task.Start();
    EXPECT_FALSE(task.Walking());
    EXPECT_EQ(task.Update(), TaskStatus::Done);
    task.Stop();
    // A cycle goes round; a waypoint removed on the way ends it.
    Game::AI::WaypointTimidStaticParams loop;
    loop.group = "loop";
    task.Setup(&loop, nullptr);
    task.Start();
    mover.state = Game::AI::PathState_Done;
    // From loop_0 the four arrivals lead to loop_1, loop_0, loop_1 and loop_0 again, so the next
    // goal is loop_1, the one removed below.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(task.Update(), TaskStatus::Working);
    auto* set = xHelper::xWaypoint::eWaypoints::Get();
    auto* gone = set->Find(xHelper::eRemapableId("loop_1"));
    // Remove takes the waypoint out without freeing it, so the delete follows. The transition in
    // loop_0 is just an id, so the task finds nothing there instead of following a dead pointer.
    set->Remove(gone);
    delete gone;
    EXPECT_EQ(task.Update(), TaskStatus::Done);
    task.Stop();
}

TEST_F(MovementTasksTest, ASleepStandsLiesDownSleepsWithThePerkAndGetsUp)
{
    xEntity::eEntity* unit = scene.Entity({"test_rpg", "notice_probe"});
    auto* rpg = Game::RPGModule::Get(unit);
    Game::AI::SleepTask sleep;
    sleep.Init(unit, nullptr, nullptr);
    // The task moves from phase to phase when these work states are reported to it, so the test
    // reports them by hand between the timers.
    auto state = [&](const char* name, int stage) {
        Game::NC_WorkState notification(eTag(name), stage);
        notification.Prepare();
        sleep.OnNotify(notification);
    };
    const eTag perk("ogre_regeneration");
    const PerkTable table(Perk("ogre_regeneration", "", {Effect("healthchange", "<f_value>1</f_value>")}));
    auto perked = [&] { return int(rpg->HasPerk(perk)); };
    sleep.Start();
    EXPECT_EQ(sleep.GetPhase(), Game::AI::SleepTask::Phase_Stand);
    EXPECT_TRUE(sleep.CanInterrupt());
    EXPECT_FALSE(sleep.HandlesAttacker(nullptr));
    // The stand lasts no longer than 2 s: the Update at that time finds it over and clears its
    // timer.
    eQuantImpl::current += 2000;
    EXPECT_EQ(sleep.Update(), TaskStatus::Working);
    EXPECT_FALSE(sleep.StandTimer().IsSet());
    state("SLEEP_DOWN", 0);
    EXPECT_EQ(sleep.GetPhase(), Game::AI::SleepTask::Phase_Down);
    // While standing the sleep could be interrupted; from lying down on it can't.
    EXPECT_FALSE(sleep.CanInterrupt());
    state("SLEEP", 0);
    EXPECT_EQ(sleep.GetPhase(), Game::AI::SleepTask::Phase_Sleep);
    EXPECT_EQ(perked(), 1);
    const std::string text = Stored(sleep);
    // A stand_timer of 0 means off, cleared by the Update above. The sleep_timer holds the whole
    // 10 s because no time has passed since it was armed.
    EXPECT_EQ(text, "{base {active}\r\n\t{status \"working\"}\r\n}\r\n{stand_timer 0}\r\n{sleep_timer 10}\r\n"
                    "{phase \"sleep\"}\r\n{is_attack 0}\r\n{is_finish 0}\r\n");
    Game::AI::SleepTask loaded;
    LoadText(loaded, text);
    EXPECT_EQ(Stored(loaded), text);
    eQuantImpl::current += 10000;
    EXPECT_EQ(sleep.Update(), TaskStatus::Working);
    // The Update that finds the 10 s over clears the timer but does not finish the task: Done
    // comes after getting up.
    EXPECT_FALSE(sleep.SleepTimer().IsSet());
    state("SLEEP_UP", 0);
    EXPECT_EQ(sleep.GetPhase(), Game::AI::SleepTask::Phase_Up);
    // The perk belongs to the sleeping phase: it came with SLEEP and goes with SLEEP_UP.
    EXPECT_EQ(perked(), 0);
    state("SLEEP_UP", 1);
    // Stage 0 of SLEEP_UP opened the phase; stage 1 of the same state completes it, and the next
    // Update reports Done.
    EXPECT_EQ(sleep.Update(), TaskStatus::Done);
    EXPECT_TRUE(sleep.IsAccomplished());
    sleep.Stop();
    EXPECT_EQ(sleep.GetPhase(), Game::AI::SleepTask::Phase_None);
}

TEST_F(MovementTasksTest, AnEnemyWakesTheSleeperOnceAndAStopAsleepTakesThePerkAway)
{
    xEntity::eEntity* unit = scene.Entity({"test_rpg"});
    auto* rpg = Game::RPGModule::Get(unit);
    const PerkTable table(Perk("ogre_regeneration", "", {Effect("healthchange", "<f_value>1</f_value>")}));
    Game::AI::SleepTask sleep;
    sleep.Init(unit, nullptr, nullptr);
    Game::NC_WorkState asleep(eTag("SLEEP"), 0);
    asleep.Prepare();
    sleep.Start();
    eQuantImpl::current += 2000;
    sleep.Update();
    sleep.OnNotify(asleep);
    ASSERT_EQ(rpg->perks.size(), 1u);
    // The query itself wakes the sleeper: after it IsAttack holds. HandlesAttacker, which is false
    // during the stand in the test above, now answers true.
    EXPECT_TRUE(sleep.IgnoresAttacker(nullptr));
    EXPECT_TRUE(sleep.IsAttack());
    EXPECT_FALSE(sleep.IsAccomplished());
    EXPECT_TRUE(sleep.HandlesAttacker(nullptr));
    // Woken: the sleep time sends nothing more.
    eQuantImpl::current += 10000;
    EXPECT_EQ(sleep.Update(), TaskStatus::Working);
    // The 10 s are over but the timer is still set: a woken sleeper no longer acts on it, whereas
    // the undisturbed sleep cleared it.
    EXPECT_TRUE(sleep.SleepTimer().IsSet());
    sleep.Stop();
    // No SLEEP_UP arrived to take the perk away, so it would stay on the unit if Stop did not
    // remove it.
    EXPECT_TRUE(rpg->perks.empty());
    EXPECT_TRUE(sleep.IsAccomplished());
}

TEST_F(MovementTasksTest, AnotherCurrentTaskThanTheWalkIsWarnedAndNotStored)
{
    xTest::eSetting<int32_t> warnings("dbg_warning_level", 1);
    Game::AI::RandomWalkTask stroll;
    stroll.Init(Unit(), nullptr, nullptr);
    Game::AI::WaitingTask other;
    Game::AI::WaitingStaticParams params(1.0f);
    other.Setup(&params, nullptr);
    stroll.SetCurrentTask(&other);
    xTest::eConsoleCapture console;
    // A foreign current task adds nothing to the stored form, which is left with the bare base
    // block.
    EXPECT_EQ(Stored(stroll), "{base}\r\n");
    EXPECT_NE(console.Text().find("Undefined current task."), std::string::npos) << console.Text();
    // The wait is declared after the stroll and so destroyed before it; the stroll's pointer has
    // to be dropped while the wait still exists.
    stroll.ResetCurrentTask();
}

TEST_F(MovementTasksTest, EveryClassStoresWhatItLoadsAndABlockWithoutBaseLoadsIdle)
{
    // The names come from the factory, so a newly registered class is tested without being listed
    // here.
    for (const string& name : Game::AI::TaskFactory::instance->Names()) {
        SCOPED_TRACE(name);
        std::unique_ptr<Game::AI::Task> task(Game::AI::CreateTask(name));
        const std::string text = Stored(*task);
        std::unique_ptr<Game::AI::Task> loaded(Game::AI::CreateTask(name));
        LoadText(*loaded, text);
        // Comparing the texts checks the round trip without knowing a class's fields. These tasks
        // were given no unit, so storing and loading must work without one.
        EXPECT_EQ(Stored(*loaded), text);
        std::unique_ptr<Game::AI::Task> bare(Game::AI::CreateTask(name));
        const auto block = text.find("{base}\r\n");
        // The base block with its line end is 8 characters long and is cut off where it opens the
        // text; a text that starts otherwise is loaded whole.
        LoadText(*bare, block == 0 ? text.substr(8) : text);
        EXPECT_FALSE(bare->IsActive());
        EXPECT_EQ(bare->Status(), TaskStatus::Idle);
    }
}

}  // namespace
