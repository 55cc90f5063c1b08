#include "base/hr_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/debug.h"
#include "platform/clock.h"
#include "tests/support/console_capture.h"
#include "tests/support/manual_clock.h"

namespace {

constexpr int64_t kNsPerMs = 1000000;

// Keeps the clock's calibration as the test found it.
class Clock : public testing::Test {
protected:
    void TearDown() override
    {
        eHRTimeImpl::initial = initial_;
        eHRTimeImpl::tickPerMSec = tickPerMSec_;
    }

    xTest::eManualClock clock_;

private:
    uint64_t initial_ = eHRTimeImpl::initial;
    int64_t tickPerMSec_ = eHRTimeImpl::tickPerMSec;
};

// A start-up shorter than 100 ms is stretched by sleeps of 100 ms until it
// is not; the rate is then the ticks over the whole interval.
TEST_F(Clock, CalibrationSpansAtLeastATenthOfASecond)
{
    struct eCase {
        int64_t startUpMs;
        uint64_t sleptMs;
    };
    for (const eCase& c : {eCase{0, 100}, eCase{30, 100}, eCase{99, 100}, eCase{100, 0}, eCase{2500, 0}}) {
        SCOPED_TRACE(c.startUpMs);
        xTest::eManualClock clock(5000000000000ull);
        eHRTimeImpl::BeginInit();
        EXPECT_EQ(eHRTimeImpl::Initial(), 5000000000000ull);
        clock.AdvanceMs(c.startUpMs);
        eHRTimeImpl::EndInit();
        EXPECT_EQ(clock.SleptMs(), c.sleptMs);
        EXPECT_EQ(eHRTimeImpl::tickPerMSec, kNsPerMs);
    }
}

// The rate counts the ticks per whole millisecond of the performance counter.
TEST_F(Clock, CalibrationDividesByWholeMilliseconds)
{
    eHRTimeImpl::BeginInit();
    clock_.Advance(150 * kNsPerMs + 700000);
    eHRTimeImpl::EndInit();
    EXPECT_EQ(eHRTimeImpl::tickPerMSec, (150 * kNsPerMs + 700000) / 150);
}

TEST_F(Clock, CurrentReadsTheTimeStampCounter)
{
    const uint64_t before = eHRTimeImpl::Current();
    clock_.Advance(42);
    EXPECT_EQ(eHRTimeImpl::Current(), before + 42);
}

TEST_F(Clock, ConversionsBeforeCalibrationGiveZero)
{
    eHRTimeImpl::tickPerMSec = 0;
    EXPECT_EQ(eHRTimeImpl::ToSecond(123456789), 0.0f);
    EXPECT_EQ(eHRTimeImpl::ToMs(-123456789), 0.0f);
    EXPECT_EQ(eHRTimeImpl::FromSecond(2.5f), 0);
}

TEST_F(Clock, FromSecondCutsToWholeMilliseconds)
{
    eHRTimeImpl::tickPerMSec = kNsPerMs;
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    struct eCase {
        float seconds;
        int64_t ticks;
    };
    for (const eCase& c : {
             eCase{0.0009f, 0},
             eCase{-0.0025f, -2 * kNsPerMs},
             eCase{0.5f, 500 * kNsPerMs},
             eCase{1.5f, 1500 * kNsPerMs},
             eCase{-3.0f, -3000 * kNsPerMs},
             // Beyond the range of ticks the result is held at its end.
             eCase{1e30f, kMax},
             eCase{-1e30f, kMin},
             eCase{INFINITY, kMax},
             eCase{NAN, 0},
         }) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(eHRTimeImpl::FromSecond(c.seconds), c.ticks);
    }
}

TEST_F(Clock, ToSecondAndToMsTruncateTheirQuotient)
{
    eHRTimeImpl::tickPerMSec = kNsPerMs;
    constexpr int64_t kHour = 3600000 * kNsPerMs;
    struct eCase {
        int64_t ticks;
        float seconds;
        float ms;
    };
    for (const eCase& c : {
             eCase{0, 0.0f, 0.0f},
             // Seconds in steps of 10 ns, milliseconds in steps of 100 ns.
             eCase{9, 0.0f, 0.0f},
             eCase{99, 9e-8f, 0.0f},
             eCase{9999, 9.99e-6f, 0.0099f},
             eCase{1234567, 0.00123456f, 1.2345f},
             eCase{-1234567, -0.00123456f, -1.2345f},
             eCase{1500 * kNsPerMs, 1.5f, 1500.0f},
             // Sessions long enough for ticks x 100000 (a day) and
             // ticks x 10000 (ten days) to leave 64 bits.
             eCase{30 * kHour, 108000.0f, 108000000.0f},
             eCase{-30 * kHour, -108000.0f, -108000000.0f},
             eCase{24 * 30 * kHour, 2592000.0f, 2592000000.0f},
         }) {
        SCOPED_TRACE(c.ticks);
        EXPECT_FLOAT_EQ(eHRTimeImpl::ToSecond(c.ticks), c.seconds);
        EXPECT_FLOAT_EQ(eHRTimeImpl::ToMs(c.ticks), c.ms);
    }
}

TEST_F(Clock, ToSecondWithACoarseRate)
{
    // Few ticks per millisecond: the quotient outgrows 64 bits only when the
    // ticks do not.
    eHRTimeImpl::tickPerMSec = 3;
    EXPECT_FLOAT_EQ(eHRTimeImpl::ToSecond(3000), 1.0f);
    EXPECT_FLOAT_EQ(eHRTimeImpl::ToSecond(std::numeric_limits<int64_t>::max()), 3.0744573e15f);
}

// The system clock: nanoseconds that sleeping lets pass.
TEST(SystemClock, SleepingLetsTheCountersAdvance)
{
    EXPECT_EQ(xPlatform::PerformanceFrequency(), 1000000000);
    const uint64_t ticks = xPlatform::TimeStampCounter();
    const int64_t counts = xPlatform::PerformanceCounter();
    xPlatform::Sleep(20);
    EXPECT_GE(xPlatform::TimeStampCounter() - ticks, uint64_t(20 * kNsPerMs));
    EXPECT_GE(xPlatform::PerformanceCounter() - counts, 20 * kNsPerMs);
}

// The coarse counter: the same nanoseconds as the time-stamp counter, at
// most a few ticks of the system behind it; a test's clock serves both.
TEST(SystemClock, TheCoarseCounterFollowsTheTimeStampCounter)
{
    const uint64_t coarse = xPlatform::CoarseCounter();
    const uint64_t fine = xPlatform::TimeStampCounter();
    EXPECT_LE(coarse, fine);
    EXPECT_LT(fine - coarse, uint64_t(50 * kNsPerMs));
    xPlatform::Sleep(20);
    EXPECT_GE(xPlatform::CoarseCounter(), coarse + uint64_t(10 * kNsPerMs));
}

TEST_F(Clock, TheCoarseCounterReadsATestsClock)
{
    clock_.Set(5 * kNsPerMs);
    EXPECT_EQ(xPlatform::CoarseCounter(), uint64_t(5 * kNsPerMs));
}

TEST(HRTime, TicksConvertBothWays)
{
    const eHRTime a = eHRTimeImpl::TickToTime(1500);
    const eHRTime b = eHRTimeImpl::TickToTime(-200);
    EXPECT_EQ(eHRTimeImpl::TimeToTick(a + b), 1300);
    EXPECT_EQ(eHRTimeImpl::TimeToTick(a - b), 1700);
    EXPECT_LT(b, a);
    EXPECT_EQ(eHRTimeImpl::TimeToTick(eHRTime()), 0);
}

// The start-up messages of a fresh process name the clock.
TEST(HRTime, StartUpReportNamesTheClock)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            xTest::eConsoleCapture capture;
            xDebug::FlushDebugMessages();
            const bool found = capture.Text().find("[INFO] Hi-resolution time using RDTSC\n") != string::npos;
            std::_Exit(found ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
