// Deadlines stored as the seconds left.
#include "game/utility/utility_deadline.h"

#include <algorithm>
#include <cmath>

#include "loombase/quant.h"

namespace Utility {
namespace {

// Whole milliseconds, within the clock's signed half.
int32_t Clamped(double ms) { return int32_t(std::clamp(ms, -2147483520.0, 2147483520.0)); }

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
    // Divided in double and rounded once: the float is the one nearest to
    // the whole milliseconds, which reads back to them (below 2^24 ms a
    // float of the ms divided in single precision would do; above it, not).
    const int32_t left = std::max<int32_t>(int32_t(at - eQuantImpl::current), 1);
    return float(double(left) / 1000.0);
}

void Deadline::FromSecondsLeft(float seconds)
{
    if (seconds == 0.0f || std::isnan(seconds)) {
        Stop();
        return;
    }
    // Rounded, not cut: a stored 0.251 is 250.99998 ms in single
    // precision, and store, load and store again must give the same text.
    armed = true;
    at = eQuantImpl::current + uint32_t(Clamped(std::round(double(seconds) * 1000.0)));
}

}  // namespace Utility
