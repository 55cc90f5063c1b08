#include "base/scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "base/global_module.h"
#include "base/schedulable.h"
#include "tests/support/console_capture.h"
#include "tests/support/manual_clock.h"

namespace {

constexpr int64_t kNsPerMs = 1000000;

eHRTime Ms(int64_t milliseconds)
{
    return eHRTimeImpl::TickToTime(milliseconds * kNsPerMs);
}

// Records the timers it receives and runs a test's reaction to each.
class eRecorder : public eSchedulable {
public:
    void OnTimer(unsigned long id) override
    {
        fired.push_back(id);
        if (onTimer)
            onTimer(id);
    }
    using eSchedulable::PurgeTimers;

    std::vector<unsigned long> fired;
    std::function<void(unsigned long)> onTimer;
};

// A calibrated manual clock (1 tick a nanosecond) and a new scheduler.
class Scheduler : public testing::Test {
protected:
    Scheduler()
    {
        eHRTimeImpl::tickPerMSec = kNsPerMs;
        scheduler_ = eScheduler::Get();
        scheduler_->Reset();
    }
    // A scheduler made on demand lives until its group is destroyed.
    ~Scheduler() override
    {
        GlobalDestroy("app");
        eHRTimeImpl::tickPerMSec = tickPerMSec_;
    }

    // One frame: the time passes, then the check-up with that step.
    void Frame(int64_t milliseconds = 100)
    {
        clock_.AdvanceMs(milliseconds);
        scheduler_->CheckUp(Ms(milliseconds));
    }
    // The milliseconds from the test's start to the scheduler's tick.
    double TickMs() const
    {
        return double(eHRTimeImpl::TimeToTick(scheduler_->Tick()) - int64_t(start_)) / double(kNsPerMs);
    }

    int64_t tickPerMSec_ = eHRTimeImpl::tickPerMSec;
    xTest::eManualClock clock_;
    const uint64_t start_ = clock_.Now();
    eScheduler* scheduler_ = nullptr;
};

TEST_F(Scheduler, TimerArmedTwiceFiresOnceAfterTheSecondArming)
{
    eRecorder owner;
    owner.SetTimer(7, 0.5f);
    std::vector<int> firedInFrame;
    for (int frame = 1; frame <= 12; ++frame) {
        if (frame == 4)
            owner.SetTimer(7, 0.5f); // at 0.3 s: due at 0.8 s
        const size_t before = owner.fired.size();
        Frame();
        if (owner.fired.size() != before)
            firedInFrame.push_back(frame);
    }
    EXPECT_EQ(owner.fired, std::vector<unsigned long>{7});
    EXPECT_EQ(firedInFrame, std::vector<int>{8});
}

// How far one check-up moves the processed tick: whole steps of the time
// passed (an exact multiple counts one less); a stall of more than 20 steps,
// less than one step, or no step at all catch the tick up with the clock.
TEST_F(Scheduler, CheckUpCountsWholeStepsSinceTheLastTick)
{
    struct eCase {
        int64_t passedMs;
        int64_t stepMs;
        double tickMs;
    };
    for (const eCase& c : {
             eCase{1050, 100, 1000},
             eCase{1000, 100, 900},
             eCase{3000, 100, 3000},
             eCase{2100, 100, 2000},
             eCase{2200, 100, 2200},
             eCase{50, 100, 50},
             eCase{100, 100, 100},
             eCase{500, 0, 500},
             eCase{500, -100, 500},
         }) {
        SCOPED_TRACE(testing::Message() << c.passedMs << " ms passed, step " << c.stepMs << " ms");
        scheduler_->Reset();
        const double from = TickMs();
        clock_.AdvanceMs(c.passedMs);
        scheduler_->CheckUp(Ms(c.stepMs));
        EXPECT_DOUBLE_EQ(TickMs() - from, c.tickMs);
    }
}

// Timers fire when the processed tick reaches them, not the clock.
TEST_F(Scheduler, TimerFiresWhenTheProcessedTickReachesIt)
{
    struct eCase {
        int64_t passedMs;
        bool fires;
    };
    for (const eCase& c : {eCase{1050, true}, eCase{1000, false}, eCase{3000, true}}) {
        SCOPED_TRACE(c.passedMs);
        scheduler_->Reset();
        eRecorder owner;
        owner.SetTimer(1, 0.95f);
        clock_.AdvanceMs(c.passedMs);
        scheduler_->CheckUp(Ms(100));
        EXPECT_EQ(owner.fired.size(), c.fires ? 1u : 0u);
    }
}

// A timer armed or moved while a check-up runs fires in the next check-up at
// the earliest: whether it takes the slot just freed, a new one or one not
// yet visited, and however far in the past it is due.
TEST_F(Scheduler, TimerArmedDuringTheCheckUpWaitsForTheNextOne)
{
    struct eCase {
        const char* what;
        int64_t passedMs;
        std::function<void(eRecorder& first, eRecorder& later)> arm;
        std::vector<unsigned long> firstFiresNext, laterFiresNext;
    };
    const std::vector<eCase> cases{
        {"re-armed at once", 100, [](eRecorder& first, eRecorder&) { first.SetTimer(1, 0.0f); }, {1}, {}},
        {"re-armed in the past", 100, [](eRecorder& first, eRecorder&) { first.SetTimer(1, -5.0f); }, {1}, {}},
        {"re-armed in the past, many periods", 1050,
         [](eRecorder& first, eRecorder&) { first.SetTimer(1, -5.0f); }, {1}, {}},
        {"another id in the past, in the slot just freed", 100,
         [](eRecorder& first, eRecorder&) { first.SetTimer(3, -5.0f); }, {3}, {}},
        {"a later slot moved into the past", 100, [](eRecorder&, eRecorder& later) { later.SetTimer(2, -5.0f); },
         {}, {2}},
        {"a later slot moved into the past, many periods", 1050,
         [](eRecorder&, eRecorder& later) { later.SetTimer(2, -5.0f); }, {}, {2}},
        {"ids in the past, in a later free slot and new ones", 100,
         [](eRecorder& first, eRecorder&) {
             for (unsigned long id = 10; id < 15; ++id)
                 first.SetTimer(id, -5.0f);
         },
         {10, 11, 12, 13, 14}, {}},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.what);
        scheduler_->Reset();
        eRecorder first, later;
        first.SetTimer(1, 0.1f);
        later.SetTimer(2, 10.0f);
        // A slot after both, free again: the next new timer takes it.
        later.SetTimer(9, 10.0f);
        later.KillTimer(9);
        bool armed = false;
        first.onTimer = [&](unsigned long) {
            if (!armed) {
                armed = true;
                c.arm(first, later);
            }
        };
        clock_.AdvanceMs(c.passedMs);
        scheduler_->CheckUp(Ms(100));
        EXPECT_EQ(first.fired, std::vector<unsigned long>{1});
        EXPECT_TRUE(later.fired.empty());
        first.fired.clear();
        Frame();
        EXPECT_EQ(first.fired, c.firstFiresNext);
        EXPECT_EQ(later.fired, c.laterFiresNext);
    }
}

TEST_F(Scheduler, DisarmedTimersNeverFire)
{
    auto gone = std::make_unique<eRecorder>();
    eRecorder killed, purged, kept;
    gone->SetTimer(1, 0.1f);
    gone->SetTimer(2, 0.2f);
    killed.SetTimer(1, 0.1f);
    killed.SetTimer(2, 0.1f);
    killed.KillTimer(1);
    killed.KillTimer(99); // not armed: nothing
    purged.SetTimer(1, 0.1f);
    purged.SetTimer(5, 0.1f);
    purged.PurgeTimers();
    kept.SetTimer(1, 0.1f);
    gone.reset();
    for (int frame = 0; frame < 5; ++frame)
        Frame();
    EXPECT_EQ(killed.fired, std::vector<unsigned long>{2});
    EXPECT_TRUE(purged.fired.empty());
    EXPECT_EQ(kept.fired, std::vector<unsigned long>{1});
}

// An owner destroying itself or another owner from its timer.
TEST_F(Scheduler, OwnerDestroyedDuringTheCheckUpIsNotCalled)
{
    auto victim = std::make_unique<eRecorder>();
    eRecorder killer;
    killer.SetTimer(1, 0.1f);
    victim->SetTimer(1, 0.1f);
    killer.onTimer = [&](unsigned long) { victim.reset(); };
    Frame();
    EXPECT_EQ(killer.fired, std::vector<unsigned long>{1});
    EXPECT_EQ(victim, nullptr);
}

TEST_F(Scheduler, PoolGrowsBeyondItsSizeWithAWarning)
{
    xTest::eConsoleCapture capture;
    constexpr unsigned long kTimers = 2049;
    eRecorder owner;
    for (unsigned long id = 0; id < kTimers; ++id)
        owner.SetTimer(id, 0.1f);
    EXPECT_NE(capture.Text().find("was resized from 2048 to 3072"), string::npos) << capture.Text();
    Frame();
    EXPECT_EQ(owner.fired.size(), kTimers);
}

// Before the calibration every delay is 0 ticks; a step of 0 counts one
// period. Nothing divides by zero.
TEST_F(Scheduler, WorksBeforeCalibrationAndWithoutAStep)
{
    eHRTimeImpl::tickPerMSec = 0;
    eRecorder owner;
    owner.SetTimer(4, 5.0f);
    clock_.AdvanceMs(1);
    scheduler_->CheckUp(eHRTime());
    EXPECT_EQ(owner.fired, std::vector<unsigned long>{4});
    EXPECT_DOUBLE_EQ(TickMs(), 1.0);
}

// The application group makes and deletes the scheduler; without it timers
// are not kept and owners are destroyed as usual.
TEST(SchedulerModule, LivesWithTheApplicationGroup)
{
    xTest::eManualClock clock;
    eRecorder owner;
    GlobalCreate("app");
    ASSERT_NE(eScheduler::GM_Find(), nullptr);
    EXPECT_EQ(eScheduler::GM_Find(), eScheduler::Get());
    EXPECT_EQ(eScheduler::Get()->GM_Id(), eScheduler::static_id);
    owner.SetTimer(1, 0.5f);
    GlobalDestroy("app");
    EXPECT_EQ(eScheduler::GM_Find(), nullptr);
    owner.KillTimer(2); // makes it again, on demand
    EXPECT_NE(eScheduler::GM_Find(), nullptr);
    clock.AdvanceMs(1000);
    eScheduler::Get()->CheckUp(Ms(100));
    EXPECT_TRUE(owner.fired.empty());
    GlobalDestroy("app");
}

} // namespace
