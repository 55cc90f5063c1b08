/*
 * Checks the conversions between values and text, mostly through tables of inputs and expected
 * results. The number forms of ToString return a pointer into a buffer that belongs to the calling
 * thread and is overwritten by the next call, so a result must be compared or copied before
 * another conversion. The reading cases fix what happens with null, trailing text and numbers out
 * of range.
 */
#include "base/convert.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "tests/support/comma_locale.h"

#include <clocale>
#include <cmath>
#include <string>
#include <thread>

namespace {

TEST(ToString, Integers)
{
    // Hexadecimal output shows the bits of a negative number in its own width, 8 digits here and
    // 16 for int64_t, with no padding for small values.
    EXPECT_STREQ(ToString(-1, true), "0xffffffff");
    EXPECT_STREQ(ToString(255, true), "0xff");
    EXPECT_STREQ(ToString(0, true), "0x0");
    EXPECT_STREQ(ToString(-42), "-42");
    // Written as a subtraction because 2147483648 does not fit an int before the minus sign is
    // applied.
    EXPECT_STREQ(ToString(-2147483647 - 1), "-2147483648");
    EXPECT_STREQ(ToString(4000000000u), "4000000000");
    EXPECT_STREQ(ToString(int64_t(-1), true), "0xffffffffffffffff");
    EXPECT_STREQ(ToString(uint64_t(18446744073709551615ull)), "18446744073709551615");
    EXPECT_STREQ(ToString(uint64_t(0xABCDEF0123ull), true), "0xabcdef0123");
}

TEST(ToString, Floats)
{
    struct {
        float value;
        int digits;
        const char* expected;
    } const cases[] = {
        {3.14159f, 2, "3.14"},   {-2.5f, 0, "-2.5"},     {2.5f, 1, "2.5"},
        {0.125f, 2, "0.13"},     {-0.125f, 2, "-0.13"},  {1.23456789f, 7, "1.23457"},
        {1.23456789f, -3, "1.23457"}, {1e30f, 3, "1e+30"}, {0.0004f, 3, "0"},
    };
    // With 2 digits, 0.125 becomes 0.13: halves round away from zero. A count of 0 or below leaves
    // the value unrounded, and then up to six significant digits are written.
    for (const auto& c : cases)
        EXPECT_STREQ(ToString(c.value, c.digits), c.expected) << c.value << " " << c.digits;
    EXPECT_STREQ(ToString(0.1f), "0.1");
    EXPECT_STREQ(ToString(1e-5f), "1e-05");
    EXPECT_STREQ(ToString(100000.0f), "100000");
    EXPECT_STREQ(ToString(1000000.0f), "1e+06");
    EXPECT_STREQ(ToString(-INFINITY), "-inf");
}

TEST(ToString, PointAndLists)
{
    EXPECT_STREQ(ToString(ePoint2Generic<int>{-3, 7}), "-3 7");
    // A separator is added only once the result holds some text: the two leading empty items leave
    // nothing, while the one between a and b leaves its comma.
    EXPECT_EQ(ToString(strings{"", "", "a", "", "b"}, ","), "a,,b");
    EXPECT_EQ(ToString(strings{"a", "b"}, nullptr), "ab");
    EXPECT_EQ(ToString(strings{}, ","), "");
}

TEST(ToString, Sizes)
{
    struct {
        unsigned bytes;
        const char* expected;
    } const cases[] = {
        {0, "0"},          {1536, "1536"},      {2047, "2047"},      {2048, "2K"},
        {3000, "2.93K"},   {524287, "512K"},    {524288, "0.5M"},    {1048576, "1M"},
        {104857600, "100M"}, {4294967295u, "4096M"},
    };
    // Bytes are written plainly below 2048, in K below 524288 and in M from there on. The quotient
    // is rounded to two decimals: 3000 / 1024 gives 2.93, and 524287 / 1024 gives 512.
    for (const auto& c : cases)
        EXPECT_EQ(ToStringSize(c.bytes), c.expected) << c.bytes;
    EXPECT_EQ(ToStringKb(512), "0.5K");
    EXPECT_EQ(ToStringMb(1), "0M");
}

TEST(ToString, BufferIsPerThreadAndReused)
{
    EXPECT_EQ(ToSBufSize(), 128);
    const char* mine = ToString(1);
    EXPECT_EQ(mine, ToSBuf());
    // The same address comes back, so the text 1 that mine pointed to is now 2.5.
    EXPECT_EQ(ToString(2.5f), mine);
    const char* theirs = nullptr;
    std::string theirText;
    std::thread([&] {
        theirs = ToString(99);
        // The text is copied inside the thread because its buffer ends with it; afterwards only
        // the address is compared.
        theirText = theirs;
    }).join();
    EXPECT_NE(theirs, mine);
    EXPECT_EQ(theirText, "99");
    EXPECT_STREQ(mine, "2.5");
}

TEST(FromString, Bool)
{
    struct {
        const char* text;
        bool expected;
    } const cases[] = {
        {nullptr, false}, {"", false}, {"0", false}, {"00", false},
        {"1", true},      {"false", true}, {" 0", true},
    };
    // The text is not read as a word or a number: false counts as true, and so does a zero behind
    // a space.
    for (const auto& c : cases)
        EXPECT_EQ(FromString<bool>(c.text), c.expected) << (c.text ? c.text : "null");
}

TEST(FromString, Int)
{
    struct {
        const char* text;
        int expected;
    } const cases[] = {
        {nullptr, 0},  {"", 0},           {"0X1F", 31},      {"0x1f", 31},
        {"0x1g", 16},  {"0x", 0},         {"12abc", 12},     {"  -7", -7},
        {"+5", 5},     {"0123", 123},     {"0xffffffff", -1}, {"0x123456789", 0x23456789},
        {"-0x10", 0},  {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
        {"abc", 0},
    };
    // After 0x a character that is no digit counts as 0, so 0x1g is 1 * 16 + 0 = 16, and only the
    // low 32 bits are kept. Decimal text instead stops at the first such character and is held at
    // the ends of the range. A sign before 0x makes the text decimal, so -0x10 stops after its 0.
    for (const auto& c : cases)
        EXPECT_EQ(FromString<int>(c.text), c.expected) << (c.text ? c.text : "null");
}

TEST(FromString, Unsigned64)
{
    struct {
        const char* text;
        uint64_t expected;
    } const cases[] = {
        {nullptr, 0},
        {"0xFFFFFFFFFFFFFFFF", 18446744073709551615ull},
        {"18446744073709551615", 18446744073709551615ull},
        {"99999999999999999999", 18446744073709551615ull},
        {"-1", 18446744073709551615ull},
        {"12abc", 12},
        {"0x1g", 16},
    };
    // A negative number wraps round, so -1 gives the largest value, while a number too large is
    // held there.
    for (const auto& c : cases)
        EXPECT_EQ(FromString<uint64_t>(c.text), c.expected) << (c.text ? c.text : "null");
}

TEST(FromString, Float)
{
    EXPECT_EQ(FromString<float>(static_cast<const char*>(nullptr)), 0.0f);
    EXPECT_EQ(FromString<float>("1.5"), 1.5f);
    EXPECT_EQ(FromString<float>("  -2.25e1x"), -22.5f);
    EXPECT_EQ(FromString<float>("abc"), 0.0f);
    EXPECT_EQ(FromString<float>("1e39"), INFINITY);
    EXPECT_EQ(FromString<float>("-1e39"), -INFINITY);
    // The shortest text of the largest float lies just above it and reads back as it.
    EXPECT_EQ(FromString<float>("3.4028235e+38"), FLT_MAX);
    EXPECT_EQ(FromString<float>("-3.4028235e+38"), -FLT_MAX);
    // This lies past the midpoint between the largest float and the next step above it, so it
    // rounds to infinity, whereas 3.4028235e+38 lies below that midpoint.
    EXPECT_EQ(FromString<float>("3.40282357e+38"), INFINITY);
    EXPECT_EQ(FromString<float>(string("0.5")), 0.5f);
}

TEST(FromString, NumbersIgnoreTheUserLocale)
{
    const eCommaLocale comma;
    if (!comma.Active()) {
        // Where the locale is required its absence fails the test; elsewhere the test is skipped.
        ASSERT_FALSE(eCommaLocale::Required()) << "no locale with a decimal comma (scripts/setup.sh makes one)";
        GTEST_SKIP() << "no locale with a decimal comma";
    }
    EXPECT_EQ(FromString<float>("1.5"), 1.5f);
    EXPECT_STREQ(ToString(1.5f), "1.5");
    EXPECT_STREQ(ToString(2.25f, 1), "2.3");
}

} // namespace
