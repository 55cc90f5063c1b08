#include <gtest/gtest.h>

#include <optional>

#include "base/scan.h"

namespace {

using Field = std::optional<string>;
constexpr std::nullopt_t none = std::nullopt;

// Extracts `count` fields as texts; a field that was not found is none.
std::vector<Field> Fields(const char* text, const char* pattern, int count)
{
    scan fields(text, pattern);
    std::vector<Field> result;
    for (int i = 0; i < count; ++i) {
        const int passed = fields.Passed();
        string value = "unset";
        fields >> value;
        result.push_back(fields.Passed() > passed ? Field(value) : none);
    }
    return result;
}

TEST(Scan, MatchesNumberedFields)
{
    struct Case {
        const char* text;
        const char* pattern;
        std::vector<Field> fields;
    } cases[] = {
        {"point12", "point%1%", {"12"}},
        {"pt7", "point%1%", {none}},
        {"10x20", "%1%x%2%", {"10", "20"}},
        {"10x", "%1%x%2%", {"10", none}},           // the text ends before field 2
        {"10", "%1%x%2%", {none, none}},            // the delimiter never comes
        {"x5", "%1%x%2%", {"", "5"}},               // an empty field is still found
        {"a:b:c", "%1%:%2%", {"a", "b:c"}},         // a last field takes the rest
        {"key=v=w", "%1%=%2%=", {"key", "v"}},
        {"unit_3 hp 40", "unit_%1% hp %2%", {"3", "40"}},
        {"50%off", "%1%%%2%", {"50", "off"}},       // a '%' right after a field delimits it
        {"a%b7", "a%%b%1%", {"7"}},
        {"ab7", "a%%b%1%", {none}},
        {"point", "point%1%", {none}},              // nothing left for the field
        {"1-2", "%2%-%1%", {"2", none}},            // a lower number drops the higher ones
        {"a-b", "%1%-%0%", {"a", none}},            // field 0 stops the match
        {"a-b", "%1%-%x%", {"a", none}},            // no digits stop the match
        {"a-b", "%1%-%2", {"a", none}},             // no closing '%' stops the match
        {"a-b", "%1%-%99999999999%", {"a", none}},  // out of range stops the match
        {"same", "%1%", {"same", none}},
        {"", "%1%", {none}},
        {"abc", "", {none}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fields(c.text, c.pattern, static_cast<int>(c.fields.size())), c.fields)
            << "'" << c.text << "' against '" << c.pattern << "'";
}

TEST(Scan, NullTextOrPatternMatchesNothing)
{
    EXPECT_EQ(Fields(nullptr, "%1%", 1), std::vector<Field>{none});
    EXPECT_EQ(Fields("abc", nullptr, 1), std::vector<Field>{none});
}

TEST(Scan, ExtractsValuesAndCountsThePassedOnes)
{
    int number = -1;
    scan point("point7", "point%1%");
    point >> number;
    EXPECT_EQ(number, 7);
    EXPECT_EQ(point.Passed(), 1);

    int untouched = -1;
    int second = -1;
    scan missing("pt7", "point%1%");
    missing >> untouched;
    EXPECT_EQ(untouched, -1);
    EXPECT_EQ(missing.Passed(), 0);

    const string text = "10x20";
    scan size(text, "%1%x%2%");
    size >> number >> second;
    EXPECT_EQ(number, 10);
    EXPECT_EQ(second, 20);
    EXPECT_EQ(size.Passed(), 2);

    float ratio = 0;
    bool flag = false;
    scan mixed("0x1F;1.5;1", "%1%;%2%;%3%");
    mixed >> number >> ratio >> flag;
    EXPECT_EQ(number, 31);
    EXPECT_FLOAT_EQ(ratio, 1.5f);
    EXPECT_TRUE(flag);
    EXPECT_EQ(mixed.Passed(), 3);
}

TEST(Scan, AMissingFieldStillAdvancesToTheNext)
{
    // field 1 is never found, field 2 is: the first extraction fails but the
    // second one reads field 2
    int first = -1;
    int second = -1;
    scan fields("-8", "%2%-%3%");
    fields >> first >> second;
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, 0);  // field 2 is the empty text before '-'
    EXPECT_EQ(fields.Passed(), 1);
}

}  // namespace
