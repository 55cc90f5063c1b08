// Number texts of property values, read in the C locale.
#include "game/guikit/internal/guikit_number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "game/stdlib/internal/c_locale.h"

namespace GUI::Internal {
namespace {

// Spelled out instead of calling isspace, which follows the current locale and is undefined for
// negative char values, such as bytes of UTF-8 text.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipBlanks(const string& text)
{
    size_t at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    return at;
}

}  // namespace

int32_t LeadingInt(const string& text)
{
    size_t at = SkipBlanks(text);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    // Accumulated in 64 bits and held at the int32 range, so that a long
    // digit run from a file saturates instead of overflowing.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t value = 0;
    // Clamping at each digit keeps the next product at 21474836489 or less, so no length of digit
    // run can overflow the 64 bits.
    for (; at < text.size() && IsDigit(text[at]); ++at)
        value = std::min(kLimit, value * 10 + (text[at] - '0'));
    // The limit is 2147483648, the magnitude of the lowest int32, so "-2147483648" comes out
    // exact. Without the minus sign the same digits are cut to 2147483647.
    if (negative)
        return static_cast<int32_t>(-value);
    return static_cast<int32_t>(std::min(value, kLimit - 1));
}

// Measures the number by hand and gives strtof just that stretch, since strtof alone would also
// accept "inf", "nan" and hexadecimal. "0x10" therefore reads as 0, and "1.5em" as 1.5 because no
// digit follows the e.
float LeadingFloat(const string& text)
{
    const size_t start = SkipBlanks(text);
    size_t at = start;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    size_t digits = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at)
        ++digits;
    if (at < text.size() && text[at] == '.')
        for (++at; at < text.size() && IsDigit(text[at]); ++at)
            ++digits;
    // Digits on either side of the point count, so ".5" and "5." are numbers while "-." is not.
    if (digits == 0)
        return 0.0f;
    // An exponent counts only with at least one digit after its sign.
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent])) {
            at = exponent;
            while (at < text.size() && IsDigit(text[at]))
                ++at;
        }
    }
    const std::string number = text.substr(start, at - start);
    // Has to live until strtof returns: strtof takes its decimal point from the locale, and under
    // one with a comma "1.5" would stop at 1.
    StdLib::Internal::CLocaleScope cLocale;
    return std::strtof(number.c_str(), nullptr);
}

int32_t FloatToInt(float value)
{
    if (std::isnan(value))
        return 0;
    // The bound is 2 to the 31st, which a float holds exactly, while the int32 maximum would round
    // up to it. The largest float below is 2147483520, so the cast at the end always fits.
    if (value >= 2147483648.0f)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace GUI::Internal
