// Deadlines stored as the seconds left.
#include "game/utility/utility_deadline.h"

#include <algorithm>
#include <cmath>

#include "loombase/quant.h"

namespace Utility {
namespace {

// Whole milliseconds of the seconds, within the clock's signed half. In
// single precision: a stored time left (ms x 0.001) gives its ms back.
int32_t Milliseconds(float seconds)
{
    const float ms = std::trunc(seconds * 1000.0f);
    return int32_t(std::clamp(ms, -2147483520.0f, 2147483520.0f));
}

}  // namespace

void Deadline::Start(float seconds)
{
    armed = true;
    at = eQuantImpl::current + uint32_t(seconds > 0.0f ? Milliseconds(seconds) : 0);
}

bool Deadline::Reached() const { return armed && int32_t(eQuantImpl::current - at) >= 0; }

float Deadline::SecondsLeft() const
{
    if (!armed)
        return 0.0f;
    const float left = float(int32_t(at - eQuantImpl::current)) * 0.001f;
    return std::max(left, 0.001f);
}

void Deadline::FromSecondsLeft(float seconds)
{
    if (seconds == 0.0f || std::isnan(seconds)) {
        Stop();
        return;
    }
    armed = true;
    at = eQuantImpl::current + uint32_t(Milliseconds(seconds));
}

}  // namespace Utility
