// The sprite timer's phases, its description block, and animations that
// stop and resume on the quant clock.
#include <gtest/gtest.h>

#include "io/sdl_iterator.h"
#include "loombase/quant.h"
#include "render/sprite/sprite_timer.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"

namespace {

using xRender::xSprite::eAnimation;
using xRender::xSprite::eTimer;

// The phase after elapsed milliseconds of a run started at 1000.
bool TauAt(const eTimer& timer, int elapsed, float& tau)
{
    // The present is a static shared by all timers, and Tau measures the given start against it,
    // so it has to be set before the call. A start at 1000 leaves room for negative elapsed times:
    // -30 gives tick 970.
    eTimer::currentTime = eTick{1000 + elapsed};
    return timer.Tau(eTick{1000}, tau);
}

TEST(SpriteTimer, PhasesOfForwardReversedAndPingPongTimers)
{
    // Rows that are no longer running expect a phase of 1 whatever the direction, so a finished
    // reversed timer does not report 0. On the way back a ping-pong counts down: at 1250 ms of a
    // one-second duration it is 1 - 0.25 = 0.75.
    const struct {
        uint8_t flags;
        float duration;
        int elapsed;
        float tau;
        bool running;
    } cases[] = {
        {0, 0, 0, 1, false},  // no period: over at once
        {0, 1, 0, 0, true},
        {0, 1, 500, 0.5f, true},
        {0, 1, 1000, 1, true},
        {0, 1, 1001, 1, false},
        {eTimer::REVERSE, 1, 500, 0.5f, true},
        {eTimer::REVERSE, 1, 250, 0.75f, true},
        {eTimer::REVERSE, 1, 1500, 1, false},
        // A loop's pass is one millisecond longer than its duration, as
        // the timer has always counted: 1000 is the end, 1001 a new start.
        {eTimer::LOOP, 1, 1000, 1, true},
        {eTimer::LOOP, 1, 1001, 0, true},
        {eTimer::LOOP, 1, 2500, 0.498f, true},  // 2500 mod 1001
        {eTimer::PINGPONG | eTimer::LOOP, 1, 250, 0.25f, true},
        {eTimer::PINGPONG | eTimer::LOOP, 1, 1000, 1, true},
        {eTimer::PINGPONG | eTimer::LOOP, 1, 1250, 0.75f, true},
        {eTimer::PINGPONG | eTimer::LOOP, 1, 2000, 0, true},
        {eTimer::PINGPONG | eTimer::LOOP, 1, 2250, 0.25f, true},
        // Durations no millisecond count holds: none, or the longest.
        {0, -1, 10, 1, false},
        {0, 1e30f, 10, 0, true},
        {eTimer::PINGPONG, 1, 1900, 0.1f, true},
        {eTimer::PINGPONG, 1, 2001, 1, false},
    };
    for (const auto& c : cases) {
        eTimer timer;
        timer.Setup(c.flags, c.duration, 0);
        // -1 lies outside the range of phases, so an output that was not written fails the check
        // below.
        float tau = -1;
        // The flags are cast because a uint8_t would be printed as a character.
        EXPECT_EQ(TauAt(timer, c.elapsed, tau), c.running) << int(c.flags) << " at " << c.elapsed;
        EXPECT_NEAR(tau, c.tau, 1e-6f) << int(c.flags) << " at " << c.elapsed;
    }
}

TEST(SpriteTimer, AStartInTheFutureWarnsAndCountsAsNow)
{
    xTest::eThrowingHandlerGuard guard;
    xTest::eConsoleCapture capture;
    eTimer timer;
    timer.Setup(0, 1, 0);
    float tau = -1;
    // The start lies 30 ms ahead of the present. The negative time is taken as 0, so the timer
    // counts as running at phase 0, and the warning does not interrupt the call.
    EXPECT_TRUE(TauAt(timer, -30, tau));
    EXPECT_EQ(tau, 0);
    EXPECT_NE(capture.Text().find("Invalid sprite time_ms"), string::npos) << capture.Text();
}

TEST(SpriteTimer, ASpreadDrawsEachPeriodAroundTheDuration)
{
    eTimer timer;
    timer.Setup(0, 1, 0.5f);
    // The periods are random, so their bounds are checked over several draws: 1 - 0.5 to 1 + 0.5.
    for (int i = 0; i < 20; ++i) {
        const float d = timer.Duration();
        EXPECT_GE(d, 0.5f);
        EXPECT_LE(d, 1.5f);
    }
    EXPECT_FLOAT_EQ(timer.LongestPass(), 1.5f);
    timer.Setup(eTimer::PINGPONG, 1, 0.5f);
    // A ping-pong pass goes both ways, so its longest is 2 * (1 + 0.5) = 3.
    EXPECT_FLOAT_EQ(timer.LongestPass(), 3);
}

TEST(SpriteTimer, TheBlockGivesModeWordsAndDurationWithSpread)
{
    xTest::eThrowingHandlerGuard guard;
    // The word "play" sets no timer flag, and without a duration the pass is 0. The spread is part
    // of the longest pass, so 1.5 and 0.25 give 1.75, and the ping-pong of 2 seconds gives 4.
    const struct {
        const char* text;
        uint8_t flags;
        float pass, spread;
    } cases[] = {
        {"{timer {mode play loop}}", eTimer::LOOP, 0, 0},
        {"{timer {mode pingpong reverse} {duration 2}}", eTimer::PINGPONG | eTimer::REVERSE, 4, 0},
        {"{timer {duration 1.5 0.25}}", 0, 1.75f, 0.25f},
        {"{timer {duration 3 1} {mode loop}}", eTimer::LOOP, 4, 1},
    };
    for (const auto& c : cases) {
        xTest::eTextReader text(c.text);
        eTimer timer;
        for (auto it = text.reader.begin(); it != text.reader.end(); ++it)
            if (it.IsKey("timer"))
                timer.Load(text.reader);
        EXPECT_EQ(timer.Flags(), c.flags) << c.text;
        EXPECT_FLOAT_EQ(timer.LongestPass(), c.pass) << c.text;
        EXPECT_FLOAT_EQ(timer.Spread(), c.spread) << c.text;
    }
}

TEST(SpriteClock, RealTimeSpritesRunOnTheQuantClockWhenSynced)
{
    const uint32_t saved = eQuantImpl::current;
    // Far past anything the high-resolution clock counted since the start.
    eQuantImpl::current = 100000000;
    EXPECT_EQ(xRender::xSprite::CurrentTime(false).milliseconds, 100000000);
    // This holds while the high-resolution clock has counted less than 100000 seconds, a little
    // under 28 hours.
    EXPECT_LT(xRender::xSprite::CurrentTime(true).milliseconds, 100000000);
    xRender::xSprite::syncWithQuant = true;
    EXPECT_EQ(xRender::xSprite::CurrentTime(true).milliseconds, 100000000);
    // The switch is shared state like the clock, so both are put back for the tests that follow.
    xRender::xSprite::syncWithQuant = false;
    eQuantImpl::current = saved;
}

TEST(SpriteAnimation, AStoppedAnimationResumesWhereItStopped)
{
    const uint32_t saved = eQuantImpl::current;
    eQuantImpl::current = 10000;
    eAnimation animation;
    animation.Apply(eAnimation::RESET | eAnimation::START, false);
    EXPECT_TRUE(animation.Running());
    EXPECT_EQ(animation.start.milliseconds, 10000);
    eQuantImpl::current = 10400;
    // The stop is written down beside the start, which stays at 10000, so the length of the pause
    // can be worked out on resuming.
    animation.Apply(eAnimation::STOP, false);
    EXPECT_FALSE(animation.Running());
    EXPECT_EQ(animation.stop.milliseconds, 10400);
    eQuantImpl::current = 12400;  // two seconds stopped
    // Resuming moves the start on by the time spent stopped: 10000 + (12400 - 10400) = 12000. The
    // 400 ms already played are kept that way.
    animation.Apply(eAnimation::START, false);
    EXPECT_EQ(animation.start.milliseconds, 12000);
    eTimer timer;
    timer.Setup(0, 1, 0);
    // The timer reads its own static present and not the quant clock, so that has to be refreshed
    // first. 12400 - 12000 = 400 ms of one second is phase 0.4.
    eTimer::currentTime = xRender::xSprite::CurrentTime(false);
    float tau = 0;
    EXPECT_TRUE(timer.Tau(animation.start, tau));
    EXPECT_FLOAT_EQ(tau, 0.4f);
    // Starting a running animation again changes nothing.
    animation.Apply(eAnimation::START, false);
    EXPECT_EQ(animation.start.milliseconds, 12000);
    eQuantImpl::current = saved;
}

}  // namespace
