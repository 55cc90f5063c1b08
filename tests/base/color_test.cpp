/*
 * Checks how colours are stored, written as text, read back and derived from a fraction. The Named
 * table serves both the writing test and the round trip, so a name has to work in both directions.
 * ExpectColour compares the four channels one by one and labels a failure with the input that
 * caused it.
 */
#include "base/color.h"

#include <gtest/gtest.h>

#include <string>

#include "base/convert.h"

namespace {

// The expected channels as plain integers, in the order red, green, blue, alpha, which is not the
// order in memory.
struct eRGBA {
    int r, g, b, a;
};

void ExpectColour(const eRGBAColor& c, eRGBA want, const std::string& what)
{
    EXPECT_EQ(c.r, want.r) << what;
    EXPECT_EQ(c.g, want.g) << what;
    EXPECT_EQ(c.b, want.b) << what;
    EXPECT_EQ(c.a, want.a) << what;
}

const struct {
    const char* name;
    eRGBAColor colour;
} Named[] = {
    {"black", xColors::BLACK},   {"dblue", xColors::DBLUE},       {"dred", xColors::DRED},
    {"dgreen", xColors::DGREEN}, {"dcyan", xColors::DCYAN},       {"dmagenta", xColors::DMAGENTA},
    {"dyellow", xColors::DYELLOW}, {"dgray", xColors::DGRAY},     {"gray", xColors::GRAY},
    {"blue", xColors::BLUE},     {"red", xColors::RED},           {"green", xColors::GREEN},
    {"cyan", xColors::CYAN},     {"magenta", xColors::MAGENTA},   {"yellow", xColors::YELLOW},
    {"white", xColors::WHITE},
};

}  // namespace

TEST(Colour, StoredBlueGreenRedAlpha)
{
    const eRGBAColor c(0x11, 0x22, 0x33, 0x44);
    // Looks at the object's memory directly: red was given first as 0x11 but lies in the third
    // byte.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&c);
    EXPECT_EQ(bytes[0], 0x33);
    EXPECT_EQ(bytes[1], 0x22);
    EXPECT_EQ(bytes[2], 0x11);
    EXPECT_EQ(bytes[3], 0x44);
    ExpectColour(eRGBAColor(), {0, 0, 0, 0}, "default");
}

TEST(Colour, ToStringNamesOrHexadecimal)
{
    for (const auto& n : Named)
        EXPECT_STREQ(ToString(n.colour), n.name);
    EXPECT_STREQ(ToString(eRGBAColor(255, 0, 0, 255)), "red");
    // Alpha takes part in the match: the same red with alpha 0 has no name and is written as
    // digits, with alpha last.
    EXPECT_STREQ(ToString(eRGBAColor(255, 0, 0, 0)), "0xff000000");
    EXPECT_STREQ(ToString(xColors::RGB_BLUE), "0x0000f000");
    EXPECT_STREQ(ToString(eRGBAColor(0x12, 0xab, 0x0c, 0xfe)), "0x12ab0cfe");
}

TEST(Colour, FromString)
{
    const struct {
        const char* text;
        eRGBA want;
    } cases[] = {
        {"black", {0, 0, 0, 255}},
        {"BLACK", {0, 0, 0, 255}},
        {"Yellow", {255, 255, 0, 255}},
        {"DGray", {63, 63, 63, 255}},
        // An identifier that names no colour is read as hexadecimal digits:
        // 7 of them give black.
        {"unknown", {0, 0, 0, 255}},
        {"0x123", {0, 0, 0, 255}},
        {"0x10203040", {16, 32, 48, 64}},
        {"0X10203040", {16, 32, 48, 64}},
        {"0xff8000", {255, 128, 0, 255}},
        {"ff8000", {255, 128, 0, 255}},
        {"FF8000", {255, 128, 0, 255}},
        {"ffgg00", {255, 0, 0, 255}},  // other characters count 0
        {"ff80001", {0, 0, 0, 255}},
        // Decimal when the first word is all digits.
        {"255 0 0", {255, 0, 0, 255}},
        {"000080", {80, 0, 0, 255}},
        {"1 2 3 4 5", {1, 2, 3, 4}},
        {"  10   20  ", {10, 20, 0, 255}},
        {"256 -1 300 0", {0, 255, 44, 0}},  // low 8 bits
        {"12 ab", {12, 0, 0, 255}},
        {"", {0, 0, 0, 255}},
    };
    // Where the text gives no alpha it becomes 255. Decimal values keep their low 8 bits, so 300
    // gives 300 - 256 = 44 and -1 gives 255. Leading zeros do not mean octal: 000080 is 80.
    for (const auto& c : cases)
        ExpectColour(FromString<eRGBAColor>(c.text), c.want, std::string("'") + c.text + "'");

    // Starts with nonzero channels to show that null overwrites them all. Unlike the empty text,
    // null gives alpha 0.
    eRGBAColor colour(1, 2, 3, 4);
    _FromString(&colour, nullptr);
    ExpectColour(colour, {0, 0, 0, 0}, "null");
}

TEST(Colour, TextRoundTrip)
{
    for (const auto& n : Named)
        EXPECT_EQ(FromString<eRGBAColor>(ToString(n.colour)), n.colour) << n.name;
    // The last colour differs from red in alpha alone and must not come back as red. The 0x prefix
    // matters in this trip: bare digits such as 01020304 would be read as a decimal number.
    for (const eRGBAColor c : {xColors::RGB_BLACK, xColors::RGB_BLUE, xColors::RGB_WHITE, eRGBAColor(1, 2, 3, 4),
                               eRGBAColor(0xfe, 0x80, 0x7f, 0x01), eRGBAColor(255, 0, 0, 254)})
        EXPECT_EQ(FromString<eRGBAColor>(string(ToString(c))), c) << ToString(c);
}

TEST(Colour, PercentageToColor)
{
    const struct {
        float x;
        eRGBA want;
    } cases[] = {
        {1.0f, {255, 62, 62, 255}},       {0.6666668f, {255, 62, 62, 255}}, {2.0f / 3.0f, {255, 255, 0, 255}},
        {0.5f, {255, 255, 0, 255}},       {1.0f / 3.0f, {0, 255, 0, 255}},  {0.0f, {0, 255, 0, 255}},
        {-1.0f, {0, 255, 0, 255}},
    };
    // The steps lie just above 1/3 and 2/3: a value equal to a bound still belongs to the lower
    // colour, so 2/3 is yellow and 0.6666668 is red.
    for (const auto& c : cases)
        ExpectColour(PercentageToColor(c.x), c.want, "x = " + std::to_string(c.x));
}

TEST(Colour, PercentageToColorGradient)
{
    const struct {
        float x;
        eRGBA want;
    } cases[] = {
        {-1.0f, {0, 255, 0, 255}},       {0.0f, {0, 255, 0, 255}},       {0.1f, {0, 216, 0, 255}},
        {1.0f / 3.0f, {0, 127, 0, 255}}, {0.5f, {191, 191, 0, 255}},     {2.0f / 3.0f, {127, 127, 0, 255}},
        {0.8f, {203, 0, 0, 255}},        {1.0f, {127, 0, 0, 255}},       {5.0f, {127, 0, 0, 255}},
    };
    // Within each third the brightness falls from 255 towards 127 and is cut to a whole number:
    // 0.1 is 0.3 of the first third, and 255 - 0.3 * 128 = 216.6 gives 216. Inputs outside 0 to 1
    // give the colour of the nearer end.
    for (const auto& c : cases)
        ExpectColour(PercentageToColorGradient(c.x), c.want, "x = " + std::to_string(c.x));
}
