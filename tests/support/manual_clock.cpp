/*
 * Keeps one time for the whole process in file-level variables, read by the platform's clocks
 * through two callbacks while an eManualClock lives; a second instance would restart the same
 * time.
 */
#include "tests/support/manual_clock.h"

#include "platform/clock.h"

namespace xTest {
namespace {

uint64_t now = 0;
uint64_t slept = 0;

uint64_t Read()
{
    return now;
}

void Sleep(uint32_t milliseconds)
{
    slept += milliseconds;
    // Milliseconds to nanoseconds: sleeping 5 adds 5000000.
    now += uint64_t(milliseconds) * 1000000;
}

const xPlatform::eClockSource manualSource{&Read, &Sleep};

} // namespace

eManualClock::eManualClock(uint64_t start)
{
    now = start;
    slept = 0;
    xPlatform::SetClockSource(&manualSource);
}

eManualClock::~eManualClock()
{
    xPlatform::SetClockSource(nullptr);
}

uint64_t eManualClock::Now() const
{
    return now;
}

void eManualClock::Set(uint64_t nanoseconds)
{
    now = nanoseconds;
}

void eManualClock::Advance(int64_t nanoseconds)
{
    // A negative step wraps as unsigned, so adding it moves the time back.
    now += uint64_t(nanoseconds);
}

uint64_t eManualClock::SleptMs() const
{
    return slept;
}

} // namespace xTest
