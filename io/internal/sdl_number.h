#pragma once
// Number texts of structured data, shared by the tokenizer and the writer.
// Internal to the io library.
#include <cstddef>
#include <cstdint>

#include "base/string.h"

namespace xIo::xSdl::xNumber {

// A decimal integer token (an optional sign and digits). Values beyond the
// 32-bit range saturate, as the text conversion does.
int32_t DecimalValue(const string& text);

// A number token, converted as the text conversion converts it: correctly
// rounded to double, then rounded to float (beyond the float range an
// infinity).
float FloatValue(const string& text);

// A number token of at most maxExactDigits digits, given as the integer of
// its digits and the count of those after the point: the same value as
// FloatValue, since the digits and the power of ten are exact doubles and
// one division rounds correctly.
constexpr int maxExactDigits = 15;
// The exact powers of ten it divides by: constant data, read in place
// rather than built on the stack at every call.
constexpr double exactPowers[maxExactDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
inline float ExactFloat(uint64_t digits, int fractionDigits, bool negative)
{
    const double value = static_cast<double>(digits) / exactPowers[fractionDigits];
    return static_cast<float>(negative ? -value : value);
}

// The number truncated toward zero; outside the 32-bit range
// -2147483648, the value the hardware conversion gives for it.
inline int32_t Truncated(float number)
{
    if (number >= -2147483648.0f && number < 2147483648.0f)
        return static_cast<int32_t>(number);
    return INT32_MIN;
}

constexpr size_t floatTextSize = 32;

// The shortest text that reads back, through FloatValue or as an integer
// token, to the same value. Returns its length; the text is not terminated.
size_t FloatText(char* out, float value);

}  // namespace xIo::xSdl::xNumber
