/*
 * Checks text formatting with two kinds of placeholders. Numbered ones such as %1% are replaced
 * wherever they stand, and a later argument also searches text that an earlier one inserted;
 * printf-style ones such as %d are filled from left to right, and inserted text is not searched.
 * Numbered placeholders that no argument reaches stay in the text, and surplus arguments are
 * ignored. Two case tables feed one parameterised test; the separate tests cover long text,
 * locale, copies, null templates and types added by other code.
 */
#include "base/format.h"

#include <gtest/gtest.h>

#include "tests/support/comma_locale.h"

#include <cctype>
#include <clocale>
#include <cstdint>
#include <string>

namespace {

// The format expression is converted to a string while the case table is built, so the test itself
// only compares. Because result is a string, the comparison with expected is by characters, not by
// pointer.
struct eCase {
    const char* name;
    string result;
    const char* expected;
};

void PrintTo(const eCase& c, std::ostream* os)
{
    *os << c.name;
}

class FormatCases : public testing::TestWithParam<eCase> {};

TEST_P(FormatCases, GivesExpectedText)
{
    EXPECT_EQ(GetParam().result, GetParam().expected);
}

// googletest accepts only letters, digits and underscores in a parameter name, and names must be
// unique within one instantiation. "two-digit numbers" becomes "two_digit_numbers", so two names
// that differ only in punctuation would clash.
std::string CaseName(const testing::TestParamInfo<eCase>& info)
{
    std::string name;
    // isalnum is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast.
    for (const char* p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// Numbered placeholders.
INSTANTIATE_TEST_SUITE_P(
    Numbered, FormatCases,
    testing::Values(
        eCase{"in order", format("%1% by %2%") % "a" % "b", "a by b"},
        eCase{"repeated and reordered", format("%2%-%1%-%2%") % 1 % 2, "2-1-2"},
        eCase{"missing number stays", format("%1% %3%") % "x" % "y", "x %3%"},
        eCase{"never supplied stays", format("%1% %2%") % 7, "7 %2%"},
        eCase{"percent pairs kept", format("%1% 100%%") % 5, "5 100%%"},
        eCase{"inserted text searched by later args", format("%1%!") % "%2%" % "b", "b!"},
        eCase{"argument holding its own needle", format("%1%,%1%") % "%1%", "%1%,%1%"},
        eCase{"two-digit numbers",
              format("%10%%1%") % 1 % 2 % 3 % 4 % 5 % 6 % 7 % 8 % 9 % "ten", "ten1"},
        eCase{"8-bit integers as numbers", format("%1% %2%") % char(65) % uint8_t(200),
              "65 200"},
        eCase{"unsigned and 64-bit", format("%1% %2% %3%") % 4294967295u % int64_t(-5) %
                                         uint64_t(18446744073709551615ull),
              "4294967295 -5 18446744073709551615"},
        eCase{"floats as %g", format("%1% %2%") % 0.5f % 1234567.0, "0.5 1.23457e+06"},
        eCase{"null and std strings", format("[%1%][%2%]") % static_cast<const char*>(nullptr) %
                                          std::string("s"),
              "[][s]"},
        eCase{"bool", format("%1%") % true, "1"}),
    CaseName);

// Sequential (printf-style) placeholders.
INSTANTIATE_TEST_SUITE_P(
    Sequential, FormatCases,
    testing::Values(
        eCase{"int and string", format("%d items, %s") % 3 % "ok", "3 items, ok"},
        eCase{"percent pair skipped", format("100%% of %d") % 5, "100%% of 5"},
        eCase{"trailing percent is no placeholder", format("50%") % 7, "50%"},
        eCase{"no percent at all", format("plain") % 1 % "x" % 2.0, "plain"},
        eCase{"surplus argument ignored", format("%d") % 1 % 2, "1"},
        eCase{"width and precision", format("[%5.2f][%-4d][%04x]") % 3.14159 % 7 % 255,
              "[ 3.14][7   ][00ff]"},
        eCase{"inserted percent not rescanned", format("%s %d") % "%d" % 4, "%d 4"},
        eCase{"empty result", format("%s|%d") % "" % 9, "|9"},
        eCase{"negative int as unsigned is 32-bit", format("%u %x") % -1 % -1,
              "4294967295 ffffffff"},
        eCase{"64-bit value keeps its width", format("%d") % int64_t(-5000000000),
              "-5000000000"},
        eCase{"length modifiers narrow", format("%hhd %hu %lld") % 300 % 65537 % -1,
              "44 1 -1"},
        eCase{"char conversion", format("%c%c") % 'o' % 'k', "ok"},
        eCase{"float kinds", format("%g %e %.1f %Lf") % 0.5f % 1.0 % 2.25 % 1.0,
              "0.5 1.000000e+00 2.2 1.000000"},
        eCase{"string precision", format("%.2s") % string("abcdef"), "ab"},
        // Conversions that do not fit the argument, or that would read
        // arguments the call did not supply, insert the argument's plain text.
        eCase{"float spec with int", format("%f!") % 3, "3!"},
        eCase{"int spec with string", format("%d!") % "abc", "abc!"},
        eCase{"string spec with float", format("%s!") % 1.5, "1.5!"},
        eCase{"n never honoured", format("a%n b") % 1, "a1 b"},
        eCase{"star width", format("[%*d]") % 5, "[5]"},
        eCase{"star precision", format("[%.*f]") % 2.5, "[2.5]"},
        eCase{"positional argument", format("[%1$d]") % 8, "[8]"},
        eCase{"pointer conversion", format("[%p]") % 8, "[8]"},
        eCase{"wide string", format("[%ls]") % "w", "[w]"},
        eCase{"unknown conversion", format("[%y]") % 2, "[2]"},
        eCase{"spec cut by the end", format("a %-") % 4, "a 4"}),
    CaseName);

// Placeholders at every place of short and long templates, between
// percent signs that are no placeholders.
TEST(Format, NumberedPlaceholdersFoundWhereverTheyStand)
{
    const std::string percents = "x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%";
    // Cutting the string at each length puts either an x or a percent sign right before a
    // placeholder. With before = 2 and after = 1 the template is "x%%1%x%2%x%" and must give
    // "x%AxBx%".
    for (size_t before = 0; before < 40; ++before) {
        for (size_t after : {0u, 1u, 2u, 5u, 13u, 15u, 16u, 17u, 33u}) {
            const std::string head = percents.substr(0, before);
            const std::string tail = percents.substr(0, after);
            const std::string pattern = head + "%1%" + tail + "%2%" + head;
            EXPECT_EQ((format(pattern.c_str()) % "A" % "B").str(), head + "A" + tail + "B" + head)
                << pattern;
            // Inserted text is not searched again by the same argument.
            const std::string own = head + "%1%" + tail;
            EXPECT_EQ((format(own.c_str()) % "%1%").str(), own) << own;
        }
    }
}

TEST(Format, OverlongConversionIsCutToTheBuffer)
{
    const string big(20000, 'x');
    // The closing > is missing from the result: literal text after a placeholder is lost when the
    // conversion is cut.
    const string text = format("<%s>") % big;
    // "<" stands before the placeholder; the conversion holds 8191 characters.
    ASSERT_EQ(text.size(), 1u + 8191u);
    EXPECT_EQ(text[0], '<');
    EXPECT_EQ(text.back(), 'x');

    // The width does not fit an int, and the digit would stand at the far right, so what remains
    // after the cut is 8191 blanks.
    const string wide = format("%99999999999d|") % 1;
    EXPECT_EQ(wide.size(), 8191u);
    EXPECT_EQ(wide.find_first_not_of(' '), string::npos);
}

TEST(Format, InsertsAfterAnOverlongConversion)
{
    // The cut ends the first conversion only: the next placeholder is still found, and its text
    // follows at position 8191.
    const string text = format("%9000d%s") % 1 % "tail";
    EXPECT_EQ(text.size(), 8191u + 4);
    EXPECT_EQ(text.substr(8191), "tail");
}

TEST(Format, NumbersIgnoreTheUserLocale)
{
    const eCommaLocale comma;
    if (!comma.Active()) {
        ASSERT_FALSE(eCommaLocale::Required()) << "no locale with a decimal comma (scripts/setup.sh makes one)";
        GTEST_SKIP() << "no locale with a decimal comma";
    }
    // printf follows the locale and would write 1,50 here; the conversion with a spec and the
    // plain %1% form must both keep the point.
    EXPECT_EQ((format("%.2f") % 1.5).str(), "1.50");
    EXPECT_EQ((format("%1%") % 1.5).str(), "1.5");
}

TEST(Format, CopiesKeepTheirState)
{
    format first("%1% and %2%");
    first % "a";
    // The copy is made after one argument, so it must take over the argument count as well as the
    // text: "b" goes to its %2%. The later "c" must reach %2% of the first object alone.
    format second = first;
    second % "b";
    first % "c";
    EXPECT_EQ(second.str(), "a and b");
    EXPECT_EQ(first.str(), "a and c");

    format seq("%d %d");
    seq % 1;
    format seqCopy(seq);
    seqCopy % 2;
    EXPECT_EQ(seqCopy.str(), "1 2");
}

TEST(Format, ArgumentTakenFromItsOwnText)
{
    format f("%1%-%1%");
    const string own = f.str();
    // Both placeholders must receive the text as it was before the call, even though that text is
    // being replaced meanwhile.
    f % f.str();
    EXPECT_EQ(f.str(), own + "-" + own);
}

TEST(Format, NullTemplateIsEmpty)
{
    EXPECT_EQ((format(static_cast<const char*>(nullptr)) % 1).str(), "");
    EXPECT_STREQ(format("x").c_str(), "x");
}

// A library's own type: one by an operator, one by a ToString overload.
struct eNamed {
    const char* name;
};
format& operator%(format& f, const eNamed& value)
{
    return f.InsertText(value.name);
}

namespace other {
struct eId {
    int id;
};
// Found through argument-dependent lookup, so the overload has to stand in the namespace of its
// type.
string ToString(const eId& value)
{
    return "id" + std::to_string(value.id);
}
} // namespace other

TEST(Format, LibrariesAddTheirOwnTypes)
{
    EXPECT_EQ((format("%1% %2%") % eNamed{"tag"} % other::eId{4}).str(), "tag id4");
    EXPECT_EQ((format("%s=%s") % eNamed{"k"} % other::eId{2}).str(), "k=id2");
}

} // namespace
