// The periodic check on the game clock.
#include <gtest/gtest.h>

#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "scene/bone/bone_periodic_timer.h"

namespace {

// Sets the game clock and a generator of a known state for a test, and
// puts both back.
class ePeriodicTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedClock_ = eQuantImpl::current;
        savedGenerator_ = xRnd::randomizer;
        xRnd::randomizer = &generator_;
    }
    void TearDown() override
    {
        eQuantImpl::current = savedClock_;
        xRnd::randomizer = savedGenerator_;
    }
    // The phase the generator will give next, as a fraction.
    float NextPhase() const
    {
        xRnd::eRandomizer copy = generator_;
        return float(copy.Next()) / 16777216.0f;
    }

    xRnd::eRandomizer generator_{12345, 0};

private:
    uint32_t savedClock_ = 0;
    xRnd::eRandomizer* savedGenerator_ = nullptr;
};

TEST_F(ePeriodicTimerTest, TheFirstCallStartsAtARandomPhaseAndIsDue)
{
    eQuantImpl::current = 10000;
    const float phase = NextPhase();
    ASSERT_GT(phase, 0.0f);
    ASSERT_LT(phase, 1.0f);
    xScene::ePeriodicTimer timer;
    EXPECT_TRUE(xScene::ePeriodicTimer::Due(timer, 0.4f));
    EXPECT_EQ(timer.due, 10000u + uint32_t(400.0f * phase));
    EXPECT_EQ(generator_.count, 1u);
}

TEST_F(ePeriodicTimerTest, LaterCallsAreDueFromThePreviousDueTime)
{
    xScene::ePeriodicTimer timer;
    timer.due = 5000;
    // Each row: the clock, the answer, the due time afterwards.
    const struct {
        uint32_t now;
        bool due;
        uint32_t next;
    } steps[] = {
        {4999, false, 5000},  // before the due time
        {5000, true, 5400},   // at it: one period on
        {5100, false, 5400},
        {6500, true, 5800},   // late: still one period from the last due time
        {6500, true, 6200},
        {6500, true, 6600},
        {6500, false, 6600},
    };
    for (const auto& s : steps) {
        eQuantImpl::current = s.now;
        EXPECT_EQ(xScene::ePeriodicTimer::Due(timer, 0.4f), s.due) << s.now;
        EXPECT_EQ(timer.due, s.next) << s.now;
    }
    EXPECT_EQ(generator_.count, 0u);  // no draw once started
}

}  // namespace
