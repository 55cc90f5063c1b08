/*
 * Exercises helpers for byte strings: classifying and matching names, splitting, escape sequences,
 * conversion to and from wide characters, and case folding with the hash built on it. Most tests
 * run a table of inputs, with null and empty text among them where the helper accepts these. Case
 * folding concerns the letters A to Z alone, so bytes above 127 keep their value. The folding of
 * whole words is measured against the folding of single bytes.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace {

TEST(Text, Classification)
{
    // A number is digits and dots in any arrangement, so "1.2.3" and "." pass while signs and
    // exponents do not; an integer is digits alone. Bytes above 127 count neither as letters nor
    // as digits.
    struct {
        const char* text;
        bool ident, number, integer;
    } const cases[] = {
        {nullptr, false, false, false},  {"", false, false, false},
        {"_a1", true, false, false},     {"a_b", true, false, false},
        {"1a", false, false, false},     {"a-b", false, false, false},
        {"123", false, true, true},      {"1.2.3", false, true, false},
        {".", false, true, false},       {"-1", false, false, false},
        {"+1", false, false, false},     {"1e5", false, false, false},
        {"\xE9t\xE9", false, false, false}, {"a\xE9", false, false, false},
        {"\xB2", false, false, false},
    };
    for (const auto& c : cases) {
        const char* shown = c.text ? c.text : "null";
        EXPECT_EQ(IsIdent(c.text), c.ident) << shown;
        EXPECT_EQ(IsNumber(c.text), c.number) << shown;
        EXPECT_EQ(IsInteger(c.text), c.integer) << shown;
    }
}

TEST(Text, ValidFileNames)
{
    // An empty name is accepted but a null one is not. Blanks may stand inside a name, not at its
    // start or end.
    struct {
        const char* name;
        bool valid;
    } const cases[] = {
        {nullptr, false}, {"", true},       {".", false},      {"..", true},
        {"a b", true},    {"ab ", false},   {" ab", false},    {"x.set", true},
        {"[](){}@$%^-+._ !", true},         {"a/b", false},    {"a\\b", false},
        {"a:b", false},   {"a*b", false},   {"\"", false},     {"\xE9", false},
        {"a\tb", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidForFileName(c.name), c.valid) << (c.name ? c.name : "null");
    EXPECT_FALSE(IsValidForFileName('\0'));
    EXPECT_TRUE(IsValidForFileName('Z'));
}

TEST(Text, MatchName)
{
    // A star stands for any run of characters, also an empty one, and a question mark just for
    // itself. Text may not be used twice: "ab" fails "ab*b" because its one b is already taken by
    // the "ab" before the star, whereas "abb" has a second.
    struct {
        const char* name;
        const char* pattern;
        bool match;
    } const cases[] = {
        {"abc", "a*c", true},        {"abc", "a?c", false},     {"a?c", "a?c", true},
        {"", "*", true},             {"anything", "*", true},   {"", "", true},
        {"a", "", false},            {"", "a", false},          {"", "a*", false},
        {"x.set", "*.set", true},    {"x.sett", "*.set", false}, {".set", "*.set", true},
        {"ABC", "abc", false},       {"abc", "abc", true},      {"abcd", "abc", false},
        {"abc", "abcd", false},      {"abc", "**c", true},      {"abc", "a**", true},
        {"axbxc", "a*x*c", true},    {"axxc", "a*x*x*c", true}, {"axc", "a*x*x*c", false},
        {"abcbd", "a*b*d", true},    {"ab", "ab*b", false},     {"abb", "ab*b", true},
        {"aXbYc", "*b*", true},      {"ac", "a*b*c", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchName(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST(Text, SplitBy)
{
    string left = "l", right = "r";
    // The cut is at the first separator, so later ones stay in the right part.
    EXPECT_TRUE(SplitBy("key=value=x", left, right, '='));
    EXPECT_EQ(left, "key");
    EXPECT_EQ(right, "value=x");

    EXPECT_TRUE(SplitBy("=", left, right, '='));
    EXPECT_EQ(left, "");
    EXPECT_EQ(right, "");

    // Without a separator the left part receives the whole text and the right part is not touched,
    // which the preset value proves.
    right = "kept";
    EXPECT_FALSE(SplitBy("whole", left, right, '='));
    EXPECT_EQ(left, "whole");
    EXPECT_EQ(right, "kept");

    // The source may also be one of the outputs. Storing "a" in text before "b" has been taken
    // from it would lose the right part; the second case does the same with the right output.
    string text = "a:b";
    EXPECT_TRUE(SplitBy(text, text, right, ':'));
    EXPECT_EQ(text, "a");
    EXPECT_EQ(right, "b");
    text = "c:d";
    EXPECT_TRUE(SplitBy(text, left, text, ':'));
    EXPECT_EQ(left, "c");
    EXPECT_EQ(text, "d");
}

TEST(Text, EscapeSequences)
{
    struct {
        const char* plain;
        const char* escaped;
    } const pairs[] = {
        {"a\nb", "a\\nb"},
        {"\r\t", "\\r\\t"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"back\\slash", "back\\\\slash"},
        {"\\n", "\\\\n"},  // a backslash and an n, not a line feed
        {"", ""},
    };
    // The flag true escapes and false converts back. The second call works on the result of the
    // first, so each pair is checked as a round trip.
    for (const auto& p : pairs) {
        string text = p.plain;
        ConvertEscSequence(&text, true);
        EXPECT_EQ(text, p.escaped);
        ConvertEscSequence(&text, false);
        EXPECT_EQ(text, p.plain);
    }
    // An unknown sequence and a lone backslash at the end come through unchanged.
    string unknown = "\\x\\";
    ConvertEscSequence(&unknown, false);
    EXPECT_EQ(unknown, "\\x\\");
    // A null string is accepted; there is no result to compare, so returning is the whole test.
    ConvertEscSequence(nullptr, true);
}

TEST(Text, WideConversionThroughTheCodePage)
{
    wchar_t wide[8];
    // The bytes follow Windows code page 1252, where 0x80 is the euro sign and 0x9F is Ÿ. 0x81 has
    // no character there and becomes U+0081, which lets it be converted back.
    StringToWideChar("\x80\xE9\x9F\x81z", wide, 8);
    EXPECT_EQ(std::wstring(wide), std::wstring(L"\u20AC\u00E9\u0178\u0081z"));

    string back = "old";
    WideCharToString(wide, back);
    EXPECT_EQ(back, "\x80\xE9\x9F\x81z");
    EXPECT_EQ(back.size(), 5u);  // exactly the characters, no terminator inside

    // U+0080 has no byte to return to, because 0x80 already means the euro sign, so it turns into
    // a question mark just as the Chinese character does.
    WideCharToString(L"a\u4E2D\u0080b", back);
    EXPECT_EQ(back, "a??b");
    // A null source empties the result instead of leaving the earlier text in it.
    WideCharToString(nullptr, back);
    EXPECT_EQ(back, "");
}

TEST(Text, EveryByteSurvivesTheRoundTrip)
{
    string all;
    // Starts at 1 because a zero would end the wide text early. The 255 characters and their
    // terminator fill the buffer of 256 exactly.
    for (int c = 1; c < 256; ++c)
        all += static_cast<char>(c);
    wchar_t wide[256];
    StringToWideChar(all, wide, 256);
    string back;
    WideCharToString(wide, back);
    EXPECT_EQ(back, all);
}

TEST(Text, WideBufferIsCutAndTerminated)
{
    wchar_t wide[4] = {L'x', L'x', L'x', L'x'};
    // The size counts the terminator: 3 leaves room for two characters, and the fourth element
    // must keep its x.
    StringToWideChar("abcdef", wide, 3);
    EXPECT_EQ(std::wstring(wide), L"ab");
    EXPECT_EQ(wide[3], L'x');
    StringToWideChar("abc", wide, 0);  // no room: untouched
    EXPECT_EQ(wide[0], L'a');
    // Room for one element is room for the terminator alone.
    StringToWideChar("", wide, 1);
    EXPECT_EQ(wide[0], L'\0');
}

TEST(Text, AsciiCase)
{
    struct eCase {
        const char* a;
        const char* b;
        bool equal;
    };
    // "@" and "`" differ by 0x20, just like "A" and "a", and so do 0xC4 and 0xE4. Folding by
    // setting that bit without a range check would call them equal.
    const eCase cases[] = {
        {"Unit", "uNIT", true},  {"", "", true},       {"a", "ab", false},
        {"[@]", "[`]", false},   {"\xC4", "\xE4", false}, {"Z_9", "z_9", true},
    };
    for (const eCase& c : cases)
        EXPECT_EQ(EqualNoCase(c.a, c.b), c.equal) << c.a << " " << c.b;
    // "@" and "[" are the direct neighbours of A and Z, so a range that is off by one would change
    // them.
    string text = "MiXed \xC4@[Z]";
    AsciiLower(&text);
    EXPECT_EQ(text, "mixed \xC4@[z]");
}

// The word-at-a-time form lower-cases exactly as the byte form, whatever
// byte lies beside: every byte value at every place of the word, among
// neighbours that carry into the next byte if the folding leaked.
TEST(Text, AsciiLowerWordFoldsEachByteAlone)
{
    // 0xFF carries at the slightest addition, 0x7F sits just below the top bit, Z must itself be
    // folded, and 0x00 adds nothing.
    const uint8_t neighbours[] = {0x00, 'Z', 0x7F, 0xFF};
    for (uint8_t beside : neighbours)
        for (int place = 0; place < 8; ++place)
            for (int byte = 0; byte < 256; ++byte) {
                uint8_t in[8], expected[8];
                for (int i = 0; i < 8; ++i)
                    in[i] = i == place ? uint8_t(byte) : beside;
                for (int i = 0; i < 8; ++i)
                    expected[i] = uint8_t(AsciiLower(char(in[i])));
                uint64_t word, want;
                // Both arrays are loaded the same way, so the comparison does not depend on the
                // machine's byte order.
                std::memcpy(&word, in, 8);
                std::memcpy(&want, expected, 8);
                ASSERT_EQ(AsciiLowerWord(word), want) << "byte " << byte << " at " << place << " beside " << int(beside);
            }
}

// Texts of every length up to five words, so that every way the last bytes
// are read is taken: each hashes as its other-case spelling does, and apart
// from every shorter text and from the same text with one byte changed.
TEST(Text, HashNoCaseReadsEveryByteOnce)
{
    // Holds the hash of every length so far. An insertion that adds nothing means a longer text
    // collided with a shorter one.
    std::set<uint64_t> seen;
    string text, other;
    for (int length = 1; length <= 40; ++length) {
        // Both texts grow by the same letter in opposite case: after two rounds they are "bC" and
        // "Bc". The alternation puts capitals and small letters into each text.
        text += char(length % 2 ? 'a' + length % 26 : 'A' + length % 26);
        other += char(length % 2 ? 'A' + length % 26 : 'a' + length % 26);
        const uint64_t hash = HashNoCase(text);
        EXPECT_EQ(HashNoCase(other), hash) << length;
        EXPECT_TRUE(seen.insert(hash).second) << length;
        for (int at = 0; at < length; ++at) {
            string changed = text;
            // The texts consist of letters alone, so an underscore is a real change at any
            // position, also after folding.
            changed[size_t(at)] = '_';
            EXPECT_NE(HashNoCase(changed), hash) << length << " at " << at;
        }
    }
    // A capital folds; a byte above 127 does not.
    EXPECT_NE(HashNoCase("\xC4"), HashNoCase("\xE4"));
}

TEST(Text, HexDigitValues)
{
    // The refused characters border the accepted ranges: "/" and ":" enclose the digits, "@" comes
    // just before A, and g and G follow the last hex letter.
    const std::pair<char, int> cases[] = {{'0', 0}, {'9', 9}, {'a', 10}, {'F', 15}, {'f', 15},
                                          {'g', -1}, {'G', -1}, {'/', -1}, {':', -1}, {'@', -1}};
    for (const auto& [c, value] : cases)
        EXPECT_EQ(HexDigitValue(c), value) << c;
}

} // namespace
