#include "base/color.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "base/convert.h"
#include "base/internal/hex_bytes.h"
#include "base/named_enum.h"
#include "base/string_parser.h"
#include "base/text.h"

namespace {

// The named colours, in table order; the value of a name is its index.
constexpr eRGBAColor NamedColours[] = {
    xColors::BLACK, xColors::DBLUE,    xColors::DRED,    xColors::DGREEN, xColors::DCYAN, xColors::DMAGENTA,
    xColors::DYELLOW, xColors::DGRAY, xColors::GRAY,    xColors::BLUE,   xColors::RED,   xColors::GREEN,
    xColors::CYAN,  xColors::MAGENTA, xColors::YELLOW,  xColors::WHITE,
};

constexpr xEnumWithNames::eItem ColourNames[] = {
    {"black", 0},   {"dblue", 1},   {"dred", 2},   {"dgreen", 3},    {"dcyan", 4},  {"dmagenta", 5},
    {"dyellow", 6}, {"dgray", 7},   {"gray", 8},   {"blue", 9},      {"red", 10},   {"green", 11},
    {"cyan", 12},   {"magenta", 13}, {"yellow", 14}, {"white", 15},  {nullptr, 0},
};
static_assert(std::size(ColourNames) == std::size(NamedColours) + 1);

constexpr float OneThird = 1.0f / 3.0f;   // 0.33333334
constexpr float TwoThirds = 2.0f / 3.0f;  // 0.6666667

bool IsBlank(char c) { return c == ' '; }

// The first word (up to a blank) consists of digits only; an empty word does.
bool FirstWordIsDigits(const char* text)
{
    for (; *text && !IsBlank(*text); ++text)
        if (*text < '0' || *text > '9')
            return false;
    return true;
}

// Up to four blank-separated components red, green, blue, alpha, each kept
// as the low 8 bits of its atoi value (strtol: the same value without the
// overflow of atoi); missing red, green or blue are 0, a missing alpha 255.
eRGBAColor ReadDecimal(const char* text)
{
    uint8_t channel[4] = {0, 0, 0, 255};
    eStringParser parser(text, " ");
    for (int n = 0; n < 4 && parser.Token(); ++n, parser.Next())
        channel[n] = static_cast<uint8_t>(std::strtol(parser.Token(), nullptr, 10));
    return eRGBAColor(channel[0], channel[1], channel[2], channel[3]);
}

// Exactly 6 digits: red, green, blue with alpha 255; exactly 8: red, green,
// blue, alpha; any other count: black.
eRGBAColor ReadHex(const char* digits)
{
    const size_t length = std::strlen(digits);
    uint8_t channel[4] = {0, 0, 0, 255};
    if (length == 6 || length == 8)
        HexPairsToBytes(digits, length, channel, 4);
    return eRGBAColor(channel[0], channel[1], channel[2], channel[3]);
}

// A computed channel value truncated to a whole number in 0 to 255.
uint8_t Channel(float value)
{
    if (!(value > 0.0f))
        return 0;
    return value >= 255.0f ? 255 : static_cast<uint8_t>(value);
}

}  // namespace

const char* ToString(const eRGBAColor& colour)
{
    for (const xEnumWithNames::eItem* item = ColourNames; item->name; ++item)
        if (NamedColours[item->value] == colour)
            return item->name;
    char* out = ToSBuf();
    std::snprintf(out, static_cast<size_t>(ToSBufSize()), "0x%02x%02x%02x%02x", colour.r, colour.g, colour.b,
                  colour.a);
    return out;
}

void _FromString(eRGBAColor* colour, const char* text)
{
    *colour = eRGBAColor();
    if (!text)
        return;
    if (IsIdent(text))
        if (const xEnumWithNames::eItem* item = xEnumWithNames::Find(ColourNames, text)) {
            *colour = NamedColours[item->value];
            return;
        }
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        *colour = ReadHex(text + 2);
    else if (FirstWordIsDigits(text))
        *colour = ReadDecimal(text);
    else
        *colour = ReadHex(text);
}

eRGBAColor PercentageToColor(float fraction)
{
    if (fraction > TwoThirds)
        return eRGBAColor(255, 62, 62, 255);
    if (fraction > OneThird)
        return eRGBAColor(255, 255, 0, 255);
    return eRGBAColor(0, 255, 0, 255);
}

eRGBAColor PercentageToColorGradient(float x)
{
    eRGBAColor colour = xColors::BLACK;
    if (x > TwoThirds) {
        colour.r = x >= 1.0f ? 127 : Channel(255.0f - (x - TwoThirds) * 384.00003f);
    } else if (x > OneThird) {
        colour.r = colour.g = x >= TwoThirds ? 127 : Channel(255.0f - (x - OneThird) * 384.0f);
    } else {
        colour.g = x <= 0.0f ? 255 : x >= OneThird ? 127 : Channel(255.0f - x * 384.0f);
    }
    return colour;
}
