/*
 * Drives a time meter with a hand-moved clock: two Start/Stop spans add up, and an Update once the
 * period has passed clears both sum and count.
 */
#include "loombase/time_count_meter.h"

#include <gtest/gtest.h>

#include "base/hr_time.h"
#include "support/manual_clock.h"

namespace {

constexpr int64_t kNsPerMs = 1000000;

// A clock of one tick per nanosecond, put back as the test found it.
class TimeCountMeter : public testing::Test {
protected:
    TimeCountMeter() { eHRTimeImpl::tickPerMSec = kNsPerMs; }
    ~TimeCountMeter() override { eHRTimeImpl::tickPerMSec = tickPerMSec_; }

    xTest::eManualClock clock_;

private:
    // Initialized before the constructor body runs, so it holds the old rate that the body then
    // overwrites.
    int64_t tickPerMSec_ = eHRTimeImpl::tickPerMSec;
};

TEST_F(TimeCountMeter, AddsUpMeasurementsUntilThePeriodPasses)
{
    xDebug::eTimeCountMeter meter("ai", "pathing", 1.0f, true);
    meter.Start();
    clock_.AdvanceMs(30);
    meter.Stop();
    meter.Start();
    clock_.AdvanceMs(20);
    meter.Stop();
    EXPECT_EQ(meter.Accumulated(), 50 * kNsPerMs);
    EXPECT_EQ(meter.Count(), 2);

    // 30 + 20 + 950 = 1000 ms, the meter's whole period of 1.0.
    clock_.AdvanceMs(950);
    meter.Update();
    EXPECT_EQ(meter.Accumulated(), 0);
    EXPECT_EQ(meter.Count(), 0);
}

}  // namespace
