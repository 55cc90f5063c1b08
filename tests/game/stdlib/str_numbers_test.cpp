/*
 * Fixes how text is read as booleans, integers and floats, and how numbers are written as text.
 * Most cases sit in tables, and the input is printed when one fails. A length limits how much of
 * the text is read; -1 stands for the whole text with booleans and floats, but the integer reader
 * refuses it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <climits>

#include "game/stdlib/stdlib_str_utils.h"
#include "tests/support/comma_locale.h"

namespace {

TEST(StrNumbers, StrToBoolWords)
{
    struct Case {
        const char* text;
        int length;
        bool value;
    };
    const Case cases[] = {
        {"YES", -1, true},  {"yes", 2, false}, {"1", 1, true},     {"on", -1, false}, {"True", -1, true},
        {"truex", 4, true}, {"true", -1, true}, {"yesno", 3, true}, {"0", 1, false},   {"", -1, false},
        {nullptr, -1, false}, {"true", 0, false}, {"1x", -1, false},
    };
    // The text is cut to its length before it is compared, so "truex" with 4 is true while "yes"
    // with 2 is only "ye" and false. Letter case does not matter, and null or an unknown word
    // gives false.
    for (const Case& c : cases)
        EXPECT_EQ(StrUtils::StrToBool(c.text, c.length), c.value) << (c.text ? c.text : "null") << " " << c.length;
}

TEST(StrNumbers, StrToIntKeepsThePartialValue)
{
    struct Case {
        const char* text;
        int length;
        int radix;  // 0: the decimal form
        bool ok;
        int out;    // 77: untouched
    };
    const Case cases[] = {
        {"-12", 3, 0, true, -12},     {"12a", 3, 0, false, 12},    {"-", 1, 0, false, 77},
        {"+7", 2, 0, true, 7},        {"-3x", 3, 0, false, -3},    {"", 0, 0, false, 77},
        {"123", 2, 0, true, 12},      {"12", -1, 0, false, 77},
        // Past 32 bits the value wraps as the words did.
        {"4294967297", 10, 0, true, 1}, {"-2147483648", 11, 0, true, INT_MIN}, {"2147483648", 10, 0, true, INT_MIN},
        {"ff", 2, 16, true, 255},     {"-Zz", 3, 36, true, -(35 * 36 + 35)}, {"-1g", 3, 16, false, 1},
        {"777", 3, 8, true, 511},     {"18", 2, 8, false, 1},      {"FFFFFFFFF", 9, 16, true, -1},
    };
    for (const Case& c : cases) {
        // 77 shows whether anything was stored. Without a digit, as in "-", it must survive; after
        // a bad character the digits read so far are kept. The decimal form applies the sign even
        // then, so "-3x" leaves -3, but the radix form leaves 1 for "-1g".
        int out = 77;
        const bool ok = c.radix ? StrUtils::StrToInt(c.text, c.length, out, c.radix)
                                : StrUtils::StrToInt(c.text, c.length, out);
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_EQ(out, c.out) << c.text;
    }
}

TEST(StrNumbers, FloatsReadAsTheCScannerReadsThem)
{
    // Every form, the direct reading's and the scanner's, against what
    // the C library's scanner gives in the C locale, bit for bit.
    const char* const texts[] = {"0.1", "-0", "-0.0", "2.5", "12.", ".5", "-.5", "3.4028235e38", "1e39", "-1e39",
                                 "1e-46", "1.17549435e-38", "0.1e1", "7e+2", "7E-2", "1e", "1.5E+", "2ex", "1.5x",
                                 "1.5.3", "0x1p3", "-0x10", "00x1", " 1.5", "+2", "-", "nan", "inf",
                                 "123456789.123456789", "0.30000000000000000000001", "16777217"};
    for (const char* text : texts) {
        float expected = -1.0f;
        // The scanner is content with a valid beginning, so "1.5x" counts as read and gives 1.5;
        // the function under test must accept the same texts.
        const bool scanned = std::sscanf(text, "%f", &expected) == 1;
        float out = -1.0f;
        EXPECT_EQ(StrUtils::StrToFloat(text, -1, out), scanned) << text;
        if (scanned) {
            // Comparing bytes tells -0 from 0 and lets a nan match itself, neither of which ==
            // would do.
            EXPECT_EQ(std::memcmp(&out, &expected, sizeof out), 0) << text << ": " << out << " for " << expected;
        }
    }
}

TEST(StrNumbers, FloatsInTheCLocale)
{
    // With this locale in force, the dot must still be read and written as the decimal sign.
    eCommaLocale comma;
    float out = 0;
    EXPECT_TRUE(StrUtils::StrToFloat("2.5", -1, out));
    EXPECT_EQ(out, 2.5f);
    EXPECT_TRUE(StrUtils::StrToFloat("12.75", 3, out));  // "12."
    EXPECT_EQ(out, 12.0f);
    EXPECT_FALSE(StrUtils::StrToFloat("x1", -1, out));
    EXPECT_FALSE(StrUtils::StrToFloat("1", 0, out));
    EXPECT_FALSE(StrUtils::StrToFloat(nullptr, 3, out));

    EXPECT_EQ(StrUtils::ToString(1.5f), "1.50000000");
    // 1.25 is exact in binary and lies halfway, so rounding to one decimal goes to the even digit,
    // 1.2.
    EXPECT_EQ(StrUtils::ToString(1.25f, 1), "1.2");
    EXPECT_EQ(StrUtils::ToString(-7), "-7");
    // The unsigned value is written as a signed 32-bit one: 3000000000 - 2^32 = -1294967296.
    EXPECT_EQ(StrUtils::ToString(3000000000u), "-1294967296");
    EXPECT_EQ(StrUtils::ToString(int64_t(1) << 40), "1099511627776");
    EXPECT_EQ(StrUtils::ToWString(0.5f), L"0.50000000");
    EXPECT_EQ(StrUtils::ToWString(-3), L"-3");
    EXPECT_EQ(StrUtils::BoolToString(false), "false");
    EXPECT_EQ(StrUtils::BoolToWString(true), L"true");
}

} // namespace
