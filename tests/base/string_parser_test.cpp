/*
 * Exercises a parser that cuts text into tokens at any character of a separator list. Construction
 * already cuts the first token, and Next, the prefix increment or Parse cuts the following one.
 * The current token lies in a buffer shared by the parsers of a thread, so a caller has to copy it
 * before another parser on that thread is built or moved. The last tests cover the helpers that
 * fill a string list or an integer point from text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <thread>

#include "base/string_parser.h"

namespace {

// Taking the parser by value leaves the caller's reading position alone. Each token is copied into
// the list before Next overwrites the buffer.
strings Tokens(eStringParser parser)
{
    strings tokens;
    for (; parser.Token(); parser.Next())
        tokens.push_back(parser.Token());
    return tokens;
}

TEST(StringParser, CutsTokensAtAnySeparator)
{
    // Runs of separators give no empty tokens: " a,,b " cut at blank and comma yields just "a" and
    // "b". With an empty or null separator list the whole text is one token.
    struct Case {
        const char* text;
        const char* separators;
        strings tokens;
    } cases[] = {
        {" a,,b ", " ,", {"a", "b"}},
        {"", " ,", {}},
        {" ,, ,", " ,", {}},
        {"red 128  64\t0", " \t", {"red", "128", "64", "0"}},
        {"one", " ", {"one"}},
        {"a;b;", ";", {"a", "b"}},
        {";;a", ";", {"a"}},
        {"a b", "", {"a b"}},
        {"a b", nullptr, {"a b"}},
    };
    for (const Case& c : cases) {
        const char* separators = c.separators ? c.separators : "(null)";
        EXPECT_EQ(Tokens(eStringParser(c.text, c.separators)), c.tokens)
            << "'" << c.text << "' / '" << separators << "'";
        EXPECT_EQ(Tokens(eStringParser(string(c.text), c.separators)), c.tokens)
            << "copy of '" << c.text << "' / '" << separators << "'";
    }
}

TEST(StringParser, NullTextHasNoToken)
{
    eStringParser parser(static_cast<const char*>(nullptr), " ");
    EXPECT_EQ(parser.Token(), nullptr);
    // Moving on without text, or past the end, is allowed and leaves Token null.
    parser.Next();
    EXPECT_EQ(parser.Token(), nullptr);
}

TEST(StringParser, PrefixIncrementCutsTheNextToken)
{
    eStringParser parser("x y", " ");
    EXPECT_STREQ(parser.Token(), "x");
    // The increment returns the parser itself, so Token can be chained to it.
    EXPECT_STREQ((++parser).Token(), "y");
    EXPECT_EQ((++parser).Token(), nullptr);
    EXPECT_EQ((++parser).Token(), nullptr);
}

TEST(StringParser, ParseMovesToTheNextTokenInTheTokenBuffer)
{
    strings tokens;
    // The loop ends on an empty buffer instead of a null token. Tokens are never empty, so an
    // empty buffer means the end: after "Edit" and "Copy" the trailing slash yields nothing more.
    for (eStringParser parser("  Edit//Copy/", "/ "); *eStringParser::TokenBuf(); parser.Parse())
        tokens.push_back(eStringParser::TokenBuf());
    EXPECT_EQ(tokens, (strings{"Edit", "Copy"}));
}

TEST(StringParser, ParsersOfAThreadShareOneTokenBuffer)
{
    eStringParser first("alpha beta", " ");
    EXPECT_EQ(first.Token(), eStringParser::TokenBuf());
    EXPECT_EQ(eStringParser::Buffer(), eStringParser::TokenBuf());

    // Building the second parser overwrites "alpha" with "gamma", and first.Next() then puts
    // "beta" there for both. When second runs out, first reports no token either, though it has
    // not moved since "beta".
    eStringParser second("gamma", " ");
    EXPECT_STREQ(first.Token(), "gamma");  // the token is not copied
    first.Next();
    EXPECT_STREQ(second.Token(), "beta");
    second.Next();
    EXPECT_EQ(first.Token(), nullptr);
}

TEST(StringParser, KeepsAPrivateCopyOfAString)
{
    string text = "left right";
    eStringParser parser(text, " ");
    text = "changed entirely";
    EXPECT_STREQ(parser.Token(), "left");
    // Positions are separate although the buffer is shared: copy advances to "right", and parser
    // still has its own step to "right" ahead of it.
    eStringParser copy = parser;  // a copy reads its own text from the same place
    copy.Next();
    EXPECT_STREQ(copy.Token(), "right");
    parser.Next();
    EXPECT_STREQ(parser.Token(), "right");
}

TEST(StringParser, OverLongTokenIsCutAtTheBufferSize)
{
    // One byte of the buffer is kept for the terminator.
    const size_t limit = eStringParser::TokenBufSize - 1;
    struct Case {
        size_t length;
        size_t kept;
    } cases[] = {{limit, limit}, {limit + 1, limit}, {3 * eStringParser::TokenBufSize, limit}};
    // The lengths are an exact fit, one character too many, and a token several buffers long. In
    // the last two the surplus must be skipped up to the comma, or "b" would not be the next
    // token.
    for (const Case& c : cases) {
        const string text = "a," + string(c.length, 'x') + ",b";
        eStringParser parser(text, ",");
        EXPECT_STREQ(parser.Token(), "a");
        parser.Next();
        // Building a string from a null pointer is undefined, so the test has to stop here if
        // there is no token.
        ASSERT_NE(parser.Token(), nullptr);
        EXPECT_EQ(string(parser.Token()), string(c.kept, 'x')) << c.length;
        parser.Next();
        EXPECT_STREQ(parser.Token(), "b") << c.length;  // the rest of the long token is skipped
        parser.Next();
        EXPECT_EQ(parser.Token(), nullptr);
    }
}

TEST(StringParser, EachThreadHasItsOwnTokenBuffer)
{
    eStringParser mine("main", " ");
    const char* myBuffer = eStringParser::TokenBuf();
    const char* otherBuffer = nullptr;
    strings otherTokens;
    std::thread worker([&] {
        otherBuffer = eStringParser::TokenBuf();
        otherTokens = Tokens(eStringParser("w1 w2 w3", " "));
    });
    // The join must come before the reads below: it ends the worker's writes to otherBuffer and
    // otherTokens and makes them visible here.
    worker.join();
    EXPECT_NE(otherBuffer, myBuffer);
    EXPECT_EQ(otherTokens, (strings{"w1", "w2", "w3"}));
    EXPECT_STREQ(mine.Token(), "main");
}

TEST(StringParser, FromStringFillsAListOfTokens)
{
    // The list starts filled to show that old contents are replaced, also when the text is blank
    // or null.
    strings list = {"old"};
    FromString(&list, "a  b,c", " ,");
    EXPECT_EQ(list, (strings{"a", "b", "c"}));
    FromString(&list, "   ", " ");
    EXPECT_TRUE(list.empty());
    list = {"old"};
    FromString(&list, nullptr, " ");
    EXPECT_TRUE(list.empty());
}

TEST(StringParser, PointReadsTwoSpaceSeparatedIntegers)
{
    struct Case {
        const char* text;
        int x;
        int y;
    } cases[] = {
        {"3 4", 3, 4}, {"  -2   9 5", -2, 9}, {"7", 7, 0}, {"", 0, 0}, {nullptr, 0, 0}, {"a 12", 0, 12},
        {"99999999999 -99999999999", INT_MAX, INT_MIN},  // out of range saturates
    };
    for (const Case& c : cases) {
        // Presetting 99 shows that a missing number is written as 0 and not left alone: "7" gives
        // 7 and 0. A word that is no number also counts as 0 but uses up its place, so "a 12"
        // gives 0 and 12.
        ePoint2Generic<int> point;
        point.x = 99;
        point.y = 99;
        _FromString(&point, c.text);
        EXPECT_EQ(point.x, c.x) << (c.text ? c.text : "(null)");
        EXPECT_EQ(point.y, c.y) << (c.text ? c.text : "(null)");
    }
}

}  // namespace
