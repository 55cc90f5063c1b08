/*
 * Checks the millisecond clock and the ticks, timers and counters built on it. A timer holds an
 * absolute deadline in counts, but its stored text is the seconds left from the current count, so
 * storing and loading both depend on eQuantImpl::current. Tests set that static first, and the
 * fixture returns it to 0 afterwards.
 */
#include "loombase/quant.h"

#include <gtest/gtest.h>

#include "loombase/quant_counter.h"
#include "loombase/quant_timer.h"
#include "tests/support/sdl_text.h"

namespace {

using eQuantTick = eTickGeneric<eQuantImpl, float>;

// Sets the quant clock for a test and puts it back.
class QuantClock : public testing::Test {
protected:
    void TearDown() override { eQuantImpl::current = 0; }
};

TEST_F(QuantClock, StartsAtZeroWithAOneMillisecondStep)
{
    EXPECT_EQ(eQuantImpl::current, 0u);
    EXPECT_FLOAT_EQ(eQuantImpl::delta, 0.001f);
    EXPECT_FALSE(eQuantImpl::inside);
}

TEST_F(QuantClock, TickTextIsSecondsWithThreeDecimals)
{
    const struct {
        uint32_t count;
        const char* expected;
    } cases[] = {{0, "0.000"}, {1500, "1.500"}, {7, "0.007"}, {4294967295u, "4294967.295"}};
    for (const auto& c : cases)
        EXPECT_STREQ(ToString(eQuantTick(c.count)), c.expected);
}

TEST_F(QuantClock, TickIsStoredAsItsCount)
{
    // This count is above the largest signed 32-bit value, so it must be written and read as
    // unsigned.
    const eQuantTick tick(4000000000u);
    const string text = xTest::Written([&](xIo::xSdl::eWriter& w) { w << tick; });
    eQuantTick loaded;
    xTest::eTextReader r(text);
    r.reader >> loaded;
    EXPECT_EQ(loaded, tick);
}

TEST_F(QuantClock, UnitsOfATick)
{
    EXPECT_EQ(xUnits::ToMillisecond(eTick{1500}), 1500);
    EXPECT_FLOAT_EQ(xUnits::ToSecond(eTick{1500}), 1.5f);
}

string StoredTimer(uint64_t deadline)
{
    eQuantTimer timer;
    timer.deadline = deadline;
    return xTest::Written([&](xIo::xSdl::eWriter& w) { w << timer; });
}

// The deadline starts at a nonzero value, so a result of 0 proves that loading cleared it rather
// than left it alone.
uint64_t LoadedDeadline(const string& text, uint64_t before = 99)
{
    eQuantTimer timer;
    timer.deadline = before;
    xTest::eTextReader r(text);
    r.reader >> timer;
    return timer.deadline;
}

TEST_F(QuantClock, TimerIsStoredAsTheSecondsLeft)
{
    eQuantImpl::current = 10000;
    const struct {
        // With the clock at 10000, a deadline of 11500 has 1500 ms left and is written as 1.5.
        // Deadline 0 means unset and is written as -1 instead of as a time long past.
        uint32_t deadline;
        const char* expected;
    } cases[] = {
        {0, "-1"},                         // unset
        {11500, "1.5"},
        {10007, "0.007"},
        {13000, "3"},
        {9999, "-0.001"},                  // past
        {10000 + 86400123, "86400.123"},  // a day and more: still to the millisecond
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoredTimer(c.deadline), c.expected) << c.deadline;
}

TEST_F(QuantClock, TimerLoadsTheDeadlineFromTheCurrentCount)
{
    eQuantImpl::current = 2000;
    const struct {
        const char* text;
        // The result is the current count plus the milliseconds read: 2000 + 1500 = 3500 for
        // "1.5". A negative time gives 0, the unset deadline, so a timer stored as past loads as
        // unset.
        uint32_t deadline;
    } cases[] = {
        {"-1", 0},
        {"-0.5", 0},
        {"1.5", 3500},
        {"0", 2000},
        {"2", 4000},
        {"0.009", 2009},             // no float rounding below the millisecond
        {"0.0019", 2001},            // truncated toward zero
        {"1.5e3", 1502000},
        {"16777.217", 16779217},     // beyond a float's exact milliseconds
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadedDeadline(c.text), c.deadline) << c.text;
}

TEST_F(QuantClock, TimersRoundTripWhateverTheirLength)
{
    eQuantImpl::current = 123456789;
    // 16777217 is 2^24 + 1, the first whole number a float cannot represent, so a count passed
    // through a float would come back changed.
    for (uint32_t left : {1u, 9u, 999u, 1500u, 16777217u, 2000000001u}) {
        const uint32_t deadline = eQuantImpl::current + left;
        EXPECT_EQ(LoadedDeadline(StoredTimer(deadline)), deadline) << left;
    }
    EXPECT_EQ(LoadedDeadline(StoredTimer(0)), 0u);
}

TEST_F(QuantClock, TimersOfMoreThanHalfTheClocksRangeStayAhead)
{
    eQuantImpl::current = 4000000000u;
    // This is the largest signed 64-bit value less 2^32 - 1, so adding any 32-bit clock count to
    // it still fits a signed 64-bit integer.
    constexpr uint64_t most = 0x7FFFFFFF00000000ull;
    const struct {
        const char* text;
        uint64_t left;
        const char* stored;
    } cases[] = {
        {"2147483.647", 2147483647u, "2147483.647"},
        {"2147483.648", 2147483648u, "2147483.648"},  // 2^31 ms: no longer read as past
        {"4294967.296", 4294967296u, "4294967.296"},  // 2^32 ms: beyond the clock itself
        {"1e12", 1000000000000000u, "1000000000000"},
        {"1e300", most, "9223372032559808.512"},      // saturates, still ahead
    };
    for (const auto& c : cases) {
        const uint64_t deadline = LoadedDeadline(c.text);
        EXPECT_EQ(deadline, eQuantImpl::current + c.left) << c.text;
        // Storing under the same clock value must give back the time left, the capped one
        // included.
        EXPECT_EQ(StoredTimer(deadline), c.stored) << c.text;
    }
    // Far past the clock, and far ahead of it beyond what a time left holds.
    EXPECT_EQ(StoredTimer(1), "-3999999.999");
    // The true difference is above the signed 64-bit maximum, so the time left is held at that
    // maximum, 9223372036854775807 ms.
    EXPECT_EQ(StoredTimer(~uint64_t(0)), "9223372036854775.807");
}

TEST(QuantCounter, CountersEnterTheRegistryWhileTheyLive)
{
    auto registered = [](const eQuantCounter* wanted) {
        for (const eQuantCounter& counter : eQuantCounter::Instances())
            if (&counter == wanted)
                return true;
        return false;
    };
    const eQuantCounter* gone;
    {
        eQuantCounter waves(5);
        EXPECT_EQ(waves.current, 5u);
        EXPECT_TRUE(registered(&waves));
        // Only the address is kept: the lookup after the scope compares it and does not
        // dereference it.
        gone = &waves;
    }
    EXPECT_FALSE(registered(gone));
}

}  // namespace
