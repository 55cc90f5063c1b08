#pragma once
// The engine's 32-bit colour, its named constants and its text form.
#include <cstdint>

#include "base/base_api.h"

// Four 8-bit channels stored blue, green, red, alpha, so that the 32-bit
// little-endian value reads 0xAARRGGBB.
struct eRGBAColor {
    uint8_t b = 0;
    uint8_t g = 0;
    uint8_t r = 0;
    uint8_t a = 0;

    constexpr eRGBAColor() = default;
    constexpr eRGBAColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
        : b(blue), g(green), r(red), a(alpha)
    {
    }

    constexpr bool operator==(const eRGBAColor&) const = default;
};
static_assert(sizeof(eRGBAColor) == 4);

namespace xColors {
constexpr eRGBAColor BLACK(0, 0, 0, 255);
constexpr eRGBAColor DBLUE(0, 0, 127, 255);
constexpr eRGBAColor DRED(127, 0, 0, 255);
constexpr eRGBAColor DGREEN(0, 127, 0, 255);
constexpr eRGBAColor DCYAN(0, 127, 127, 255);
constexpr eRGBAColor DMAGENTA(127, 0, 127, 255);
constexpr eRGBAColor DYELLOW(127, 127, 0, 255);
constexpr eRGBAColor DGRAY(63, 63, 63, 255);
constexpr eRGBAColor GRAY(127, 127, 127, 255);
constexpr eRGBAColor BLUE(0, 0, 255, 255);
constexpr eRGBAColor RED(255, 0, 0, 255);
constexpr eRGBAColor GREEN(0, 255, 0, 255);
constexpr eRGBAColor CYAN(0, 255, 255, 255);
constexpr eRGBAColor MAGENTA(255, 0, 255, 255);
constexpr eRGBAColor YELLOW(255, 255, 0, 255);
constexpr eRGBAColor WHITE(255, 255, 255, 255);

constexpr eRGBAColor RGB_BLACK(0, 0, 0, 0);
constexpr eRGBAColor RGB_DBLUE(0, 0, 127, 0);
constexpr eRGBAColor RGB_DRED(127, 0, 0, 0);
constexpr eRGBAColor RGB_DGREEN(0, 127, 0, 0);
constexpr eRGBAColor RGB_DCYAN(0, 127, 127, 0);
constexpr eRGBAColor RGB_DMAGENTA(127, 0, 127, 0);
constexpr eRGBAColor RGB_DYELLOW(127, 127, 0, 0);
constexpr eRGBAColor RGB_DGRAY(63, 63, 63, 0);
constexpr eRGBAColor RGB_GRAY(127, 127, 127, 0);
constexpr eRGBAColor RGB_BLUE(0, 0, 240, 0);
constexpr eRGBAColor RGB_RED(255, 0, 0, 0);
constexpr eRGBAColor RGB_GREEN(0, 255, 0, 0);
constexpr eRGBAColor RGB_CYAN(0, 255, 255, 0);
constexpr eRGBAColor RGB_MAGENTA(255, 0, 255, 0);
constexpr eRGBAColor RGB_YELLOW(255, 255, 0, 0);
constexpr eRGBAColor RGB_WHITE(255, 255, 255, 0);
}  // namespace xColors

// The name of the first named colour equal in all four channels ("red"),
// otherwise "0x" and the lowercase hexadecimal red, green, blue and alpha
// ("0xff000000"), in this thread's conversion buffer.
BASE_API const char* ToString(const eRGBAColor& colour);
// Reads a colour name (any case), "0x" and 6 or 8 hexadecimal digits, up to
// four decimal components "red green blue alpha" (alpha 255 when missing),
// or bare hexadecimal digits. A null text gives all four channels 0.
BASE_API void _FromString(eRGBAColor* colour, const char* text);

// Traffic lights: above 2/3 red, above 1/3 yellow, otherwise green.
BASE_API eRGBAColor PercentageToColor(float fraction);
// From green at 0 through yellow to dark red at 1, over black.
BASE_API eRGBAColor PercentageToColorGradient(float fraction);
