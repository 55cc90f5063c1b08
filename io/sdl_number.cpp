#include "io/internal/sdl_number.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

#include "base/convert.h"
#include "io/internal/sdl_shortest.h"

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

constexpr uint32_t tenPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// The count of decimal digits of x, at most ten.
inline int DigitCount(uint32_t x)
{
    int n = 1;
    for (int i = 1; i < 10; ++i)
        n += x >= tenPowers[i];
    return n;
}

// Exactly count digits of x (leading zeros included) at out, written from
// the right, two at a time.
inline void PutDigits(char* out, uint32_t x, int count)
{
    static constexpr char pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
    char* q = out + count;
    for (; count >= 2; count -= 2, x /= 100) {
        q -= 2;
        q[0] = pairs[2 * (x % 100)];
        q[1] = pairs[2 * (x % 100) + 1];
    }
    if (count)
        q[-1] = static_cast<char>('0' + x);
}

// The text of a normal float, and whether it reads back as the value;
// false leaves the text to the general form.
bool FastText(char* out, float value, size_t& length)
{
    char* p = out;
    if (value < 0)
        *p++ = '-';
    const float magnitude = std::fabs(value);
    const eDecimal decimal = Shortest(magnitude);
    const int n = DigitCount(decimal.digits);
    const int e = decimal.exponent;
    const int point = n + e;  // digits before the point
    // The shorter of the plain and the scientific form, the plain one on a
    // tie; a float's exponent has two digits.
    const int scientific = n + (n > 1) + 4;
    const int plain = e >= 0 ? point : point > 0 ? n + 1 : 2 - e;
    if (plain <= scientific) {
        if (e >= 0) {
            // The whole number, exact; an integer token reads it back below 2^31.
            if (magnitude >= 2147483648.0f)
                return false;
            const auto whole = static_cast<uint32_t>(magnitude);
            const int count = DigitCount(whole);
            PutDigits(p, whole, count);
            p += count;
        } else {
            if (point > 0) {
                const uint32_t scale = tenPowers[-e];
                PutDigits(p, decimal.digits / scale, point);
                p[point] = '.';
                PutDigits(p + point + 1, decimal.digits % scale, -e);
            } else {
                // At most three zeros after the point: beyond, the scientific
                // form is shorter.
                p[0] = '0';
                p[1] = '.';
                p[2] = '0';
                p[3] = '0';
                p[4] = '0';
                PutDigits(p + 2 - point, decimal.digits, n);
            }
            p += plain;
            if (ExactFloat(decimal.digits, -e, false) != magnitude)
                return false;
        }
        length = static_cast<size_t>(p - out);
        return true;
    }
    // The digits one place on, then the first moved before the point.
    PutDigits(p + 1, decimal.digits, n);
    p[0] = p[1];
    p[1] = '.';
    p += n > 1 ? n + 1 : 1;
    const int exponent = point - 1;
    const int shown = exponent < 0 ? -exponent : exponent;
    p[0] = 'e';
    p[1] = exponent < 0 ? '-' : '+';
    p[2] = static_cast<char>('0' + shown / 10);
    p[3] = static_cast<char>('0' + shown % 10);
    p += 4;
    length = static_cast<size_t>(p - out);
    // Read back through double, as the reader reads it: one exact operation
    // while the power of ten is an exact double.
    constexpr double tens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    double read;
    if (e >= 0 && e <= 22)
        read = static_cast<double>(decimal.digits) * tens[e];
    else if (e < 0 && e >= -22)
        read = static_cast<double>(decimal.digits) / tens[-e];
    else
        std::from_chars(value < 0 ? out + 1 : out, p, read);
    return static_cast<float>(read) == magnitude;
}

// The general form: the shortest text, else the scientific one, else nine
// digits, the first that reads back.
size_t GeneralText(char* out, float value)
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

}  // namespace

size_t FloatText(char* out, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const uint32_t magnitude = bits & 0x7FFFFFFFu;
    if (magnitude == 0) {
        // "0" or "-0": an integer token, read as zero.
        out[0] = '-';
        out[bits >> 31] = '0';
        return 1 + (bits >> 31);
    }
    size_t length;
    if (magnitude >= 0x00800000u && magnitude < 0x7F800000u && FastText(out, value, length))
        return length;
    return GeneralText(out, value);
}

}  // namespace xIo::xSdl::xNumber
