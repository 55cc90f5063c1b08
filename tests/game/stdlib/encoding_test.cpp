/*
 * Pins down how text moves between single-byte code pages, UTF-8 and wide strings, and how Base64
 * codes and decodes bytes. The tables send their texts through one Converter that is reused from
 * case to case, so a result must not depend on what the last call left behind. Bytes or characters
 * that do not convert become a replacement, while empty, null or unknown-page input leaves the
 * output empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/stdlib/stdlib_encoding.h"
#include "game/stdlib/stdlib_encoding_converter.h"

namespace {

using namespace StdLib::Encoding;

// "Привет" in code page 1251.
const std::string privet1251 = "\xCF\xF0\xE8\xE2\xE5\xF2";
const std::string privetUtf8 = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";

TEST(Encoding, CodePagesToUtf8AndBack)
{
    struct Case {
        std::string ansi;
        uint32_t page;
        std::string utf8;
    };
    // CP_THREAD_ACP gives the 1252 results here: 0xE9 is e-acute and 0x80 the euro sign.
    const Case cases[] = {
        {privet1251, CP_1251, privetUtf8},
        {"\xC0\xFF\xA8\xB8\x88\xB9", CP_1251, "\xD0\x90\xD1\x8F\xD0\x81\xD1\x91\xE2\x82\xAC\xE2\x84\x96"},
        {"caf\xE9 \x80", CP_THREAD_ACP, "caf\xC3\xA9 \xE2\x82\xAC"},
        {"\x9F", CP_1252, "\xC5\xB8"},
        {"plain", CP_UTF8, "plain"},
    };
    Converter converter;
    for (const Case& c : cases) {
        string utf8;
        converter.ANSIToUTF8(c.ansi, c.page, utf8);
        EXPECT_EQ(utf8, c.utf8) << c.page;
        string back;
        converter.UTF8ToANSI(utf8.data(), static_cast<int>(utf8.size()), c.page, back);
        EXPECT_EQ(back, c.ansi) << c.page;
    }
    int length = -1;
    EXPECT_TRUE(converter.ANSIToUTF8(privet1251, CP_1251, converter.Narrow(), length));
    // Six Cyrillic letters of two bytes each give 12; the terminating zero at index 12 is not
    // counted.
    EXPECT_EQ(length, 12);
    EXPECT_EQ(converter.Narrow().Data()[12], 0);
}

TEST(Encoding, WhatDoesNotConvertBecomesAReplacement)
{
    struct Case {
        std::string utf8;
        uint32_t page;
        std::string ansi;
    };
    // The replacement is U+FFFD, EF BF BD in UTF-8, and '?' in a single-byte page. A sequence cut
    // short costs one for its two bytes, while the overlong and surrogate forms cost one per byte.
    const Case cases[] = {
        {"a\xFF" "b", CP_UTF8, "a\xEF\xBF\xBD" "b"},              // a byte that starts nothing
        {"\xC0\x80", CP_UTF8, "\xEF\xBF\xBD\xEF\xBF\xBD"},         // an overlong zero
        {"\xE2\x82", CP_UTF8, "\xEF\xBF\xBD"},                     // cut short
        {"\xED\xA0\x80", CP_UTF8, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
        {"\xF0\x9F\x98\x80", CP_UTF8, "\xF0\x9F\x98\x80"},         // past 16 bits
        {"\xD0\x9F\xC3\xA9", CP_1251, "\xCF?"},                    // 1251 has no e-acute
        {"\xD0\x9F\xC3\xA9", CP_1252, "?\xE9"},
        {"\xFF", CP_1252, "?"},
    };
    Converter converter;
    for (const Case& c : cases) {
        string out;
        converter.UTF8ToANSI(c.utf8.data(), static_cast<int>(c.utf8.size()), c.page, out);
        EXPECT_EQ(out, c.ansi) << c.utf8;
    }
    EXPECT_EQ(StrUtils::ANSIToWide("\xFF\xFE", CP_UTF8), StrUtils::WideString(2, wchar_t(0xFFFD)));
    // Half of a surrogate pair has no UTF-8 form of its own, so it is replaced too.
    EXPECT_EQ(StrUtils::WideToANSI(StrUtils::WideString(1, wchar_t(0xD800)), CP_UTF8), "\xEF\xBF\xBD");
}

TEST(Encoding, EmptyAndUnknownGiveNothing)
{
    Converter converter;
    // Starting from old content shows that a failed call clears its output instead of leaving it
    // alone.
    string out = "stale";
    int length = 9;
    EXPECT_FALSE(converter.ANSIToUTF8(string(), CP_1251, converter.Narrow(), length));
    EXPECT_EQ(length, 0);
    EXPECT_EQ(converter.Narrow().Data()[0], 0);
    converter.ANSIToUTF8("abc", 437, out);
    EXPECT_EQ(out, "");
    out = "stale";
    converter.UTF8ToANSI(nullptr, 3, CP_1252, out);
    EXPECT_EQ(out, "");
    EXPECT_FALSE(converter.UTF8ToANSI("abc", 0, CP_1252, converter.Narrow(), length));
    // A length of -1 reads up to the first zero.
    converter.UTF8ToANSI("ab\0c", -1, CP_1252, out);
    EXPECT_EQ(out, "ab");
    // Given its length, a text is read whole, a zero first byte too.
    converter.UTF8ToANSI("\0*\xC3\xA9", 4, CP_1252, out);
    EXPECT_EQ(out, string("\0*\xE9", 3));
    converter.UTF8ToANSI("a\0b", 3, CP_1252, out);
    EXPECT_EQ(out, string("a\0b", 3));

    EXPECT_EQ(StrUtils::ANSIToWide(string(), CP_1252), L"");
    // Unlike the converter when given a length, these helpers stop at the first zero, though the
    // string knows its size of 5.
    EXPECT_EQ(StrUtils::ANSIToWide(string("ab\0cd", 5), CP_1252), L"ab");
    EXPECT_EQ(StrUtils::WideToANSI(StrUtils::WideString(L"x\0y", 3), CP_1252), "x");
    EXPECT_EQ(StrUtils::WideToANSI(L"\u0416", CP_1251), "\xC6");
    converter.Free();
    // The converter must still work after Free, so whatever Free gave up has to come back on
    // demand.
    converter.ANSIToUTF8(privet1251, CP_1251, out);
    EXPECT_EQ(out, privetUtf8);
}

TEST(Encoding, Base64BothWays)
{
    // The last pair reaches both '/' and '+': 00 FF FE splits into the six-bit values 0, 15, 63,
    // 62.
    const std::pair<std::string, std::string> cases[] = {
        {"Man", "TWFu"}, {"Ma", "TWE="}, {"M", "TQ=="}, {"", ""},
        {std::string("\0\xFF\xFE\x01", 4), "AP/+AQ=="},
    };
    Converter converter;
    for (const auto& [bytes, text] : cases) {
        string coded;
        converter.Base64Encode(bytes, coded);
        EXPECT_EQ(coded, text);
        string decoded;
        converter.Base64Decode(text, decoded);
        EXPECT_EQ(decoded, bytes) << text;
    }
    std::vector<uint8_t> raw{1, 2, 3, 4};
    string coded;
    converter.Base64Encode(raw, coded);
    EXPECT_EQ(coded, "AQIDBA==");
    converter.Base64Encode(nullptr, 3, coded);
    EXPECT_EQ(coded, "");
}

TEST(Encoding, Base64DecodesAnyText)
{
    // Only whole groups of four are read, so "TWE" gives nothing. In "T#Fu" the values 19, 0, 5,
    // 46 pack into 4C 01 6E. In the last group two '=' drop two of the three bytes, and three or
    // four leave none.
    const std::pair<std::string, std::string> cases[] = {
        {"TWFu!", "Man"},                        // past the last whole group
        {"T#Fu", std::string("\x4C\x01\x6E", 3)}, // '#' counts as 0
        {"====", ""},
        {"TQ===", "M"},                          // only the last group's fill counts
        {"T=Fu", std::string("\x4C\x01\x6E", 3)}, // '=' inside a group is a 0
        {"AAAA====", std::string(3, '\0')},
        {"T===", ""},
        {"TWE", ""},
    };
    Converter converter;
    for (const auto& [text, bytes] : cases) {
        string decoded = "stale";
        converter.Base64Decode(text.data(), static_cast<int>(text.size()), decoded);
        EXPECT_EQ(decoded, bytes) << text;
    }
    std::vector<uint8_t> out{9};
    converter.Base64Decode(nullptr, 4, out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(Converter::EncodeSixBits(63), '/');
    // Six bits end at 63; the value past that gives a space, not a wrapped-around letter.
    EXPECT_EQ(Converter::EncodeSixBits(64), ' ');
    EXPECT_EQ(Converter::DecodeChar('z'), 51);
    EXPECT_EQ(Converter::DecodeChar('='), 0);
}

} // namespace
