#pragma once
// The number rules of property values: texts read as C-locale numbers and
// floats narrowed to int without undefined behaviour.
#include <cstdint>

#include "base/string.h"

namespace GUI::Internal {

// The leading decimal integer of the text: leading blanks, one sign, digits
// up to the first other character; 0 when no digit comes first. Values
// beyond int32 saturate.
int32_t LeadingInt(const string& text);
// The leading decimal number (digits, an optional fraction and exponent);
// 0 when none. Names such as "nan" or "inf" are no numbers.
float LeadingFloat(const string& text);
// Truncated toward zero and saturated to int32; NaN gives 0.
int32_t FloatToInt(float value);

}  // namespace GUI::Internal
