#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sdl_fixture.h"
#include "sdl_walk_fixture.h"
#include "support/throwing_handler.h"

using namespace xIo::xSdl;

namespace {

// Moving from one item of a block to the next reads the "}", the "{" and the
// name together when they follow plainly; whatever stands between them, the
// walk sees the same names on the same lines, a Back returns to the item's
// "{", and the same tokens follow the walk.

// What stands between the end of one item and the name of the next.
const char* const kBetween[] = {
    "}{",
    "} {",
    "}\r\n\t\t{",
    "}\n{ \t",
    "}{\n",
    "} ; a comment\n{",
    "}\n; a comment\r\n{ ; another\n",
};

// The names that follow, as written and as the walk gives them.
struct eName {
    const char* written;
    const char* walked;
};
const eName kNames[] = {{"b", "b"}, {"Bee", "bee"}, {"b_2", "b_2"}, {"\"Quoted b\"", "Quoted b"}};

int32_t LineFeeds(const string& text)
{
    return static_cast<int32_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(SdlItemStep, ItemsFollowAsReadOneByOne)
{
    xTest::eThrowingHandlerGuard guard;
    for (const char* between : kBetween) {
        for (const eName& name : kNames) {
            // Two items, then the end of the block right after the second one
            // or after blanks, then a token the walk leaves unread.
            const string block = string("{v {a 1") + between + name.written + " 2}\n\t} after";
            for (int filler = 0; filler <= 12; ++filler) {
                const string text = xTest::Around(block, filler);
                for (bool inPlace : {false, true}) {
                    SCOPED_TRACE(text + (inPlace ? " (in place)" : " (copied)"));
                    xTest::eSource source(text, inPlace);
                    eReader& r = *source.reader;
                    const int32_t first = xTest::ToMark(r);
                    std::vector<string> walked;
                    for (auto it = r.begin(); it != r.end(); ++it) {
                        walked.push_back(string(format("%1%@%2%") % r.Token().text % (r.Parser().Line() - first)));
                        it.MarkHandled();
                        r.GetInt();
                    }
                    const string second = string(format("%1%@%2%") % name.walked % LineFeeds(between));
                    EXPECT_EQ(walked, (std::vector<string>{"a@0", second}));
                    r >> endb;
                    const string rest = xTest::Rest(r);
                    const string after = string(format("1:after@%1% ") % (LineFeeds(block) + first));
                    EXPECT_EQ(rest.substr(0, after.size()), after);
                }
            }
        }
    }
}

TEST(SdlItemStep, BackReturnsToTheItemsStart)
{
    xTest::eThrowingHandlerGuard guard;
    for (const char* between : kBetween) {
        for (const eName& name : kNames) {
            const string text = string("{v {a 1") + between + name.written + " 2}}";
            SCOPED_TRACE(text);
            xTest::eSource source(text, false);
            eReader& r = *source.reader;
            xTest::ToMark(r);
            auto it = r.begin();
            it.MarkHandled();
            r.GetInt();
            ++it;
            ASSERT_TRUE(it != r.end());
            // The name is read again as written, after the "{".
            r.Back();
            const string written = name.written[0] == '"' ? name.walked : name.written;
            EXPECT_EQ(r.GetToken(lexEos).text, written);
            EXPECT_EQ(r.GetInt(), 2);
            r >> endb >> endb;
            EXPECT_EQ(r.GetToken(lexEos).kind, lexEos);
        }
    }
}

// A comment's text is passed many characters at a time: it ends at a line
// feed, a carriage return or the end of the text, wherever that falls.
TEST(SdlItemStep, CommentsOfEveryLength)
{
    for (size_t length = 0; length <= 40; ++length) {
        for (const char* end : {"\n", "\r\n", "\r"}) {
            string comment(length, 'c');
            for (size_t i = 0; i < length; i += 7)
                comment[i] = static_cast<char>(i % 2 ? '\t' : '"');
            const string text = "a ;" + comment + end + "b ;" + comment;
            SCOPED_TRACE(text);
            const std::vector<xTest::eLexed> tokens = xTest::Lex(text);
            ASSERT_EQ(tokens.size(), 2u);
            EXPECT_EQ(tokens[0].text, "a");
            EXPECT_EQ(tokens[1].text, "b");
            EXPECT_EQ(tokens[1].line, end[0] == '\r' && !end[1] ? 1 : 2);
            // Read in place, the last comment runs to the block's end.
            xTest::eThrowingHandlerGuard guard;
            xTest::eSource source(xTest::Around(text, 0), true);
            const string rest = xTest::Rest(*source.reader);
            EXPECT_NE(rest.find("1:a@13 1:b@"), string::npos) << rest;
            EXPECT_NE(rest.find(" 0:@"), string::npos) << rest;
        }
    }
}

}  // namespace
