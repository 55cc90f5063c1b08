/*
 * Checks the fixed-capacity string, the number and comparison functions and the widening of narrow
 * text. A String<N> holds N - 1 characters and a zero, and the tests work at that limit. Bad input
 * does not stop the program under the TestApplication: the call reports and goes on, so the tests
 * can check both the message and what the target holds afterwards.
 */
#include <string>

#include "qx_test_application.h"
#include "qx_theora/qx/qx_string.h"
#include "qx_theora/qx/qx_unicode.h"

namespace {

using qxTest::TestApplication;
using Messages = std::vector<std::string>;

TEST(QxString, AssignTakesWhatFitsAndCutsTheRest)
{
    TestApplication application;
    qx::String<4> text;
    text.assign(3, "abc");
    EXPECT_STREQ(text.getStr(), "abc");
    EXPECT_TRUE(application.reports.empty());
    // Four characters do not fit beside the zero, so the first three are kept and the cut is
    // reported.
    text.assign(4, "wxyz");
    EXPECT_STREQ(text.getStr(), "wxy");
    EXPECT_EQ(text.size(), 3);
    ASSERT_EQ(application.reports.size(), 1u);
    EXPECT_EQ(application.reports[0].message, "Buffer overflow");
    EXPECT_EQ(application.reports[0].expression, "FALSE");
    // A null source leaves the old text as it is, unlike a count of 0, which empties it.
    text.assign(nullptr);
    text.assign(2, nullptr);
    EXPECT_STREQ(text.getStr(), "wxy");
    EXPECT_EQ(application.messages().back(), "NULL pointer");
    text.assign(0, "q");
    EXPECT_TRUE(text.empty());
}

TEST(QxString, AppendStopsAtTheCapacity)
{
    TestApplication application;
    qx::String<6> text("ab");
    text.append(2, "cd");
    text.append('e');
    EXPECT_STREQ(text.getStr(), "abcde");
    // Five characters fill the capacity of 6. Both further appends are reported and change
    // nothing.
    text.append('f');
    text.append(1, "g");
    EXPECT_STREQ(text.getStr(), "abcde");
    EXPECT_EQ(application.messages(), (Messages{"Buffer overflow", "Buffer overflow"}));
    qx::String<8> number("n");
    number.appendInt(-42);
    number.appendHex(0xAB);
    EXPECT_STREQ(number.getStr(), "n-42AB");
}

TEST(QxString, IndexAndPositionBeyondTheTextAreReported)
{
    TestApplication application;
    qx::String<8> text("abc");
    EXPECT_EQ(text[2], 'c');
    // The index just behind the text is allowed and gives the closing zero; the first one reported
    // is 4.
    EXPECT_EQ(text[3], 0);
    EXPECT_TRUE(application.reports.empty());
    EXPECT_EQ(text[4], 0);
    EXPECT_EQ(application.reports.back().expression, "index <= _size");
    EXPECT_STREQ(text.getStr(1), "bc");
    // A start beyond the end is reported and gives the whole text, not an empty one.
    EXPECT_STREQ(text.getStr(4), "abc");
    EXPECT_EQ(application.messages(), (Messages{"Index out of range", "Index out of range"}));
}

TEST(QxString, CopyOfATooLongSourceLeavesItEmpty)
{
    TestApplication application;
    qx::String<8> longer("abcd");
    qx::String<4> shorter("xy");
    // Unlike assign, a copy between capacities does not cut: four characters are too many for
    // String<4>, so the target loses its old text as well.
    shorter = longer;
    EXPECT_TRUE(shorter.empty());
    EXPECT_EQ(application.messages(), (Messages{"right string too long"}));
    // Capacity 5 is the smallest that takes four characters and the zero.
    qx::String<5> fits(longer);
    EXPECT_STREQ(fits.getStr(), "abcd");
}

TEST(QxText, NumbersAsText)
{
    TestApplication application;
    char digits[24];
    // The converters return the end of what they wrote, so the text is taken from the range and
    // needs no closing zero.
    auto text = [&](char* end) { return std::string(digits, end); };
    // Written as a difference because 2147483648 does not fit in an int. This value also has no
    // positive counterpart, so plain negation would overflow.
    EXPECT_EQ(text(qx::intToText(int32_t(-2147483647 - 1), digits, digits + 24)), "-2147483648");
    EXPECT_EQ(text(qx::intToText(int32_t(0), digits, digits + 24)), "0");
    EXPECT_EQ(text(qx::intToText(uint32_t(4294967295u), digits, digits + 24)), "4294967295");
    EXPECT_EQ(text(qx::intToText(uint16_t(255), 2, digits, digits + 24)), "11111111");
    EXPECT_EQ(text(qx::intToText(uint16_t(0xBEEF), 16, digits, digits + 24)), "BEEF");
    // The 64-bit form writes hexadecimal digits without being given a base.
    EXPECT_EQ(text(qx::intToText(uint64_t(255), digits, digits + 24)), "FF");
    EXPECT_EQ(text(qx::intToText(uint64_t(0xFFFFFFFFFFFFFFFFull), digits, digits + 24)), "FFFFFFFFFFFFFFFF");
    EXPECT_TRUE(application.reports.empty());
    // A range whose end lies before its start is reported, and the start comes back as the end of
    // an empty text.
    EXPECT_EQ(qx::intToText(int32_t(1), digits + 4, digits + 2), digits + 4);
    EXPECT_EQ(application.reports.back().expression, "first <= last");
    EXPECT_EQ(application.reports.back().message, "Invalid parameters");
}

TEST(QxText, ComparisonsAreUnsignedAndGuarded)
{
    TestApplication application;
    struct Case {
        const char* a;
        const char* b;
        int32_t exact;
        int32_t caseless;
    };
    // 0xE9 is above 'z' only as an unsigned byte; a signed char would make it negative and turn
    // the 1 into -1. The results are exactly -1, 0 or 1, not just a sign.
    const Case cases[] = {
        {"abc", "abc", 0, 0}, {"abc", "ABC", 1, 0}, {"ab", "abc", -1, -1}, {"\xE9", "z", 1, 1}, {"", "", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qx::qx_strcmp(c.a, c.b), c.exact) << c.a << " " << c.b;
        EXPECT_EQ(qx::qx_stricmp(c.a, c.b), c.caseless) << c.a << " " << c.b;
    }
    EXPECT_EQ(qx::qx_strlen("video"), 5);
    EXPECT_TRUE(application.reports.empty());
    qx::qx_strlen(nullptr);
    qx::qx_stricmp("a", nullptr);
    ASSERT_EQ(application.reports.size(), 2u);
    EXPECT_EQ(application.reports[0].expression, "str != NULL");
    EXPECT_EQ(application.reports[1].expression, "str1 != NULL && str2 != NULL");
    EXPECT_EQ(application.reports[1].message, "Wrong String source");
}

TEST(QxUnicode, HighBytesWithoutATableAndTheOutputLimit)
{
    TestApplication application;
    char16_t wide[qx::unicodeCapacity];
    // The exclamation mark is no hexadecimal digit, so it ends the escapes: the byte 0xE9 becomes
    // the single unit 0xA125.
    qx::convertAnsiUnicode(wide, "caf\xE9!");
    EXPECT_EQ(std::u16string(wide), std::u16string(u"caf\xA125!"));
    qx::convertAnsiUnicode(wide, "");
    EXPECT_EQ(wide[0], 0);
    EXPECT_TRUE(application.reports.empty());
    std::string longText(300, 'x');
    qx::convertAnsiUnicode(wide, longText.c_str());
    // Of 300 characters 259 are kept, and the closing zero follows them.
    EXPECT_EQ(std::u16string(wide).size(), 259u);
    EXPECT_EQ(application.messages(), (Messages{"Output buffer overflow"}));
    qx::convertAnsiUnicode(nullptr, "a");
    EXPECT_EQ(application.messages().back(), "Wrong arguments");
}

} // namespace
