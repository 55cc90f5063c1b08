// Deadlines stored as the seconds left.
#include "game/utility/utility_deadline.h"

#include <algorithm>
#include <cmath>

#include "loombase/quant.h"

namespace Utility {
namespace {

// Whole milliseconds, within the clock's signed half. The bound, 2147483.5
// s, is a float itself: a clamped time stores and loads back unchanged.
int32_t Clamped(double ms) { return int32_t(std::clamp(ms, -2147483500.0, 2147483500.0)); }

}  // namespace

void Deadline::Start(float seconds)
{
    armed = true;
    at = eQuantImpl::current + uint32_t(seconds > 0.0f ? Clamped(std::trunc(seconds * 1000.0f)) : 0);
}

bool Deadline::Reached() const { return armed && int32_t(eQuantImpl::current - at) >= 0; }

float Deadline::SecondsLeft() const
{
    if (!armed)
        return 0.0f;
    return StoredSeconds(std::max<int32_t>(int32_t(at - eQuantImpl::current), 1));
}

void Deadline::FromSecondsLeft(float seconds)
{
    if (seconds == 0.0f || std::isnan(seconds)) {
        Stop();
        return;
    }
    armed = true;
    at = eQuantImpl::current + uint32_t(StoredMilliseconds(seconds));
}

float StoredSeconds(int32_t milliseconds)
{
    // Divided in double and rounded once: the float is the one nearest to
    // the whole milliseconds, which reads back to them (below 2^24 ms a
    // float of the ms divided in single precision would do; above it, not).
    return float(double(milliseconds) / 1000.0);
}

int32_t StoredMilliseconds(float seconds)
{
    if (std::isnan(seconds))
        return 0;
    // Rounded, not cut: a stored 0.251 is 250.99998 ms in single
    // precision, and store, load and store again must give the same text.
    return Clamped(std::round(double(seconds) * 1000.0));
}

}  // namespace Utility
