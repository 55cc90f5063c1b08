#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

#include "base/check_point.h"
#include "io/sdl_parser.h"
#include "sdl_fixture.h"
#include "support/console_capture.h"

using namespace xIo::xSdl;
using xTest::eLexed;
using xTest::Lex;

namespace {

struct eLexCase {
    string text;
    std::vector<std::pair<eLexType, const char*>> tokens;
};

TEST(SdlParser, TokenKindsAndTexts)
{
    const eLexCase cases[] = {
        {"speed 0x1F", {{lexIdent, "speed"}, {lexInt, "31"}}},
        {"{#menu name}", {{lexBlockStart, "{#menu"}, {lexIdent, "name"}, {lexBlockEnd, "}"}}},
        {"{##off-1+x#y}", {{lexBlockStart, "{##off-1+x#y"}, {lexBlockEnd, "}"}}},
        {"x-1", {{lexIdent, "x"}, {lexInt, "-1"}}},
        {"x - 1", {{lexIdent, "x"}, {lexOperator, "-"}, {lexInt, "1"}}},
        {"+= -= *= / == != < >= & |", {{lexOperator, "+="}, {lexOperator, "-="}, {lexOperator, "*="},
                                       {lexOperator, "/"}, {lexOperator, "=="}, {lexOperator, "!="},
                                       {lexOperator, "<"}, {lexOperator, ">="}, {lexOperator, "&"},
                                       {lexOperator, "|"}}},
        {"\"a\\\"b\" 'c d'", {{lexString, "a\\\"b"}, {lexString1, "c d"}}},
        {"\"\"", {{lexString, ""}}},
        {"3.5e+2 1e 0123 0.5 7. -2.5", {{lexFloat, "3.5e+2"}, {lexFloat, "1e"}, {lexInt, "0123"},
                                        {lexFloat, "0.5"}, {lexFloat, "7."}, {lexFloat, "-2.5"}}},
        {"( ) % %a_1 _b", {{lexParenOpen, ""}, {lexParenClose, ""}, {lexPercent, "%"},
                           {lexIdent, "%a_1"}, {lexIdent, "_b"}}},
        // A number must begin with a digit; "0x" needs a lower-case x.
        {".5", {{lexError, ""}}},
        {"0X1F", {{lexInt, "0"}, {lexIdent, "X1F"}}},
        {"0x", {{lexInt, "0"}}},
        {"0xffffffff", {{lexInt, "-1"}}},
        // A line end inside a quoted string is an error token holding the
        // characters so far.
        {"\"abc\nd\"", {{lexError, "abc"}}},
        // A quoted string that reaches the end ends the source.
        {"a \"abc", {{lexIdent, "a"}}},
        {"a 'x\\", {{lexIdent, "a"}}},
        // Bytes above 127 are no letters.
        {"ab\xE9", {{lexIdent, "ab"}, {lexError, ""}}},
        {"\xE9", {{lexError, ""}}},
        // A zero byte ends the text.
        {string("a\0b", 3), {{lexIdent, "a"}}},
        {"ident", {{lexIdent, "ident"}}},
        {"12", {{lexInt, "12"}}},
        {"{", {{lexBlockStart, "{"}}},
        {"-", {{lexOperator, "-"}}},
    };
    for (const eLexCase& c : cases) {
        const std::vector<eLexed> tokens = Lex(c.text);
        ASSERT_EQ(tokens.size(), c.tokens.size()) << c.text;
        for (size_t i = 0; i < tokens.size(); ++i) {
            EXPECT_EQ(tokens[i].kind, c.tokens[i].first) << c.text << " #" << i;
            EXPECT_EQ(tokens[i].text, c.tokens[i].second) << c.text << " #" << i;
        }
    }
}

// Quoted strings longer than a run of sixteen characters end where they
// end, whatever stops them. Tokens are shown as kind:text.
TEST(SdlParser, LongStrings)
{
    const string x40(40, 'x');
    const string x15(15, 'x');
    const string x16(16, 'x');
    const std::pair<string, string> cases[] = {
        {"\"" + x40 + "\" a", "2:" + x40 + " 1:a"},
        {"\"" + x15 + "\"", "2:" + x15},
        {"\"" + x16 + "\"", "2:" + x16},
        {"\"" + x40 + "\\n" + x40 + "\"", "2:" + x40 + "\\n" + x40},
        {"\"" + x40 + "\n\"", "-1:" + x40},
        {"a \"" + x40, "1:a"},
        {"\"" + x40 + string("\0\"", 2), ""},
    };
    for (const auto& [text, expected] : cases) {
        string shown;
        for (const eLexed& token : Lex(text))
            shown += (shown.empty() ? "" : " ") + std::to_string(token.kind) + ":" + token.text;
        EXPECT_EQ(shown, expected) << text;
    }
}

TEST(SdlParser, NumberValues)
{
    struct eCase {
        const char* text;
        eLexType kind;
        int32_t integer;
        float number;
    };
    const eCase cases[] = {
        {"0x1F", lexInt, 31, 31.0f},
        {"3.5e+2", lexFloat, 350, 350.0f},
        {"1e", lexFloat, 1, 1.0f},
        {"0123", lexInt, 123, 123.0f},
        {"-7.9", lexFloat, -7, -7.9f},
        {"+5", lexInt, 5, 5.0f},
        {"0.1", lexFloat, 0, 0.1f},
        // Out of range: integers saturate, numbers become infinite, and a
        // number outside the 32-bit range truncates to -2147483648.
        {"99999999999", lexInt, INT_MAX, 2147483648.0f},
        {"-99999999999999999999999", lexInt, INT_MIN, -2147483648.0f},
        {"3e9", lexFloat, INT_MIN, 3e9f},
        {"-3e9", lexFloat, INT_MIN, -3e9f},
        {"1e99", lexFloat, INT_MIN, INFINITY},
        {"2147483520.0", lexFloat, 2147483520, 2147483520.0f},
        {"1e-99", lexFloat, 0, 0.0f},
        {"0x123456789", lexInt, 0x23456789, float(0x23456789)},
    };
    for (const eCase& c : cases) {
        const std::vector<eLexed> tokens = Lex(c.text);
        ASSERT_EQ(tokens.size(), 1u) << c.text;
        EXPECT_EQ(tokens[0].kind, c.kind) << c.text;
        EXPECT_EQ(tokens[0].integer, c.integer) << c.text;
        EXPECT_EQ(tokens[0].number, c.number) << c.text;
    }
}

TEST(SdlParser, LinesAndComments)
{
    const std::vector<eLexed> tokens = Lex("a;comment\nb ; { x\r\n\n  c \"q\\\nr\" d");
    ASSERT_EQ(tokens.size(), 5u);
    EXPECT_EQ(tokens[0].text, "a");
    EXPECT_EQ(tokens[0].line, 1);
    EXPECT_EQ(tokens[1].text, "b");
    EXPECT_EQ(tokens[1].line, 2);
    EXPECT_EQ(tokens[2].text, "c");
    EXPECT_EQ(tokens[2].line, 4);
    // A backslash takes the line feed after it into the string.
    EXPECT_EQ(tokens[3].text, "q\\\nr");
    EXPECT_EQ(tokens[4].line, 5);
}

// A token's line is the same whichever tokens were asked for theirs
// before it, forwards or back.
TEST(SdlParser, LinesAskedInAnyOrder)
{
    const string text = "a\nb\r\n\n\"x\\\ny\" c\n;z\n";
    xTest::eTextSource source(text);
    eParser parser("", source, nullptr);
    parser.Get();
    parser.Get();
    parser.Get();
    EXPECT_EQ(parser.Line(), 5);  // after the string's escaped line feed
    parser.Back();
    EXPECT_EQ(parser.Line(), 2);
    parser.Get();
    parser.Get();
    EXPECT_EQ(parser.Line(), 5);  // c
    EXPECT_FALSE(parser.Get());
    EXPECT_EQ(parser.Line(), 7);
    parser.Back();
    EXPECT_EQ(parser.Line(), 5);
    parser.Back();
    EXPECT_EQ(parser.Line(), 5);
}

TEST(SdlParser, ErrorTokenIsNotConsumed)
{
    const string text = ", a";
    xTest::eTextSource source(text);
    eParser parser("", source, nullptr);
    ASSERT_TRUE(parser.Get());
    EXPECT_EQ(parser.Token().kind, lexError);
    ASSERT_TRUE(parser.Get());
    EXPECT_EQ(parser.Token().kind, lexError);
}

TEST(SdlParser, BackStepsOnceOnly)
{
    const string text = "a b c";
    xTest::eTextSource source(text);
    eParser parser("", source, nullptr);
    parser.Get();
    parser.Get();
    EXPECT_EQ(parser.Token().text, "b");
    parser.Back();
    EXPECT_EQ(parser.Token().text, "a");
    parser.Back();
    EXPECT_EQ(parser.Token().text, "a");
    parser.Get();
    EXPECT_EQ(parser.Token().text, "b");
    parser.Get();
    EXPECT_EQ(parser.Token().text, "c");
    EXPECT_FALSE(parser.Get());
    EXPECT_EQ(parser.Token().kind, lexEos);
    EXPECT_FALSE(parser.Get());
}

// A state made the previous one is where Back returns; the token read
// next is the one that follows that state in the text.
TEST(SdlParser, BackToAStateGivenByStatePrevReadsOnFromThere)
{
    const string text = "a b c d e";
    xTest::eTextSource source(text);
    eParser parser("", source, nullptr);
    parser.Get();
    parser.Get();
    const eParserState atB = parser.StateCurrent();
    parser.Get();
    parser.Get();
    EXPECT_EQ(parser.Token().text, "d");
    parser.StatePrev(atB);
    parser.Back();
    EXPECT_EQ(parser.Token().text, "b");
    const char* const expected[] = {"c", "d", "e"};
    for (const char* word : expected) {
        ASSERT_TRUE(parser.Get());
        EXPECT_EQ(parser.Token().text, word);
    }
    EXPECT_FALSE(parser.Get());
}

TEST(SdlParser, ParametersAreSubstitutedAndUnusedOnesReported)
{
    xTest::eConsoleCapture capture;
    const eParameters parameters = {{"a", "5"}, {"b", "%a%"}, {"c", "7"}};
    // b's value is inserted after a was replaced, so its own %a% stays.
    const std::vector<eLexed> tokens = Lex("(x %a%) %b%", &parameters);
    ASSERT_EQ(tokens.size(), 6u);
    EXPECT_EQ(tokens[2].text, "5");
    EXPECT_EQ(tokens[4].text, "%a");
    EXPECT_EQ(tokens[5].kind, lexPercent);
    EXPECT_NE(capture.Text().find("SDL: unused parameter(s) for parser \"test\" : c"), string::npos)
        << capture.Text();
}

TEST(SdlParser, DefineBodyIsNamedAfterTheDefine)
{
    eDefine define{"pt", 3, "{x %0%}"};
    const eParameters parameters = {{"0", "4"}};
    eParser parser(define, &parameters);
    EXPECT_EQ(parser.DbgName(), "define 'pt'");
    parser.Get();
    parser.Get();
    parser.Get();
    EXPECT_EQ(parser.Token().integer, 4);
}

TEST(SdlParser, ErrorContext)
{
    const string text = "l1\r\n{a\n1 2\nl4\nl5\nl6\nl7\n";
    xTest::eTextSource source(text);
    eParser parser("maps/x.set", source, nullptr);
    for (int i = 0; i < 3; ++i)
        parser.Get();  // l1, {, a
    EXPECT_EQ(parser.DebugStack_GetTitle(), "\"maps/x.set\"");
    EXPECT_EQ(parser.DebugStack_GetBrief(), ", 2");
    EXPECT_EQ(parser.DebugStack_GetContext(), "2:\t{a\xAB\n3:\t1 2\n4:\tl4\n5:\tl5\n6:\tl6\n");
    // The parser stands on the check-point stack while it lives.
    EXPECT_NE(xDebug::xCheckPoint::eStack::Get().UnwindFile().find("\"maps/x.set\", 2"), string::npos);

    const string last = "a\nb";
    xTest::eTextSource lastSource(last);
    eParser unnamed("", lastSource, nullptr);
    while (unnamed.Get()) {
    }
    EXPECT_EQ(unnamed.DebugStack_GetTitle(), "");
    EXPECT_EQ(unnamed.DebugStack_GetContext(), "2:\tb\xAB");
}

// Parsers of two readers need not end in the order they began: each takes
// its own check point away, and what a report then shows is still there.
TEST(SdlParser, ParsersEndingInAnyOrderLeaveNoCheckPointBehind)
{
    const xDebug::xCheckPoint::eStack& stack = xDebug::xCheckPoint::eStack::Get();
    ASSERT_TRUE(stack.Empty());
    const string text = "a\nb";
    xTest::eTextSource firstSource(text), secondSource(text);
    auto first = std::make_unique<eParser>("first.set", firstSource, nullptr);
    auto second = std::make_unique<eParser>("second.set", secondSource, nullptr);
    second->Get();
    second->Get();
    first.reset();
    EXPECT_EQ(stack.UnwindFile(), "\"second.set\", 2");
    EXPECT_EQ(stack.Unwind(), "> \"second.set\"\n\n2:\tb\xAB");
    second.reset();
    EXPECT_TRUE(stack.Empty());
}

}  // namespace
