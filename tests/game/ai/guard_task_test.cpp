// The guard's circuit: signing in once and out, the walk from point to
// point with its waits, the circuit drawn reversed, a guard without its
// point, and the stored form with its bounded index.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/ai/tasks/tasks_guard_task.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_guard_point.h"
#include "game/units/units_unit.h"
#include "loombase/randomizer.h"
#include "recording_mover.h"
#include "stored_id.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "tests/support/setting_guard.h"

namespace {

using Game::AI::GuardTask;
using Game::AI::TaskStatus;

// Two tasks compare equal in these tests when their stored texts are equal, so the text stands for
// the whole stored state.
std::string Stored(const Game::AI::Task& task)
{
    return xTest::Written([&](xIo::xSdl::eWriter& writer) { task.Store(writer); });
}

// The tower carries the guard point and owns the guard. The mover never walks by itself here: a
// test sets its path state by hand and reads back the destination the task gave it.
class GuardTest : public testing::Test {
protected:
    GuardTest()
    {
        tower = scene.Entity({"test_building", "guard_point"});
        guard = scene.Entity({"test_unit", "test_recording_mover"});
        Game::Unit::SetOwnerBuilding(guard, tower);
    }
    Game::GuardPoint& Post() const { return *Game::Extender<Game::GuardPoint>(tower); }
    RecordingMover& Mover() const { return *Game::Extender<RecordingMover>(guard); }
    // Arrives, waits the 2 seconds, and tells where it walks next.
    Vec2 NextAfterTheWait(GuardTask& task)
    {
        // A finished path is what turns the walk into a wait; the destination must stay put until
        // the wait is over.
        Mover().state = Game::AI::PathState_Done;
        EXPECT_EQ(task.Update(), TaskStatus::Working);
        EXPECT_TRUE(task.WaitTimer().IsSet());
        const Vec2 waiting = Mover().destination;
        // One millisecond short of the 2 seconds the task still waits; the single millisecond
        // added below makes 2000 and sends the guard on.
        eQuantImpl::current += 1999;
        EXPECT_EQ(task.Update(), TaskStatus::Working);
        EXPECT_EQ(Mover().destination, waiting);
        eQuantImpl::current += 1;
        EXPECT_EQ(task.Update(), TaskStatus::Working);
        EXPECT_TRUE(task.Walking());
        EXPECT_FALSE(task.WaitTimer().IsSet());
        Mover().state = Game::AI::PathState_Working;
        return Mover().destination;
    }

    ExtenderScene scene;
    ReportRecorder reports;
    xEntity::eEntity* tower = nullptr;
    xEntity::eEntity* guard = nullptr;
};

TEST_F(GuardTest, TheGuardWalksItsCircuitWaitingAtEachPointTheWayTheDrawSays)
{
    // Seeds are tried until both directions have come up. The bound of 64 keeps the loop finite,
    // and the check after it fails if one direction never came.
    std::set<bool> seen;
    for (uint32_t seed = 1; seen.size() < 2 && seed < 64; ++seed) {
        const xRnd::eSeeded scope(seed);
        // A second generator with the same seed runs ahead of the task, so the direction is known
        // before the task draws it.
        xRnd::eRandomizer copy{seed, 0};
        copy.Next();  // the radius of the circuit
        copy.Next();
        // Bit 8 of the state after the second draw decides the direction.
        const bool reversed = (copy.state & 256u) != 0;
        if (!seen.insert(reversed).second)
            continue;
        SCOPED_TRACE(reversed);
        // Each circuit from the start angle 0.
        xTest::eTextReader start("{startangle 0}");
        static_cast<eResource&>(Post()).Load(start.reader);
        GuardTask task;
        task.Init(guard, nullptr, nullptr);
        task.Start();
        // Start makes exactly the two draws the copy made. A draw added before the direction would
        // put the copy out of step and break the prediction.
        EXPECT_EQ(xRnd::randomizer->count, 2u);
        const std::vector<Vec2> points = task.Points();
        ASSERT_EQ(points.size(), 3u);
        // Unreversed, the first point lies at the start angle 0 (+x).
        EXPECT_EQ(std::abs(points[0].y) < 1e-3f && points[0].x > 0.0f, !reversed);
        EXPECT_EQ(Mover().destination, points[0]);
        // The index already names the next point: while the guard walks to point 0 it is 1, and
        // after point 2 the walk comes round to point 0.
        EXPECT_EQ(task.IndexPoint(), 1);
        EXPECT_EQ(NextAfterTheWait(task), points[1]);
        EXPECT_EQ(NextAfterTheWait(task), points[2]);
        EXPECT_EQ(NextAfterTheWait(task), points[0]);
        // Signed in once, out on the stop.
        EXPECT_EQ(Post().Guards().size(), 1u);
        task.Stop();
        EXPECT_TRUE(Post().Guards().empty());
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(GuardTest, AGuardSignedInAlreadyIsNotListedTwice)
{
    // Signing in by hand first means Start must find the guard in the list. A second entry would
    // also survive the Stop below, which has to leave the list empty.
    Post().AddGuard(guard);
    GuardTask task;
    task.Init(guard, nullptr, nullptr);
    task.Start();
    EXPECT_EQ(Post().Guards().size(), 1u);
    task.Stop();
    EXPECT_TRUE(Post().Guards().empty());
}

TEST_F(GuardTest, AGuardWithoutItsPointFailsAtItsFirstStep)
{
    // Without an owner building, and with one that has no guard point.
    for (const bool building : {false, true}) {
        SCOPED_TRACE(building);
        Game::Unit::SetOwnerBuilding(guard, building ? scene.Entity({"test_building"}) : nullptr);
        // Lines left from the setup or the previous round would otherwise count against this one:
        // the failure has to be silent.
        reports.lines.clear();
        GuardTask task;
        task.Init(guard, nullptr, nullptr);
        task.Start();
        EXPECT_EQ(task.Update(), TaskStatus::Failed);
        EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
        task.Stop();
    }
}

TEST_F(GuardTest, TheStoredCircuitComesBackWithItsWaitAndItsIndexHeldWithinIt)
{
    GuardTask task;
    task.Init(guard, nullptr, nullptr);
    task.Start();
    Mover().state = Game::AI::PathState_Done;
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    // Half a second of the 2 has passed, so the stored form holds the 1.5 that remain.
    eQuantImpl::current += 500;
    const std::string text = Stored(task);
    EXPECT_NE(text.find("{guardpointid " + StoredId(tower->Id()) + "}\r\n{timerwaiting 1.5"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("{indexpoint 1}\r\n{points"), std::string::npos) << text;
    GuardTask loaded;
    loaded.Init(guard, nullptr, nullptr);
    // The three added keys are not part of the stored form; loading passes over them, and the text
    // written back is the same as without them.
    xTest::eTextReader reader(text + "{guardid 3}{timerredistribution 2}{isguardredistribution}");
    loaded.Load(reader.reader);
    EXPECT_EQ(Stored(loaded), text);
    EXPECT_EQ(loaded.Points(), task.Points());

    // Stale data: no guard point, a negative index, an index past the
    // circuit, an empty circuit.
    xTest::eSetting<int32_t> warnings("dbg_warning_level", 1);
    struct Case {
        const char* text;
        const char* warning;
        int32_t index;
        TaskStatus first;
    };
    // Two numbers make a point, so the third row has three points and its index 7 comes back as 1,
    // the remainder of 7 by 3. A negative index or an empty circuit gives -1. No row yields a
    // guard point, hence each first update fails.
    const Case cases[] = {
        {"{guardpointid 0x7ff0}{points 1 2 3 4}{indexpoint 1}", "GuardPoint entity not found!", 1, TaskStatus::Failed},
        {"{indexpoint -3}{points 1 2 3 4}", "Uses: (index >= 0).", -1, TaskStatus::Failed},
        {"{indexpoint 7}{points 1 2 3 4 5 6}", nullptr, 1, TaskStatus::Failed},
        {"{indexpoint 2}{points}", nullptr, -1, TaskStatus::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        xTest::eConsoleCapture console;
        GuardTask stale;
        stale.Init(guard, nullptr, nullptr);
        xTest::eTextReader bad(c.text);
        stale.Load(bad.reader);
        if (c.warning) {
            EXPECT_NE(console.Text().find(c.warning), std::string::npos) << console.Text();
        }
        EXPECT_EQ(stale.IndexPoint(), c.index);
        EXPECT_EQ(stale.Update(), c.first);
        // The -1 for "no index" stays in memory and is never written out.
        EXPECT_EQ(Stored(stale).find("indexpoint -"), std::string::npos);
    }
    task.Stop();
}

}  // namespace
