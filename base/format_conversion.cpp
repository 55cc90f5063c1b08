#include "base/internal/format_conversion.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "base/internal/c_locale.h"
#include "base/internal/number_text.h"

namespace {

// Widths and precisions above this cannot change what the buffer holds.
constexpr unsigned FieldLimit = 8192;

struct eSpec {
    char flags[6] = {};
    bool hasWidth = false;
    unsigned width = 0;
    bool hasPrecision = false;
    unsigned precision = 0;
    int lengthBits = 0;   // 0: the argument's own width; 8, 16 or 64
    char lengthMod = 0;   // 'L' for long double, 'l' for l, 0 otherwise
    bool anyLength = false;
    char conversion = 0;
    bool valid = true;
    size_t end = 0;       // characters of the placeholder taken by the spec
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

unsigned ReadField(const char* text, size_t length, size_t& i)
{
    unsigned value = 0;
    while (i < length && IsDigit(text[i])) {
        value = std::min(FieldLimit, value * 10 + unsigned(text[i] - '0'));
        ++i;
    }
    return value;
}

void ReadFlags(const char* text, size_t length, size_t& i, eSpec& spec)
{
    static const char all[] = "-+ #0";
    for (; i < length; ++i) {
        const char* flag = text[i] ? std::strchr(all, text[i]) : nullptr;
        if (!flag)
            return;
        spec.flags[flag - all] = text[i];
    }
}

// Parses "%[flags][width][.precision][length]conversion". '*' fields and
// positional arguments make the spec invalid (they would read arguments that
// the call did not supply), as does any length modifier or conversion
// character not listed here.
eSpec Parse(const char* text, size_t length)
{
    eSpec spec;
    size_t i = 1;
    ReadFlags(text, length, i, spec);
    if (i < length && text[i] == '*') {
        spec.valid = false;
        ++i;
    } else if (i < length && IsDigit(text[i])) {
        spec.hasWidth = true;
        spec.width = ReadField(text, length, i);
        if (i < length && text[i] == '$') {
            spec.valid = false;
            spec.hasWidth = false;
            ++i;
            ReadFlags(text, length, i, spec);
            if (i < length && IsDigit(text[i])) {
                spec.hasWidth = true;
                spec.width = ReadField(text, length, i);
            }
        }
    }
    if (i < length && text[i] == '.') {
        ++i;
        spec.hasPrecision = true;
        if (i < length && text[i] == '*') {
            spec.valid = false;
            ++i;
        } else {
            spec.precision = ReadField(text, length, i);
        }
    }
    if (i < length) {
        const char c = text[i];
        const char next = i + 1 < length ? text[i + 1] : 0;
        spec.anyLength = true;
        if (c == 'h' && next == 'h') {
            spec.lengthBits = 8;
            i += 2;
        } else if (c == 'h') {
            spec.lengthBits = 16;
            ++i;
        } else if (c == 'l' && next == 'l') {
            spec.lengthBits = 64;
            i += 2;
        } else if (c == 'l') {
            spec.lengthMod = 'l';
            ++i;
        } else if (c == 'j' || c == 'z' || c == 't') {
            spec.lengthBits = 64;
            ++i;
        } else if (c == 'L') {
            spec.lengthMod = 'L';
            ++i;
        } else {
            spec.anyLength = false;
        }
    }
    if (i < length)
        spec.conversion = text[i++];
    else
        spec.valid = false;
    spec.end = i;
    return spec;
}

bool Accepts(const eSpec& spec, eFormatArg::eKind kind)
{
    if (!spec.valid || !spec.conversion)
        return false;
    switch (kind) {
    case eFormatArg::Signed:
    case eFormatArg::Unsigned:
        if (spec.conversion == 'c')
            return !spec.anyLength;
        return std::strchr("diuxXo", spec.conversion) && spec.lengthMod != 'L';
    case eFormatArg::Float:
        return std::strchr("fFeEgGaA", spec.conversion) &&
               (!spec.anyLength || spec.lengthMod == 'l' || spec.lengthMod == 'L');
    case eFormatArg::Text:
        return spec.conversion == 's' && !spec.anyLength;
    }
    return false;
}

// Appends the decimal digits of value at out; returns the end.
char* AppendNumber(char* out, unsigned value)
{
    char digits[16];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value);
    while (n)
        *out++ = digits[--n];
    return out;
}

// The printf format of the spec alone, with the given length modifier.
// out holds at least 40 bytes.
void BuildFormat(const eSpec& spec, const char* lengthMod, char* out)
{
    *out++ = '%';
    for (char flag : spec.flags)
        if (flag)
            *out++ = flag;
    if (spec.hasWidth)
        out = AppendNumber(out, spec.width);
    if (spec.hasPrecision) {
        *out++ = '.';
        out = AppendNumber(out, spec.precision);
    }
    while (*lengthMod)
        *out++ = *lengthMod++;
    *out++ = spec.conversion;
    *out = 0;
}

// The integer argument seen at the width the spec asks for: the argument's
// own width without a length modifier (or with 'l'), else 8, 16 or 64 bits.
uint64_t IntegerBits(const eSpec& spec, const eFormatArg& arg, bool asSigned)
{
    const int bits = spec.lengthBits ? spec.lengthBits : arg.bytes * 8;
    uint64_t value = static_cast<uint64_t>(arg.integer);
    if (arg.kind == eFormatArg::Signed && arg.bytes == 4)
        value = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(value)));
    if (bits >= 64)
        return value;
    const uint64_t mask = (uint64_t(1) << bits) - 1;
    value &= mask;
    if (asSigned && (value >> (bits - 1)) & 1)
        value |= ~mask;
    return value;
}

int Convert(const eSpec& spec, const eFormatArg& arg, char* out, size_t capacity)
{
    // The common plain conversions need no printf.
    const bool plain = !spec.anyLength && !spec.hasWidth && !spec.hasPrecision &&
                       std::all_of(std::begin(spec.flags), std::end(spec.flags),
                                   [](char flag) { return flag == 0; });
    if (plain && IsBareConversion(spec.conversion, arg.kind))
        return static_cast<int>(PlainText(arg, out, capacity));

    char fmt[64];
    eCLocaleScope cLocale;
    switch (arg.kind) {
    case eFormatArg::Signed:
    case eFormatArg::Unsigned:
        if (spec.conversion == 'c') {
            BuildFormat(spec, "", fmt);
            return std::snprintf(out, capacity, fmt,
                                 static_cast<int>(static_cast<unsigned char>(arg.integer)));
        }
        BuildFormat(spec, "ll", fmt);
        if (spec.conversion == 'd' || spec.conversion == 'i')
            return std::snprintf(out, capacity, fmt,
                                 static_cast<long long>(IntegerBits(spec, arg, true)));
        return std::snprintf(out, capacity, fmt,
                             static_cast<unsigned long long>(IntegerBits(spec, arg, false)));
    case eFormatArg::Float:
        if (spec.lengthMod == 'L') {
            BuildFormat(spec, "L", fmt);
            return std::snprintf(out, capacity, fmt, static_cast<long double>(arg.number));
        }
        BuildFormat(spec, "", fmt);
        return std::snprintf(out, capacity, fmt, arg.number);
    case eFormatArg::Text:
        BuildFormat(spec, "", fmt);
        return std::snprintf(out, capacity, fmt, arg.text);
    }
    return -1;
}

} // namespace

bool IsBareConversion(char conversion, eFormatArg::eKind kind)
{
    switch (kind) {
    case eFormatArg::Signed:
        return conversion == 'd' || conversion == 'i';
    case eFormatArg::Unsigned:
        return conversion == 'u';
    case eFormatArg::Float:
        return conversion == 'g';
    case eFormatArg::Text:
        return conversion == 's';
    }
    return false;
}

size_t PlainText(const eFormatArg& arg, char* out, size_t capacity)
{
    char number[NumberTextSize];
    const char* text = number;
    size_t length = 0;
    switch (arg.kind) {
    case eFormatArg::Signed:
        length = DecimalText(number, arg.bytes == 4 ? int64_t(int32_t(arg.integer)) : arg.integer);
        break;
    case eFormatArg::Unsigned:
        length = DecimalText(number, arg.bytes == 4 ? uint64_t(uint32_t(arg.integer))
                                                    : uint64_t(arg.integer));
        break;
    case eFormatArg::Float:
        length = GeneralText(number, arg.number);
        break;
    case eFormatArg::Text:
        text = arg.text;
        length = arg.length;
        break;
    }
    length = std::min(length, capacity - 1);
    std::memcpy(out, text, length);
    out[length] = 0;
    return length;
}

size_t ConvertPlaceholder(const char* placeholder, size_t length, const eFormatArg& arg,
                          char* out, size_t capacity)
{
    const eSpec spec = Parse(placeholder, length);
    const int written = Accepts(spec, arg.kind) ? Convert(spec, arg, out, capacity) : -1;
    size_t n = written >= 0 ? std::strlen(out) : PlainText(arg, out, capacity);
    const size_t rest = std::min(length - spec.end, capacity - 1 - n);
    std::memcpy(out + n, placeholder + spec.end, rest);
    n += rest;
    out[n] = 0;
    return n;
}
