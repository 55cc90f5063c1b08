#include "qx_theora/qx/qx_text.h"

#include "qx_theora/qx/qx_report.h"

namespace qx {

namespace {

unsigned char lowerAscii(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

template <bool IgnoreCase>
int32_t compare(const char* str1, const char* str2, const char* function)
{
    if (str1 == nullptr || str2 == nullptr) {
        report(__FILE_NAME__, __LINE__, function, "str1 != NULL && str2 != NULL", "Wrong String source");
        return 0;
    }
    const auto* a = reinterpret_cast<const unsigned char*>(str1);
    const auto* b = reinterpret_cast<const unsigned char*>(str2);
    for (;; ++a, ++b) {
        unsigned char x = IgnoreCase ? lowerAscii(*a) : *a;
        unsigned char y = IgnoreCase ? lowerAscii(*b) : *b;
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
}

// Writes the digits of value in base, most significant first, as many as fit
// in [first, last).
char* writeDigits(uint64_t value, uint32_t base, char* first, char* last)
{
    if (last < first) {
        QX_REPORT("qx::intToText", "first <= last", "Invalid parameters");
        return first;
    }
    char reversed[64];
    int count = 0;
    do {
        uint32_t digit = static_cast<uint32_t>(value % base);
        reversed[count++] = static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10);
        value /= base;
    } while (value != 0);
    while (count > 0 && first < last)
        *first++ = reversed[--count];
    return first;
}

} // namespace

int32_t qx_strlen(const char* str)
{
    if (str == nullptr) {
        QX_REPORT("qx::qx_strlen", "str != NULL", "Wrong String source");
        return 0;
    }
    const char* end = str;
    while (*end != 0)
        ++end;
    return static_cast<int32_t>(end - str);
}

int32_t qx_strcmp(const char* str1, const char* str2)
{
    return compare<false>(str1, str2, "qx::qx_strcmp");
}

int32_t qx_stricmp(const char* str1, const char* str2)
{
    return compare<true>(str1, str2, "qx::qx_stricmp");
}

char* intToText(int32_t value, char* first, char* last)
{
    if (value < 0 && first < last) {
        *first++ = '-';
        // The magnitude in 64 bits, so that the lowest value has one too.
        return writeDigits(static_cast<uint64_t>(-static_cast<int64_t>(value)), 10, first, last);
    }
    return writeDigits(static_cast<uint64_t>(value < 0 ? 0 : value), 10, first, last);
}

char* intToText(uint32_t value, char* first, char* last)
{
    return writeDigits(value, 10, first, last);
}

char* intToText(uint16_t value, int32_t base, char* first, char* last)
{
    if (base < 2 || base > 36) {
        QX_REPORT("qx::intToText", "FALSE", "Invalid parameters");
        return first;
    }
    return writeDigits(value, static_cast<uint32_t>(base), first, last);
}

char* intToText(uint64_t value, char* first, char* last)
{
    return writeDigits(value, 16, first, last);
}

} // namespace qx
