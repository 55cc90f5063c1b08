#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "sdl_fixture.h"

using namespace xIo::xSdl;
using xTest::eLexed;
using xTest::Lex;

namespace {

// Numbers read on the tokenizer's direct path, and those just too long for
// it, read by its table: both give the value of the text conversion (the
// double nearest the text, rounded to float; an integer saturated at 32
// bits), whatever the count of digits before and after the point.
TEST(SdlDigits, ValuesAtTheLengthsWhereThePathsMeet)
{
    const char* const texts[] = {
        "7", "-7", "+7", "999999999", "-999999999", "1000000000", "2147483647", "-2147483648", "2147483648",
        "0000000001", "7.", "-7.", "7.0", "0.5", "-0.25", "123.456", "12345678901234.5", "123456789012345.5",
        "1234567890123.45", "0.123456789012345", "0.1234567890123456", "99999999999999.9", "999999999999999.9",
        "-1234.5625", "16777217.0", "0.000000000000001",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::vector<eLexed> tokens = Lex(text);
        ASSERT_EQ(tokens.size(), 1u);
        const eLexed& t = tokens[0];
        if (t.kind == lexInt) {
            const long long value = std::strtoll(text, nullptr, 10);
            const int32_t expected = value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : int32_t(value);
            EXPECT_EQ(t.integer, expected);
            EXPECT_EQ(t.number, float(expected));
        } else {
            ASSERT_EQ(t.kind, lexFloat);
            const float expected = static_cast<float>(std::strtod(text, nullptr));
            EXPECT_EQ(t.number, expected);
            // Beyond the 32-bit range, the value the hardware conversion
            // gives.
            const bool fits = expected >= -2147483648.0f && expected < 2147483648.0f;
            EXPECT_EQ(t.integer, fits ? int32_t(expected) : INT32_MIN);
        }
    }
}

// A number is followed at once by what ends it: the token after it starts
// where its digits end.
TEST(SdlDigits, TheTokenAfterANumber)
{
    const std::vector<eLexed> tokens = Lex("12}3.5}-4{x 1.}");
    std::vector<string> texts;
    for (const eLexed& t : tokens)
        texts.push_back(t.text);
    EXPECT_EQ(texts, (std::vector<string>{"12", "}", "3.5", "}", "-4", "{", "x", "1.", "}"}));
}

}  // namespace
