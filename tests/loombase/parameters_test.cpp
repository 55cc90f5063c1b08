/*
 * Checks the conversion between a text such as "a=1; b" and an ordered list of name and value
 * entries. Parsing fills the entries, ToString writes them back, and Find looks one up by name
 * without regard to case. Errors are captured as text, so the tests can also look at what a failed
 * parse leaves behind.
 */
#include "loombase/parameters.h"

#include <gtest/gtest.h>

#include "support/throwing_handler.h"

namespace {

string Parsed(const char* text)
{
    eParameters params;
    _FromString(&params, text);
    string listed;
    // The brackets and bar make blanks kept in a value visible, as in "[a|1 ][b|]".
    for (const eParameter& p : params.entries)
        listed += "[" + p.name + "|" + p.value + "]";
    return listed;
}

TEST(Parameters, ParsesNamesWithOptionalValues)
{
    const struct {
        const char* text;
        // A repeated name updates the first entry and keeps its spelling: "A=2" turns a into 2,
        // while a bare "A" leaves its 1. Only the first equals sign splits, so "key=a=b" has the
        // value "a=b".
        const char* entries;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"a=1; b ; c = x y", "[a|1][b|][c|x y]"},
        {"a = 1 ;b", "[a|1 ][b|]"},
        {"a=1; A", "[a|1]"},
        {"a=1; A=2", "[a|2]"},
        {"a b c", "[a|][b|][c|]"},
        {"x_1=; y", "[x_1|][y|]"},
        {"key=a=b", "[key|a=b]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parsed(c.text), c.entries) << c.text;
}

TEST(Parameters, AnInvalidNameIsAnErrorKeepingWhatCameBefore)
{
    for (const char* text : {"=1", "a;;b", "a; 1.5"})
        EXPECT_EQ(xTest::ErrorTextOf([&] { Parsed(text); }), string(text) + ": Invalid params (parameters, 46)\n");
    eParameters params;
    params.entries.push_back({"old", "1"});
    EXPECT_EQ(xTest::ErrorTextOf([&] { _FromString(&params, "a=1; -b"); }),
              "a=1; -b: Invalid params (parameters, 46)\n");
    // The old entry is gone although parsing failed, and a, read before the bad name, stays.
    ASSERT_EQ(params.entries.size(), 1u);
    EXPECT_EQ(params.entries[0].name, "a");
}

TEST(Parameters, ToStringWritesValuesOnlyWhereGiven)
{
    eParameters params;
    params.entries = {{"a", "1"}, {"b", ""}};
    EXPECT_EQ(ToString(params), "a=1; b");
    EXPECT_EQ(ToString(eParameters()), "");
    _FromString(&params, ToString(params).c_str());
    EXPECT_EQ(ToString(params), "a=1; b");
}

TEST(Parameters, FindIgnoresCase)
{
    eParameters params;
    _FromString(&params, "Width=640");
    ASSERT_NE(params.Find("WIDTH"), nullptr);
    EXPECT_EQ(params.Find("width")->value, "640");
    EXPECT_EQ(params.Find("widt"), nullptr);
}

}  // namespace
