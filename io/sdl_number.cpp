#include "io/sdl_number.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

#include "base/convert.h"

namespace xIo::xSdl::xNumber {

int32_t DecimalValue(const string& text)
{
    const char* p = text.c_str();
    const bool negative = *p == '-';
    const size_t sign = *p == '-' || *p == '+';
    p += sign;
    if (text.size() - sign > 18) {
        int value = 0;
        _FromString(&value, text.c_str());
        return value;
    }
    int64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        value = value * 10 + (*p - '0');
    if (negative)
        value = -value;
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int32_t>(value);
}

float FloatValue(const string& text)
{
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    if (*begin == '+')
        ++begin;
    double value = 0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc()) {
        float slow = 0;
        _FromString(&slow, text.c_str());
        return slow;
    }
    // From half a step above the largest float on, rounding gives infinity.
    if (std::fabs(value) >= 0x1.ffffffp127)
        return value > 0 ? HUGE_VALF : -HUGE_VALF;
    return static_cast<float>(value);
}

namespace {

// How the reader reads the text back: an integer token when it holds only
// a sign and digits, otherwise a number token.
bool ReadsBack(const char* text, size_t length, float value)
{
    // A sign, digits and at most one point: read from the digits when they
    // are few enough.
    const char* p = text;
    const char* const end = text + length;
    p += p != end && *p == '-';
    uint64_t digits = 0;
    int count = 0;
    int fraction = -1;
    for (; p != end; ++p) {
        if (*p >= '0' && *p <= '9') {
            digits = digits * 10 + static_cast<unsigned>(*p - '0');
            ++count;
            fraction += fraction >= 0;
        } else if (*p == '.' && fraction < 0) {
            fraction = 0;
        } else {
            break;
        }
    }
    if (p == end && fraction < 0)
        // An integer token below 2^31 converts to the nearest float, as the
        // number's own reading would.
        return std::fabs(value) < 2147483648.0f;
    if (p == end && count <= maxExactDigits)
        return ExactFloat(digits, fraction, *text == '-') == value;
    if (!std::memchr(text, '.', length) && !std::memchr(text, 'e', length))
        return std::fabs(value) < 2147483648.0f;
    double read = 0;
    std::from_chars(text, text + length, read);
    return static_cast<float>(read) == value;
}

}  // namespace

size_t FloatText(char* out, float value)
{
    char* const end = out + floatTextSize;
    auto result = std::to_chars(out, end, value);
    size_t length = static_cast<size_t>(result.ptr - out);
    if (ReadsBack(out, length, value))
        return length;
    // An integer text beyond the 32-bit range, or a text so close to the
    // middle between two floats that reading through double could round it
    // the other way: the scientific form, then nine digits, read back exactly.
    result = std::to_chars(out, end, value, std::chars_format::scientific);
    length = static_cast<size_t>(result.ptr - out);
    if (ReadsBack(out, length, value))
        return length;
    result = std::to_chars(out, end, value, std::chars_format::scientific, 8);
    return static_cast<size_t>(result.ptr - out);
}

}  // namespace xIo::xSdl::xNumber
