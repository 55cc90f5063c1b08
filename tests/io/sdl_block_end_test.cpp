#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/format.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "support/throwing_handler.h"

using namespace xIo::xSdl;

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

// The text around a case: lines before it, so that a text read in place
// copies its tail, and filler after it, so that the tail starts before,
// inside and after it.
string Around(const string& middle, int filler)
{
    string text;
    for (int i = 0; i < 12; ++i)
        text += "{line " + std::to_string(i) + " \"text\"}\r\n";
    text += middle;
    for (int i = 0; i < filler; ++i)
        text += i % 3 ? "\nb" : "\n\t7 1.5";
    return text;
}

// A reader over the text, read in place from a block of the text's own size
// (a read past its end is a fault the sanitizers see) or copied.
struct eSource {
    eSource(const string& text, bool inPlace) : bytes(text.begin(), text.end())
    {
        if (inPlace) {
            stream = std::make_unique<xIo::eBufferStream>(bytes.data(), bytes.size());
        } else {
            auto memory = std::make_unique<xIo::eMemoryStream>();
            memory->Write(bytes.data(), static_cast<int>(bytes.size()));
            memory->Reset();
            stream = std::move(memory);
        }
        reader = std::make_unique<eReader>(stream.get());
    }
    std::vector<char> bytes;
    std::unique_ptr<xIo::eStream> stream;
    std::unique_ptr<eReader> reader;
};

// The tokens left, each with its line, up to the end or an error.
string Rest(eReader& r)
{
    string seen;
    for (int n = 0; n < 100; ++n) {
        const eToken& t = r.GetToken(lexEos);
        seen += string(format("%1%:%2%@%3% ") % int(t.kind) % t.text % r.Parser().Line());
        if (t.kind == lexEos || t.kind == lexError)
            break;
    }
    return seen;
}

// Reads up to the identifier "v" of the text.
void ToMark(eReader& r)
{
    for (int n = 0; n < 100; ++n) {
        const eToken& t = r.GetToken(lexEos);
        if (t.kind == lexEos || (t.kind == lexIdent && t.text == "v"))
            return;
    }
}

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
