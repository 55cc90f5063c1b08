// Sealed timers and the scene's timer storage: periods on game time, the
// stopped and negative periods, changes made from inside a callback, game
// mode, the clock's edges and the end of a scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "../support/extender_scene.h"
#include "game/utility/utility_main_timers_storage.h"
#include "game/utility/utility_timer.h"
#include "support/console_capture.h"

namespace {

using Utility::MainTimersStorage;
using Utility::TimerSealed;

constexpr const char* kLiveTimers = "MainTimer reports - there are LIVE and ACTIVE timers!!! It's bad.";

// A job that counts its calls and may act from inside them.
struct Job : Utility::OnTimerWork {
    void OnTimer(void* argument) override
    {
        ++calls;
        arguments.push_back(argument);
        if (then)
            then();
    }
    int calls = 0;
    std::vector<void*> arguments;
    std::function<void()> then;
    TimerSealed timer;
};

class TimersTest : public testing::Test {
protected:
    TimersTest() { world->scene.GameMode(true); }
    MainTimersStorage& Storage() { return *MainTimersStorage::Get(); }
    // Quants of 100 ms; the quants (1-based) in which the job was called.
    std::vector<int> Quants(Job& job, int count)
    {
        std::vector<int> fired;
        for (int quant = 1; quant <= count; ++quant) {
            const int before = job.calls;
            world->Step(100);
            if (job.calls != before)
                fired.push_back(quant);
        }
        return fired;
    }

    std::optional<ExtenderScene> world{std::in_place};
};

TEST_F(TimersTest, AQuarterSecondFiresAtTheFirstQuantPastItsPeriodCountedFromTheFiring)
{
    Job job;
    job.StartTimer(0.25f, job.timer);
    EXPECT_TRUE(job.timer.IsRegistered());
    EXPECT_EQ(job.timer.EndTime(), 1250u);
    EXPECT_EQ(Quants(job, 10), (std::vector<int>{3, 6, 9}));
    // The argument is the timer itself.
    EXPECT_EQ(job.arguments.front(), &job.timer);
}

TEST_F(TimersTest, ANegativePeriodIsRegisteredAndNeverFires)
{
    Job job;
    job.StartTimer(-1.0f, job.timer);
    EXPECT_TRUE(job.timer.IsRegistered());
    EXPECT_EQ(job.timer.EndTime(), 0u);
    EXPECT_TRUE(Quants(job, 20).empty());
    job.timer.Stop();
    EXPECT_FALSE(job.timer.IsRegistered());
    EXPECT_EQ(Storage().Count(), 0u);
}

TEST_F(TimersTest, ACallbackThatStopsItsTimerSkipsNoOther)
{
    Job first, second, third;
    for (Job* job : {&first, &second, &third})
        job->StartTimer(0.1f, job->timer);
    second.then = [&] { second.timer.Stop(); };
    world->Step(100);
    EXPECT_EQ(first.calls + second.calls + third.calls, 3);
    EXPECT_FALSE(second.timer.IsRegistered());
    EXPECT_EQ(Storage().Count(), 2u);
    world->Step(100);
    EXPECT_EQ(first.calls, 2);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(third.calls, 2);
}

TEST_F(TimersTest, ATimerStartedInACallbackJoinsTheWalkFromTheNextQuant)
{
    Job starter, started;
    starter.StartTimer(0.1f, starter.timer);
    // Its period of 0 would make it due in this very quant.
    starter.then = [&] { started.StartTimer(0.0f, started.timer); };
    world->Step(100);
    EXPECT_EQ(started.calls, 0);
    EXPECT_TRUE(started.timer.IsRegistered());
    world->Step(100);
    EXPECT_EQ(started.calls, 1);
    // Stopped while pending: gone at once.
    starter.then = [&] { started.timer.Stop(); started.StartTimer(0.0f, started.timer); started.timer.Stop(); };
    world->Step(100);
    EXPECT_FALSE(started.timer.IsRegistered());
    EXPECT_EQ(Storage().Count(), 1u);
}

TEST_F(TimersTest, OutsideGameModeNothingFiresAndThePeriodStartsAgain)
{
    world->scene.GameMode(false);
    Job slow, every;
    slow.StartTimer(1.0f, slow.timer);
    every.StartTimer(0.0f, every.timer);
    for (int i = 0; i < 50; ++i)
        world->Step(100);
    EXPECT_EQ(slow.calls + every.calls, 0);
    world->scene.GameMode(true);
    // The full second from the last quant outside the game.
    EXPECT_EQ(Quants(slow, 10), (std::vector<int>{10}));
}

TEST_F(TimersTest, AnEndTimeOfZeroTakesOneSoThatTheTimerStillFires)
{
    struct Case {
        uint32_t now;
        float period;
        uint32_t end;
    };
    for (const Case c : {Case{0u, 0.0f, 1u}, Case{0u, 0.0005f, 1u}, Case{0xFFFFFF06u, 0.25f, 1u},
                         Case{5u, 1.0e9f, 5u + 0x7FFFFFFFu}, Case{7u, std::numeric_limits<float>::infinity(),
                                                             7u + 0x7FFFFFFFu},
                         Case{7u, std::numeric_limits<float>::quiet_NaN(), 0u}}) {
        SCOPED_TRACE(c.now);
        eQuantImpl::current = c.now;
        TimerSealed timer;
        timer.SetPeriod(c.period);
        timer.Restart();
        EXPECT_EQ(timer.EndTime(), c.end);
    }
    // Across the wrap, due by the unsigned difference.
    eQuantImpl::current = 0xFFFFFF00u;
    Job job;
    job.StartTimer(0.25f, job.timer);
    EXPECT_EQ(Quants(job, 3), (std::vector<int>{3}));
    // A period beyond the clock's half range never reads as past.
    job.StartTimer(1.0e9f, job.timer);
    EXPECT_TRUE(Quants(job, 3).empty());
}

TEST_F(TimersTest, AnOwnerTicksItsTimerItself)
{
    Job job;
    job.timer.SetWork(&job);
    job.timer.SetArgument(&job);
    job.timer.SetPeriod(0.5f);
    job.timer.Restart();
    EXPECT_FALSE(job.timer.IsRegistered());
    eQuantImpl::current += 499;
    job.timer.Tick();
    EXPECT_EQ(job.calls, 0);
    eQuantImpl::current += 1;
    job.timer.Tick();
    EXPECT_EQ(job.calls, 1);
    EXPECT_EQ(job.arguments.front(), &job);
    EXPECT_EQ(job.timer.EndTime(), eQuantImpl::current + 500);
    // A timer without a job still advances.
    job.timer.SetWork(nullptr);
    eQuantImpl::current += 500;
    job.timer.Tick();
    EXPECT_EQ(job.calls, 1);
    EXPECT_EQ(job.timer.EndTime(), eQuantImpl::current + 500);
}

TEST_F(TimersTest, ADestroyedTimerLeavesTheStorage)
{
    Job kept;
    kept.StartTimer(0.1f, kept.timer);
    {
        auto gone = std::make_unique<Job>();
        gone->StartTimer(0.1f, gone->timer);
        EXPECT_EQ(Storage().Count(), 2u);
    }
    EXPECT_EQ(Storage().Count(), 1u);
    world->Step(100);
    EXPECT_EQ(kept.calls, 1);
}

TEST_F(TimersTest, TheEndOfASceneWarnsOfLiveTimersOnceAndTheNextSceneTakesThem)
{
    xTest::eConsoleCapture console;
    Job job, stopped;
    job.StartTimer(0.1f, job.timer);
    stopped.StartTimer(0.1f, stopped.timer);
    stopped.timer.Stop();
    world.reset();
    int warnings = 0;
    for (const string& line : console.Lines())
        warnings += line.find(kLiveTimers) != string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(job.timer.IsRegistered());

    // Only stopped timers left: no warning.
    console.Clear();
    world.emplace();
    world->scene.GameMode(true);
    stopped.StartTimer(0.1f, stopped.timer);
    stopped.timer.Stop();
    job.StartTimer(0.1f, job.timer);
    EXPECT_TRUE(job.timer.IsRegistered());
    EXPECT_EQ(Storage().Count(), 1u);
    EXPECT_EQ(Quants(job, 1), (std::vector<int>{1}));
    job.timer.Stop();
    world.reset();
    for (const string& line : console.Lines())
        EXPECT_EQ(line.find(kLiveTimers), string::npos) << line;
}

}  // namespace

// Many timers, so that the walk spans several groups of end times: each
// time is read when the walk reaches its timer, after what earlier
// callbacks did to it, and the firing keeps the order of joining.
TEST_F(TimersTest, AWalkReadsEachEndTimeAsItReachesItsTimer)
{
    constexpr int kCount = 200;
    std::vector<std::unique_ptr<Job>> jobs;
    std::vector<int> order;
    for (int i = 0; i < kCount; ++i) {
        jobs.push_back(std::make_unique<Job>());
        jobs.back()->StartTimer(i % 2 ? 10.0f : 0.1f, jobs.back()->timer);
        jobs.back()->then = [&order, i] { order.push_back(i); };
    }
    // The first restarts a far, not due timer to now and stops a due one;
    // the last one due restarts an earlier not due one, left for the next
    // quant.
    jobs[0]->then = [&] {
        order.push_back(0);
        jobs[151]->timer.SetPeriod(0.0f);
        jobs[151]->timer.Restart();
        jobs[130]->timer.Stop();
    };
    jobs[198]->then = [&] {
        order.push_back(198);
        jobs[1]->timer.SetPeriod(0.0f);
        jobs[1]->timer.Restart();
    };
    world->Step(100);
    std::vector<int> expected;
    for (int i = 0; i < kCount; i += 2)
        if (i != 130)
            expected.push_back(i);
    expected.insert(std::find(expected.begin(), expected.end(), 152), 151);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(Storage().Count(), size_t(kCount - 1));

    // Outside a walk: half the timers stopped (the list closes up), one
    // restarted to a longer period; the rest keep their order.
    order.clear();
    for (int i = 0; i < kCount; i += 2)
        jobs[size_t(i)]->timer.Stop();
    jobs[151]->timer.SetPeriod(10.0f);
    jobs[151]->timer.Restart();
    world->Step(100);
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_EQ(Storage().Count(), size_t(kCount / 2));
}
