#pragma once
// A clock that moves only when a test moves it.
//
// While it lives, every clock of the process (the time-stamp counter, the
// performance counter, sleeping) reads it in place of the system clock;
// sleeping advances it by the time slept. The clock reads nanoseconds.
//
//     xTest::eManualClock clock;
//     clock.AdvanceMs(1500);
#include <cstdint>

namespace xTest {

class eManualClock {
public:
    // Starts at the given nanoseconds (away from 0, like a clock since boot).
    explicit eManualClock(uint64_t start = 1000000000000ull);
    ~eManualClock();
    eManualClock(const eManualClock&) = delete;
    eManualClock& operator=(const eManualClock&) = delete;

    uint64_t Now() const;
    void Set(uint64_t nanoseconds);
    void Advance(int64_t nanoseconds);
    void AdvanceMs(int64_t milliseconds) { Advance(milliseconds * 1000000); }
    // The time all sleeping has let pass, in milliseconds.
    uint64_t SleptMs() const;
};

} // namespace xTest
