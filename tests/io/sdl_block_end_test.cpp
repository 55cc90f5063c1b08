#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sdl_walk_fixture.h"
#include "support/throwing_handler.h"

using namespace xIo::xSdl;
using xTest::Around;
using xTest::eSource;
using xTest::Rest;
using xTest::ToMark;

namespace {

// Asking whether a "}" comes, and ending an item walk at one, leave the
// reader as a read of the next token and a step back over it would: the
// same tokens follow, on the same lines, and a Back right after returns
// nowhere.

// What follows the point where the question is asked.
const char* const kFollowing[] = {
    "}",
    " }",
    "\r\n\t\t}",
    "; a comment\r\n}",
    "name }",
    "Name }",
    "_n }",
    "1 }",
    "-2.5 }",
    "\"s\" }",
    "'s' }",
    "{x 1} }",
    "{#skipped {x}} }",
    "(+ 1 2) }",
    "",
    "   ",
    "\"no end",
};

// Calls check(text, inPlace) for every following case after before, with
// every filler, read in place and copied. A case that starts with a block
// start is left out unless blocks is set.
template <class F>
void ForEachCase(const string& before, bool blocks, F&& check)
{
    for (const char* following : kFollowing) {
        if (!blocks && following[0] == '{')
            continue;
        for (int filler = 0; filler <= 12; ++filler) {
            const string text = Around(before + following, filler);
            for (bool inPlace : {false, true}) {
                SCOPED_TRACE(text + (inPlace ? " (in place)" : " (copied)"));
                check(text, inPlace);
            }
        }
    }
}

TEST(SdlBlockEnd, TheQuestionLeavesTheTokenUnread)
{
    xTest::eThrowingHandlerGuard guard;
    ForEachCase("v ", true, [](const string& text, bool inPlace) {
        eSource asked(text, inPlace);
        ToMark(*asked.reader);
        const bool end = asked.reader->End();
        asked.reader->Back();

        eSource read(text, inPlace);
        ToMark(*read.reader);
        const bool readEnd = read.reader->Check(lexBlockEnd);
        read.reader->Back();
        read.reader->Back();

        EXPECT_EQ(end, readEnd);
        EXPECT_EQ(Rest(*asked.reader), Rest(*read.reader));
    });
}

TEST(SdlBlockEnd, AnItemWalkEndsBeforeTheTokenAfterIt)
{
    xTest::eThrowingHandlerGuard guard;
    // A block start after the item is one more item, not an end.
    ForEachCase("{v {a 1}", false, [](const string& text, bool inPlace) {
        eSource walked(text, inPlace);
        ToMark(*walked.reader);
        int items = 0;
        for (auto it = walked.reader->begin(); it != walked.reader->end(); ++it) {
            ASSERT_TRUE(it.IsKey("a"));
            EXPECT_EQ(walked.reader->GetInt(), 1);
            ++items;
        }
        EXPECT_EQ(items, 1);
        walked.reader->Back();

        eSource read(text, inPlace);
        ToMark(*read.reader);
        *read.reader >> begb;
        EXPECT_EQ(read.reader->GetIdent(true), "a");
        EXPECT_EQ(read.reader->GetInt(), 1);
        *read.reader >> endb;
        EXPECT_FALSE(read.reader->Check(lexBlockStart));
        read.reader->Back();
        read.reader->Back();

        EXPECT_EQ(Rest(*walked.reader), Rest(*read.reader));
    });
}

// A token read ahead by a step back is the one asked about.
TEST(SdlBlockEnd, AfterAStepBack)
{
    xTest::eThrowingHandlerGuard guard;
    for (const char* text : {"{a} x", "{a x}"}) {
        SCOPED_TRACE(text);
        eSource source(text, false);
        eReader& r = *source.reader;
        r >> begb;
        r.GetIdent(true);
        const bool end = r.Check(lexBlockEnd);
        r.Back();
        EXPECT_EQ(r.End(), end);
        EXPECT_EQ(r.End(), end);
        if (end) {
            r >> endb;
            EXPECT_EQ(r.GetIdent(true), "x");
        } else {
            EXPECT_EQ(r.GetIdent(true), "x");
            r >> endb;
        }
    }
}

}  // namespace
