#include "platform/code_page.h"

namespace xPlatform {
namespace {

// Bytes 0x80 to 0x9F; every other byte stands for the character of its own
// value.
constexpr char16_t High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

} // namespace

wchar_t AnsiToWide(char c)
{
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte >= 0x80 && byte < 0xA0 ? static_cast<wchar_t>(High[byte - 0x80])
                                       : static_cast<wchar_t>(byte);
}

bool WideToAnsi(wchar_t w, char* c)
{
    if ((w >= 0 && w < 0x80) || (w >= 0xA0 && w <= 0xFF)) {
        *c = static_cast<char>(w);
        return true;
    }
    for (unsigned i = 0; i < 32; ++i) {
        if (static_cast<wchar_t>(High[i]) == w) {
            *c = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

} // namespace xPlatform
