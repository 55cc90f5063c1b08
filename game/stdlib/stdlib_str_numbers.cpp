#include <charconv>
#include <cstdio>
#include <cstring>

#include "base/text.h"
#include "game/stdlib/internal/c_locale.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace StrUtils {
namespace {

WideString Widen(const string& text)
{
    return WideString(text.begin(), text.end());
}

// The text's length: the given one, or up to its zero when negative.
int LengthOf(const char* text, int length)
{
    return length < 0 ? static_cast<int>(std::strlen(text)) : length;
}

} // namespace


string ToString(int value)
{
    char text[16];
    StdLib::Internal::FormatC(text, sizeof text, "%d", value);
    return text;
}

string ToString(unsigned int value)
{
    return ToString(static_cast<int>(value));
}

string ToString(int64_t value)
{
    char text[24];
    StdLib::Internal::FormatC(text, sizeof text, "%lld", static_cast<long long>(value));
    return text;
}

string ToString(float value)
{
    return Format("%.8f", static_cast<double>(value));
}

string ToString(float value, int digits)
{
    return Format("%.*f", digits, static_cast<double>(value));
}

string BoolToString(bool value)
{
    return value ? "true" : "false";
}

WideString BoolToWString(bool value)
{
    return value ? L"true" : L"false";
}

WideString ToWString(int value)
{
    return Widen(ToString(value));
}

WideString ToWString(int64_t value)
{
    return Widen(ToString(value));
}

WideString ToWString(float value)
{
    return Widen(ToString(value));
}

bool StrToBool(const char* text, int length)
{
    if (!text || !text[0] || length == 0)
        return false;
    const std::string_view all(text, static_cast<size_t>(LengthOf(text, length)));
    if (length < 0)
        return EqualNoCase(all, "true") || EqualNoCase(all, "yes") || EqualNoCase(all, "1");
    switch (length) {
    case 4: return EqualNoCase(all.substr(0, 4), "true");
    case 3: return EqualNoCase(all.substr(0, 3), "yes");
    case 1: return all[0] == '1';
    default: return false;
    }
}

namespace {

// StrToInt's walk; the decimal form gives a partial value its sign.
bool ParseInt(const char* text, int length, int& out, int radix, bool signedPartial)
{
    if (!text)
        return false;
    bool negative = false;
    if (length > 0 && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        ++text;
        --length;
    }
    if (length < 1)
        return false;
    // Unsigned arithmetic wraps as the 32-bit words did, without undefined
    // behaviour.
    const uint32_t base = static_cast<uint32_t>(radix);
    uint32_t value = 0;
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<uint32_t>(c - '0');
        else if (c >= 'A' && c <= 'Z')
            digit = static_cast<uint32_t>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'z')
            digit = static_cast<uint32_t>(c - 'a' + 10);
        else
            digit = base;
        if (digit >= base) {
            // The decimal form gives the partial value its sign, the radix
            // form leaves it off.
            out = static_cast<int>(negative && signedPartial ? 0u - value : value);
            return false;
        }
        value = value * base + digit;
    }
    out = static_cast<int>(negative ? 0u - value : value);
    return true;
}

} // namespace

bool StrToInt(const char* text, int length, int& out)
{
    return ParseInt(text, length, out, 10, true);
}

bool StrToInt(const char* text, int length, int& out, int radix)
{
    return ParseInt(text, length, out, radix, false);
}

bool StrToFloat(const char* text, int length, float& out)
{
    if (!text || length == 0)
        return false;
    // At most length characters, never past the text's zero.
    const int limit = LengthOf(text, length);
    const size_t size = strnlen(text, static_cast<size_t>(limit));
    // A plain decimal number (no blank, plus sign or hexadecimal prefix
    // before it) is read in place: both readings round correctly, so they
    // give the same float. Anything else goes the scanner's way: a value
    // out of range, and a number followed by an exponent mark that starts
    // no exponent ("1e"), which the scanner refuses.
    const bool digitFirst = size > 0 && text[0] >= '0' && text[0] <= '9';
    const bool minusDigit = size > 1 && text[0] == '-' && text[1] >= '0' && text[1] <= '9';
    const char* digits = minusDigit ? text + 1 : text;
    const bool hex = digits + 1 < text + size && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    if ((digitFirst || minusDigit) && !hex) {
        float value = 0.0f;
        const std::from_chars_result read = std::from_chars(text, text + size, value);
        const bool openExponent = read.ptr < text + size && (*read.ptr == 'e' || *read.ptr == 'E');
        if (read.ec == std::errc() && !openExponent) {
            out = value;
            return true;
        }
    }
    const string bounded(text, size);
    StdLib::Internal::CLocaleScope locale;
    return std::sscanf(bounded.c_str(), "%f", &out) == 1;
}

} // namespace StrUtils
