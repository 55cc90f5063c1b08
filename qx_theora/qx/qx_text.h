#pragma once
// Guarded zero-terminated text functions and numbers as text.
//
//     qx::qx_stricmp("Video", "VIDEO");       // 0
//     char digits[12];
//     char* end = qx::intToText(int32_t(-5), digits, digits + 12);   // "-5"
//
// A null text is reported ("Wrong String source"). Comparisons are byte-wise
// unsigned and answer -1, 0 or 1. Numbers are written without leading zeros
// and without a terminating zero; a range too short takes the first digits.
#include <cstdint>

namespace qx {

// Length of text; null is reported and gives 0.
int32_t qx_strlen(const char* str);
// Byte-wise comparison: -1, 0 or 1; a null text is reported and gives 0.
int32_t qx_strcmp(const char* str1, const char* str2);
// As qx_strcmp, ignoring the case of ASCII letters.
int32_t qx_stricmp(const char* str1, const char* str2);

// Signed decimal, "-" before negatives; answers the end of the text written.
char* intToText(int32_t value, char* first, char* last);
// Unsigned decimal.
char* intToText(uint32_t value, char* first, char* last);
// Unsigned 16-bit value in base (2 to 36): digits "0" to "9", then "A" on.
char* intToText(uint16_t value, int32_t base, char* first, char* last);
// Unsigned 64-bit hexadecimal, upper-case digits.
char* intToText(uint64_t value, char* first, char* last);

} // namespace qx
