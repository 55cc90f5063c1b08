#pragma once
// The clocks: the time-stamp counter, the performance counter and sleeping.
//
// Both counters read the monotonic clock in nanoseconds; the time-stamp
// counter is the engine's tick, the performance counter comes with its
// frequency. Tests may put a clock source of their own in place of the
// system's; the product never does.
#include <cstdint>

#include "platform/platform_api.h"

namespace xPlatform {

// The time-stamp counter: ticks of the monotonic clock in nanoseconds.
PLATFORM_API uint64_t TimeStampCounter();

// The same clock as the system keeps it between its ticks, in the same
// nanoseconds: a few milliseconds coarse, much cheaper to read; for
// throttles that read it often. A clock source of tests serves it too.
PLATFORM_API uint64_t CoarseCounter();

// The performance counter and its counts per second.
PLATFORM_API int64_t PerformanceCounter();
PLATFORM_API int64_t PerformanceFrequency();

// Suspends the calling thread for at least the given milliseconds.
PLATFORM_API void Sleep(uint32_t milliseconds);

// A source of time in place of the system clock: the nanoseconds it reads and
// the sleeping that lets them pass.
struct eClockSource {
    uint64_t (*nanoseconds)();
    void (*sleep)(uint32_t milliseconds);
};

// Reads every clock from the source; null gives the system clock back. The
// source must outlive its use.
PLATFORM_API void SetClockSource(const eClockSource* source);

} // namespace xPlatform
