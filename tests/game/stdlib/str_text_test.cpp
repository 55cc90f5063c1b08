/*
 * Covers the text helpers: searching, masks, hashing, trimming, splitting into tokens and
 * printf-style formatting, along with the text forms of ids and integer rectangles. Much of it
 * fixes the edges a caller can run into, such as empty, null or length-limited input. Small
 * helpers turn tokens, variadic calls and streamable values into plain strings for comparison.
 * Formatting is also run from several threads at once.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/stdlib/stdlib_int_rect.h"
#include "game/stdlib/stdlib_str_tokenizer.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_uid.h"
#include "tests/game/support/log_capture.h"

namespace {

TEST(StrText, SearchAndComparison)
{
    EXPECT_EQ(StrUtils::Find("abcabc", "ca", true), 2);
    EXPECT_EQ(StrUtils::Find("abCAbc", "ca", false), 2);
    EXPECT_EQ(StrUtils::Find("abCAbc", "ca", true), -1);
    EXPECT_EQ(StrUtils::Find(string("xXx"), "XX", false), 0);
    // An empty search text counts as not found, and an empty prefix below as no match, whereas
    // std::string would find both at position 0.
    EXPECT_EQ(StrUtils::Find("abc", 3, "", true), -1);
    EXPECT_EQ(StrUtils::Find(nullptr, "a", false), -1);
    EXPECT_EQ(StrUtils::Find("abcd", 3, "CD", false), -1);  // past the length

    // The last flag has the opposite sense to the one of Find: true ignores letter case here and
    // in EndsWith, but keeps it apart in Find.
    EXPECT_TRUE(StrUtils::StartsWith("Data/Units", "data", true));
    EXPECT_FALSE(StrUtils::StartsWith("Data/Units", "data", false));
    EXPECT_FALSE(StrUtils::StartsWith(string("ab"), string("abc"), false));
    EXPECT_FALSE(StrUtils::StartsWith(string("ab"), string(), false));
    EXPECT_TRUE(StrUtils::EndsWith(string("file.XML"), string(".xml"), true));
    EXPECT_FALSE(StrUtils::EndsWith("file.XML", ".xml", false));
    // Both lengths apply: the first 6 characters are "file.x", and they end in "e.x".
    EXPECT_TRUE(StrUtils::EndsWith("file.xml", 6, "e.x", 3, false));
}

TEST(StrText, MasksMatchAsTheWalkGoes)
{
    struct Case {
        const char* name;
        const char* mask;
        bool match;
    };
    const Case cases[] = {
        {"file.xml", "*.xml", true},  {"file.xml", "f?le.*", true}, {"file.xmlx", "*.xml", false},
        {"xab", "?b", true},          {"abc", "abc", true},         {"abc", "ab", false},
        {"ab", "abc", false},         {"", "*", true},              {"", "", true},
        {"abc", "a**c", true},        {"abc", "*b", false},         {"aXbXc", "a*b*c", true},
        {"File.xml", "file.*", false}, {"abab", "*ab", true},       {"a", "?*?", false},
    };
    // A '*' takes any run of characters, even none, and a '?' exactly one. "abab" against "*ab"
    // needs a second try, because stopping at the first "ab" would leave text over. "?*?" asks for
    // at least two characters, so "a" fails.
    for (const Case& c : cases)
        EXPECT_EQ(StrUtils::MatchMask(c.name, c.mask), c.match) << c.name << " " << c.mask;
}

TEST(StrText, HashOfBytes)
{
    EXPECT_EQ(StrUtils::StringHash("abc"), 0xCF418044u);
    EXPECT_EQ(StrUtils::StringHash(string()), 0u);
    // Null hashes like an empty text whatever length comes with it.
    EXPECT_EQ(StrUtils::StringHash(nullptr, 5), 0u);
    // Zero bytes of a string count.
    EXPECT_NE(StrUtils::StringHash(string("a\0b", 3)), StrUtils::StringHash(string("a")));
}

TEST(StrText, Editing)
{
    string text = "a.b.c";
    // The replacement contains the text searched for, so the search must go on after what it
    // inserted; starting again inside it would never end.
    StrUtils::ReplaceAll(text, ".", "..");
    EXPECT_EQ(text, "a..b..c");
    // An empty search text leaves the string as it is.
    StrUtils::ReplaceAll(text, "", "x");
    EXPECT_EQ(text, "a..b..c");

    const std::pair<const char*, const char*> trims[] = {{"  a b  ", "a b"}, {"   ", ""}, {" ", ""}, {"a", "a"},
                                                          {"", ""},          {"x ", "x"}};
    // Blanks inside the text stay, and a text of nothing but blanks becomes empty.
    for (const auto& [from, to] : trims) {
        string s = from;
        StrUtils::Trim(s, " ");
        EXPECT_EQ(s, to) << '"' << from << '"';
    }
    string sides = "--a--";
    StrUtils::TrimLeft(sides, "-");
    EXPECT_EQ(sides, "a--");
    StrUtils::TrimRight(sides, "-");
    EXPECT_EQ(sides, "a");
    StrUtils::WideString wide = L"  W  ";
    StrUtils::TrimLeft(wide, L" ");
    StrUtils::TrimRight(wide, L" ");
    EXPECT_EQ(wide, L"W");

    StdLib::RefString ref{"  ab ", 5};
    StrUtils::TrimRef(ref, " ");
    EXPECT_EQ(ref.ToStringSlow(), "ab");
    StdLib::RefString blank{"   ", 3};
    StrUtils::TrimRef(blank, " ");
    // A reference to nothing but blanks comes back as null with length 0, not as an empty range
    // within the old text, so callers must be ready for a null pointer.
    EXPECT_EQ(blank.str, nullptr);
    EXPECT_EQ(blank.len, 0);

    // Null is quoted like an empty text, giving just the pair of quotes.
    EXPECT_EQ(StrUtils::Quote(static_cast<const char*>(nullptr)), "\"\"");
    EXPECT_EQ(StrUtils::Quote(string("a b")), "\"a b\"");
    EXPECT_EQ(StrUtils::Quote(L"w"), L"\"w\"");
    StrUtils::WideString cased = L"Ab\u00e9Z";
    // Upper-casing changes b but leaves the accented letter alone.
    StrUtils::ToUpper(cased);
    EXPECT_EQ(cased, L"AB\u00e9Z");
    StrUtils::ToLower(cased);
    EXPECT_EQ(cased, L"ab\u00e9z");
    // Two calls must return the very same object, not two equal ones.
    EXPECT_EQ(&StrUtils::EmptyString(), &StrUtils::EmptyString());
    EXPECT_TRUE(StrUtils::EmptyString().empty());
}

// Copies the tokens into strings, so a whole result can be compared with one list and printed if
// it differs.
std::vector<std::string> Tokens(const StrUtils::Tokenizer& tokenizer)
{
    std::vector<std::string> texts;
    for (const StdLib::RefString& token : tokenizer.tokens)
        texts.push_back(token.ToStringSlow());
    return texts;
}

TEST(StrText, Tokenizing)
{
    struct Case {
        const char* text;
        const char* separators;
        const char* quotes;
        bool keepEmpty;
        bool trim;
        std::vector<std::string> tokens;
    };
    // Quotes hold separators inside one token, and a quote that is never closed drops the rest.
    // keepEmpty keeps the gap between two separators but adds nothing after a trailing one, so
    // "a," gives one token. A quoted empty text stays even without keepEmpty, yet with trim a
    // quoted run of blanks is dropped.
    const Case cases[] = {
        {"a,,b", ",", nullptr, false, false, {"a", "b"}},
        {"a,,b", ",", nullptr, true, false, {"a", "", "b"}},
        {"x 'y z' w", " ", "'", false, false, {"x", "y z", "w"}},
        {"a 'unclosed rest", " ", "'", false, false, {"a"}},
        {"a,", ",", nullptr, true, false, {"a"}},
        {"'' x", " ", "'", false, false, {"", "x"}},
        {" a , b ", ",", nullptr, false, true, {"a", "b"}},
        {"a,  ,b", ",", nullptr, false, true, {"a", "b"}},
        {"a,  ,b", ",", nullptr, true, true, {"a", "", "b"}},
        {"'  ' x", " ", "'", false, true, {"x"}},
        {"ab", nullptr, nullptr, false, false, {"ab"}},
    };
    for (const Case& c : cases) {
        StrUtils::Tokenizer tokenizer;
        tokenizer.separators = c.separators;
        tokenizer.quotes = c.quotes;
        tokenizer.keepEmpty = c.keepEmpty;
        tokenizer.trim = c.trim;
        tokenizer.Tokenize(c.text, static_cast<int>(std::strlen(c.text)));
        EXPECT_EQ(Tokens(tokenizer), c.tokens) << c.text;
    }
    StrUtils::Tokenizer tokenizer;
    tokenizer.separators = ",";
    // Only the first 3 characters, "a,b", are split.
    tokenizer.Tokenize("a,b,c", 3);
    EXPECT_EQ(Tokens(tokenizer), (std::vector<std::string>{"a", "b"}));
    // Null input ignores the length and clears the tokens of the previous call, so a reused
    // tokenizer shows no stale result.
    tokenizer.Tokenize(nullptr, 4);
    EXPECT_TRUE(tokenizer.tokens.empty());
}

TEST(StrText, FormattingGrowsTheSharedBuffer)
{
    EXPECT_EQ(StrUtils::Format("%s=%d", "a", 5), "a=5");
    EXPECT_EQ(StrUtils::Format(string("%d%%"), 50), "50%");
    EXPECT_EQ(StrUtils::Format("%s", ""), "");
    const std::string longText(5000, 'q');
    // A long result after short ones must come out whole, here 5000 letters and two brackets.
    EXPECT_EQ(StrUtils::Format("<%s>", longText.c_str()), "<" + longText + ">");
    EXPECT_EQ(StrUtils::Format(L"%d-%ls", 7, L"w"), L"7-w");
    const std::wstring longWide(3000, L'w');
    EXPECT_EQ(StrUtils::Format(L"%ls", longWide.c_str()), longWide);
}

TEST(StrText, ThreadsFormatAtOnce)
{
    std::vector<std::thread> threads;
    // Each thread counts in its own element and the vector is read only after the joins, so no
    // lock is needed.
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &wrong] {
            // The pads are 100, 800, 1500 and 2200 characters long, each of its own letter, so
            // text from another thread's call would show up as a mismatch.
            const std::string pad(100 + t * 700, char('a' + t));
            for (int i = 0; i < 500; ++i)
                if (StrUtils::Format("%d:%s:%d", t, pad.c_str(), i) != std::to_string(t) + ":" + pad + ":" + std::to_string(i))
                    ++wrong[t];
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, (std::vector<int>{0, 0, 0, 0}));
}

// Turns a variadic call into the va_list that FormatV takes; the text is finished before va_end
// closes the list.
string ViaFormatV(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    string text = StrUtils::FormatV(format, args);
    va_end(args);
    return text;
}

TEST(StrText, FormatVStopsAtTheFirstZero)
{
    // FormatV ends its result at the zero character, while Format keeps it and the "b" behind it,
    // three characters in all.
    EXPECT_EQ(ViaFormatV("a%cb", 0), "a");
    EXPECT_EQ(StrUtils::Format("a%cb", 0), string("a\0b", 3));
    EXPECT_EQ(ViaFormatV("%.2f", 0.5), "0.50");
}

TEST(StrText, TooLongAFormattedTextFailsItsAssertion)
{
    // The headless box answers Cancel: the assertion goes on.
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    // 65536 characters are one more than 0xFFFF and two past the largest length the assertion
    // accepts; the text is still returned whole.
    const std::string huge(0x10000, 'h');
    EXPECT_EQ(StrUtils::Format("%s", huge.c_str()).size(), huge.size());
    ASSERT_FALSE(errors.Lines().empty());
    EXPECT_NE(errors.Lines()[1].find("Assert failed, printedChars < 0xFFFF"), std::string::npos);
}

TEST(StrText, UidTexts)
{
    StdLib::UID id;
    // The text is four hexadecimal words in braces, parted by spaces or tabs, in either letter
    // case and without the need for leading zeros. Writing pads each to eight upper-case digits,
    // so "a" comes back as 0000000A.
    EXPECT_TRUE(id.FromString("{1 2 3 4}"));
    EXPECT_EQ(id.words[0], 1u);
    EXPECT_EQ(id.words[3], 4u);
    EXPECT_EQ(id.ToString(), "{00000001 00000002 00000003 00000004}");
    EXPECT_EQ(id.ToShortString(), "{+00000004}");
    EXPECT_TRUE(id.FromString("{DEADBEEF\t0 ffffffff  a}"));
    EXPECT_EQ(id.ToString(), "{DEADBEEF 00000000 FFFFFFFF 0000000A}");
    for (const char* bad : {"1 2 3 4", "{1 2 3}", "{1 2 x 4}", "", " {1 2 3 4}"}) {
        StdLib::UID read;
        // The non-zero word shows that a failed read clears the id instead of leaving it as it
        // was.
        read.words[0] = 9;
        EXPECT_FALSE(read.FromString(bad)) << bad;
        EXPECT_TRUE(read.IsZero()) << bad;
    }
    EXPECT_FALSE(id.FromString(nullptr));

    StdLib::UID a, b;
    a.Create();
    b.Create();
    EXPECT_FALSE(a.IsZero());
    EXPECT_FALSE(a == b);
    StdLib::UID back;
    EXPECT_TRUE(back.FromString(a.ToString().c_str()));
    EXPECT_TRUE(back == a);
}

std::string Text(const auto& value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

TEST(StrText, IntegerRectangles)
{
    StdLib::IntRect rect;
    // A default rectangle counts as empty: the union is the other rectangle, not one stretched to
    // the origin.
    rect.Union({5, 5, 2, 2});
    EXPECT_EQ(Text(rect), "(pos=(5, 5), size=(2, 2))");
    StdLib::IntRect box{0, 0, 2, 2};
    // The result is the smallest box around both, gap included: its far edges lie at 3 + 1 = 4.
    box.Union({3, 3, 1, 1});
    EXPECT_EQ(Text(box), "(pos=(0, 0), size=(4, 4))");
    // The corners may come in any order and both belong to the rectangle, so x from 2 to 4 is 3
    // wide and y from 1 to 3 is 3 high.
    EXPECT_EQ(Text(StdLib::IntRect::FromCorners({4, 1}, {2, 3})), "(pos=(2, 1), size=(3, 3))");
    StdLib::IntRect inner{0, 0, 3, 2};
    // Half of the spare room, truncated, goes before the rectangle: (10 - 3) / 2 = 3 gives x 13,
    // and (7 - 2) / 2 = 2 gives y 22.
    inner.CenterIn({10, 20, 10, 7});
    EXPECT_EQ(Text(inner), "(pos=(13, 22), size=(3, 2))");
    EXPECT_EQ(Text(StdLib::IntPoint{-1, 2}), "(-1, 2)");

    std::ostringstream pointer;
    StdLib::PointerText(pointer, reinterpret_cast<const void*>(uintptr_t(0xABCDEF)));
    EXPECT_EQ(pointer.str(), "0x0000000000ABCDEF");
}

} // namespace
