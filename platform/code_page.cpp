/*
 * Converts single characters between wide characters and two Windows code pages. Ranges that map
 * by a fixed offset are computed, and the rest goes through a table that is indexed by byte in one
 * direction and searched in the other. CodePageToWide and WideToCodePage choose the pair of
 * converters by page number.
 */
#include "platform/code_page.h"

namespace xPlatform {
namespace {

// Windows-1252, bytes 0x80 to 0x9F; every other byte stands for the
// character of its own value.
constexpr char16_t High1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Windows-1251, bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in
// order, and bytes below 0x80 stand for themselves.
constexpr char16_t High1251[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88-8F
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98-9F
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0-A7
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8-AF
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0-B7
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8-BF
};

// Byte 0xE0 is computed as 0x0410 + 0x20 = U+0430; byte 0xA8 reads table entry 40, U+0401.
wchar_t Cp1251ToWide(unsigned char byte)
{
    if (byte < 0x80)
        return static_cast<wchar_t>(byte);
    if (byte >= 0xC0)
        return static_cast<wchar_t>(0x0410 + (byte - 0xC0));
    return static_cast<wchar_t>(High1251[byte - 0x80]);
}

bool WideToCp1251(wchar_t w, char* c)
{
    // wchar_t is signed on some platforms, so the lower bound keeps negative values from passing
    // as ASCII.
    if (w >= 0 && w < 0x80) {
        *c = static_cast<char>(w);
        return true;
    }
    if (w >= 0x0410 && w <= 0x044F) {
        *c = static_cast<char>(0xC0 + (w - 0x0410));
        return true;
    }
    // The index gives the byte back: U+0401 is found at entry 40, so the result is 0x80 + 40 =
    // 0xA8.
    for (unsigned i = 0; i < 64; ++i) {
        if (static_cast<wchar_t>(High1251[i]) == w) {
            *c = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

} // namespace

wchar_t AnsiToWide(char c)
{
    // A plain char may be signed, and a byte from 0x80 up would then be negative and index outside
    // the table.
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte >= 0x80 && byte < 0xA0 ? static_cast<wchar_t>(High1252[byte - 0x80])
                                       : static_cast<wchar_t>(byte);
}

bool WideToAnsi(wchar_t w, char* c)
{
    // Characters U+0080 to U+009F must not be copied straight through, since most of those bytes
    // stand for something else. U+0081 is still found in the table, but U+0085 is not and gives
    // false.
    if ((w >= 0 && w < 0x80) || (w >= 0xA0 && w <= 0xFF)) {
        *c = static_cast<char>(w);
        return true;
    }
    for (unsigned i = 0; i < 32; ++i) {
        if (static_cast<wchar_t>(High1252[i]) == w) {
            *c = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

bool HasCodePage(uint32_t page)
{
    // This list has to match the cases of the two switches below, so a page added to one belongs
    // in all three.
    return page == CodePage_1251 || page == CodePage_1252;
}

wchar_t CodePageToWide(uint32_t page, char c)
{
    switch (page) {
    case CodePage_1252: return AnsiToWide(c);
    case CodePage_1251: return Cp1251ToWide(static_cast<unsigned char>(c));
    default: return static_cast<wchar_t>(0xFFFD);
    }
}

bool WideToCodePage(uint32_t page, wchar_t w, char* c)
{
    switch (page) {
    case CodePage_1252: return WideToAnsi(w, c);
    case CodePage_1251: return WideToCp1251(w, c);
    default: return false;
    }
}

} // namespace xPlatform
