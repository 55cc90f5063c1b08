#pragma once
// Small float helpers: rounding to a whole number and the magnitude test.
//
//     float stored = xMath::Round(position.x * 100) * 0.01f;   // to 0.01
//     if (xMath::AbsLess(tension - 1, 1e-5f)) ...                // |a| < b
#include <climits>
#include <cmath>

namespace xMath {

// The nearest integer, halves away from zero (2.5 gives 3, -2.5 gives -3).
// Values beyond int's range give its nearest end, NaN gives INT_MIN.
inline int Round(float value)
{
    // In double, where value ± 0.5 is exact: in float 0.49999997 + 0.5
    // would come out as 1.
    const double v = value;
    const double rounded = v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5);
    if (rounded >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return rounded > static_cast<double>(INT_MIN) ? static_cast<int>(rounded) : INT_MIN;
}

// Whether |a| < b; false for a NaN and for any b at or below 0.
inline bool AbsLess(float a, float b) { return std::fabs(a) < b; }

}  // namespace xMath
