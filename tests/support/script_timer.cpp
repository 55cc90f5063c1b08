/*
 * A script timer that holds a deadline on the time-stamp counter and compares it with the counter
 * at each question, so it needs no ticking.
 */
#include "tests/support/script_timer.h"

#include <cmath>
#include <cstdint>

#include "platform/clock.h"
#include "script/timer.h"

namespace xTest {
namespace {

constexpr double kNanosecondsPerSecond = 1e9;

// Counts down to a deadline in nanoseconds of the time-stamp counter; a
// deadline of 0 is "not set".
class eManualTimer : public xScript::eTimer {
public:
    float Left() const override
    {
        const uint64_t now = xPlatform::TimeStampCounter();
        // Returns 0 both for an unset timer and for one run out; IsSet tells them apart.
        return deadline_ == 0 || now >= deadline_ ? 0.0f : float(double(deadline_ - now) / kNanosecondsPerSecond);
    }
    void Start(float seconds) override
    {
        if (seconds == 0) {
            deadline_ = 0;
            return;
        }
        const int64_t span = std::llround(double(seconds) * kNanosecondsPerSecond);
        const int64_t deadline = int64_t(xPlatform::TimeStampCounter()) + span;
        // A negative time can put the deadline at or below 0. It becomes 1, so the timer still
        // counts as set.
        deadline_ = deadline > 0 ? uint64_t(deadline) : 1;
    }
    bool IsSet() const override { return deadline_ != 0; }
    bool RunOut() const override { return IsSet() && xPlatform::TimeStampCounter() >= deadline_; }

private:
    uint64_t deadline_ = 0;
};

} // namespace

xScript::eTimer* ManualTimerCreate()
{
    return new eManualTimer;
}

} // namespace xTest
