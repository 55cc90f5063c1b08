#include "base/convert.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/internal/c_locale.h"
#include "base/internal/number_text.h"
#include "base/text.h"

namespace {

constexpr int ConversionBufSize = 128;

thread_local char toSBuf[ConversionBufSize];

// Copies a text made by the number helpers into the conversion buffer.
const char* Keep(const char* text, size_t length)
{
    std::memcpy(toSBuf, text, length + 1);
    return toSBuf;
}

const char* Signed(int64_t value, uint64_t bits, bool hex)
{
    char text[NumberTextSize];
    const size_t length = hex ? HexText(text, bits) : DecimalText(text, value);
    return Keep(text, length);
}

const char* Unsigned(uint64_t value, bool hex)
{
    char text[NumberTextSize];
    const size_t length = hex ? HexText(text, value) : DecimalText(text, value);
    return Keep(text, length);
}

const char* General(double value)
{
    char text[NumberTextSize];
    return Keep(text, GeneralText(text, value));
}

bool IsHexPrefixed(const char* text)
{
    return text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

// After "0x" every character is a digit: 0-9, A-F and a-f have their value,
// any other character counts as 0. The value wraps at its width.
uint64_t ReadHex(const char* digits)
{
    uint64_t value = 0;
    for (const char* p = digits; *p; ++p) {
        const int digit = HexDigitValue(*p);
        value = value * 16 + unsigned(digit < 0 ? 0 : digit);
    }
    return value;
}

string Scaled(unsigned bytes, double unit, const char* suffix)
{
    const float hundredths = static_cast<float>(std::round(bytes * 100.0 / unit));
    char text[NumberTextSize + 2];
    const size_t length = GeneralText(text, static_cast<double>(hundredths * 0.01f));
    return string(text, length) + suffix;
}

} // namespace

char* ToSBuf()
{
    return toSBuf;
}

int ToSBufSize()
{
    return ConversionBufSize;
}

const char* ToString(int value, bool hex)
{
    return Signed(value, static_cast<uint32_t>(value), hex);
}

const char* ToString(unsigned value, bool hex)
{
    return Unsigned(value, hex);
}

const char* ToString(int64_t value, bool hex)
{
    return Signed(value, static_cast<uint64_t>(value), hex);
}

const char* ToString(const uint64_t& value, bool hex)
{
    return Unsigned(value, hex);
}

const char* ToString(float value)
{
    return General(value);
}

const char* ToString(double value)
{
    return General(value);
}

const char* ToString(float value, int digits)
{
    // From 2^23 on a float has no fractional part, so rounding changes
    // nothing (and the scaled value could overflow).
    if (digits >= 1 && digits <= 6 && std::fabs(value) < 8388608.0f) {
        const float scale = static_cast<float>(std::pow(10.0, digits));
        value = std::round(value * scale) / scale;
    }
    return General(value);
}

const char* ToString(const ePoint2Generic<int>& point)
{
    char x[NumberTextSize];
    char y[NumberTextSize];
    const size_t xLength = DecimalText(x, int64_t(point.x));
    const size_t yLength = DecimalText(y, int64_t(point.y));
    std::memcpy(toSBuf, x, xLength);
    toSBuf[xLength] = ' ';
    std::memcpy(toSBuf + xLength + 1, y, yLength + 1);
    return toSBuf;
}

string ToString(const strings& items, const char* separator)
{
    string text;
    for (const string& item : items) {
        if (!text.empty() && separator)
            text += separator;
        text += item;
    }
    return text;
}

string ToStringKb(unsigned bytes)
{
    return Scaled(bytes, 1024.0, "K");
}

string ToStringMb(unsigned bytes)
{
    return Scaled(bytes, 1048576.0, "M");
}

string ToStringSize(unsigned bytes)
{
    if (bytes < 2048)
        return ToString(bytes);
    if (bytes < 524288)
        return ToStringKb(bytes);
    return ToStringMb(bytes);
}

void _FromString(float* value, const char* text)
{
    if (!text) {
        *value = 0;
        return;
    }
    const double number = strtod_l(text, nullptr, CLocale());
    // Values from halfway between the largest float and the next power of
    // two on round to an infinity, as the hardware conversion would give;
    // those just above the largest float round down to it.
    constexpr double roundsToInfinity = 0x1.ffffffp127;
    if (std::isfinite(number) && std::fabs(number) >= roundsToInfinity)
        *value = number > 0 ? HUGE_VALF : -HUGE_VALF;
    else
        *value = static_cast<float>(number);
}

void _FromString(bool* value, const char* text)
{
    *value = text && text[0] && text[0] != '0';
}

void _FromString(int* value, const char* text)
{
    if (!text) {
        *value = 0;
    } else if (IsHexPrefixed(text)) {
        *value = static_cast<int>(static_cast<uint32_t>(ReadHex(text + 2)));
    } else {
        // Out-of-range decimals saturate.
        const long long number = strtoll_l(text, nullptr, 10, CLocale());
        *value = number > INT_MAX ? INT_MAX : number < INT_MIN ? INT_MIN : static_cast<int>(number);
    }
}

void _FromString(uint64_t* value, const char* text)
{
    if (!text)
        *value = 0;
    else if (IsHexPrefixed(text))
        *value = ReadHex(text + 2);
    else
        *value = strtoull_l(text, nullptr, 10, CLocale());
}
