#pragma once
// Tick arithmetic shared by the clock and the scheduler, free of overflow.
#include <cstdint>

namespace xHRTime {

// value x multiplier / divisor in integers (toward zero), times the unit; the
// product never overflows. The divisor must not be 0.
double ScaledQuotient(int64_t value, int64_t multiplier, int64_t divisor, float unit);

// a + b, held to the range of 64-bit ticks.
int64_t SaturatedSum(int64_t a, int64_t b);

} // namespace xHRTime
