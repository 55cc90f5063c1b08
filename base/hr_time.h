#pragma once
// The high-resolution clock.
//
// The clock counts ticks of the time-stamp counter. The rate of ticks per
// millisecond is measured once at start-up: BeginInit runs when the
// application initialises and EndInit once its engine has started, so the
// measured interval spans the start-up. Until EndInit has run the rate is 0
// and every conversion gives 0.
//
//     const eHRTime started = eHRTimeImpl::TickToTime(int64_t(eHRTimeImpl::Current()));
//     ...
//     float seconds = eHRTimeImpl::ToSecond(int64_t(eHRTimeImpl::Current()) - eHRTimeImpl::TimeToTick(started));
#include <compare>
#include <cstdint>

#include "base/base_api.h"

// A time or a duration in clock ticks.
class eHRTime {
public:
    constexpr eHRTime() = default;

    constexpr eHRTime& operator+=(const eHRTime& other)
    {
        ticks_ += other.ticks_;
        return *this;
    }
    constexpr eHRTime& operator-=(const eHRTime& other)
    {
        ticks_ -= other.ticks_;
        return *this;
    }
    friend constexpr eHRTime operator+(eHRTime a, const eHRTime& b) { return a += b; }
    friend constexpr eHRTime operator-(eHRTime a, const eHRTime& b) { return a -= b; }
    friend constexpr auto operator<=>(const eHRTime&, const eHRTime&) = default;

private:
    friend struct eHRTimeImpl;
    constexpr explicit eHRTime(int64_t ticks) : ticks_(ticks) {}

    int64_t ticks_ = 0;
};

struct BASE_API eHRTimeImpl {
    // The tick count when the calibration began.
    static uint64_t initial;
    // Clock ticks per millisecond, set by the calibration (0 before).
    static int64_t tickPerMSec;

    // The time-stamp counter.
    static uint64_t Current();
    static uint64_t Initial() { return initial; }
    // Names the clock for the start-up report.
    static const char* DebugInfo();

    // Ticks as seconds and as milliseconds.
    static float ToSecond(int64_t ticks);
    static float ToMs(int64_t ticks);
    // Seconds as ticks, cut to whole milliseconds first (toward zero).
    static int64_t FromSecond(float seconds);

    static constexpr int64_t TimeToTick(const eHRTime& time) { return time.ticks_; }
    static constexpr eHRTime TickToTime(int64_t ticks) { return eHRTime(ticks); }

    // Start and end of the calibration.
    static void BeginInit();
    static void EndInit();
};
