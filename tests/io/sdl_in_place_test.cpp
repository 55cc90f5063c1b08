#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "io/buffer_stream.h"
#include "io/sdl_parser.h"
#include "io/sdl_reader.h"
#include "sdl_fixture.h"

using namespace xIo::xSdl;

namespace {

// A window on a caller's block is read where it lies, a memory stream's
// content is copied: both must read as one text, whatever falls where the
// copied tail of the first starts.

struct eSeen {
    eLexType kind;
    string text;
    int32_t integer;
    float number;
    int32_t line;
    string context;
    bool operator==(const eSeen&) const = default;
};

std::vector<eSeen> Tokens(xIo::eStream& stream)
{
    eParser parser("t", stream, nullptr);
    std::vector<eSeen> seen;
    for (int n = 0; n < 1000; ++n) {
        const bool more = parser.Get();
        const eToken& t = parser.Token();
        // An error token is not consumed: it comes again.
        const bool last = !more || t.kind == lexError;
        // The report's context at every few tokens and at the last.
        seen.push_back({t.kind, t.text, t.integer, t.number, parser.Line(),
                        last || n % 3 == 0 ? parser.DebugStack_GetContext() : string()});
        if (last)
            break;
    }
    return seen;
}

// A memory stream holding the text, at its start.
void Fill(xIo::eMemoryStream& stream, const string& text)
{
    stream.Write(text.data(), static_cast<int>(text.size()));
    stream.Reset();
}

std::vector<eSeen> Copied(const string& text)
{
    xIo::eMemoryStream stream;
    Fill(stream, text);
    return Tokens(stream);
}

// The text in a block of its own size, with no zero after it: a read past
// its end is a fault the sanitizers see.
struct eBlock {
    explicit eBlock(const string& text) : bytes(text.begin(), text.end()), stream(bytes.data(), bytes.size()) {}
    std::vector<char> bytes;
    xIo::eBufferStream stream;
};

std::vector<eSeen> InPlace(const string& text)
{
    eBlock block(text);
    return Tokens(block.stream);
}

// The end of a text, after enough lines that a tail is copied, followed by
// 0 to 30 lines of filler, so that the tail starts before, inside and after
// the end given.
std::vector<string> Placements(const string& end)
{
    std::vector<string> texts;
    for (int filler = 0; filler <= 30; ++filler) {
        string text;
        for (int i = 0; i < 12; ++i)
            text += "{line " + std::to_string(i) + " \"text\"}\r\n";
        text += end;
        for (int i = 0; i < filler; ++i)
            text += i % 3 ? "b\n" : "\t{c 1.5}\r\n";
        texts.push_back(text);
    }
    return texts;
}

TEST(SdlInPlace, ReadsAsTheCopiedText)
{
    const string ends[] = {
        "{a 1}\n{b \"x y\" 'z'}\n",
        // A last line without a line end: a comment, a name, a number.
        "{a 2}\n; the last words",
        "{a 3}\nlast",
        "{a 4}\n12.75",
        // Blanks after the last token.
        "{a 5}\n   \n\t\r\n  ",
        [] {
            string blanks = "{a 6}";
            for (int i = 0; i < 30; ++i)
                blanks += "  \r\n";
            return blanks;
        }(),
        // A backslash takes the line end into a string.
        "{s \"ab\\\ncd\" x}\n",
        "{s \"ab\\\r\ncd\" x}\n",
        // ... and runs to the end of the text.
        "{s \"ab\\\n" + string(70, 'c'),
        "{s 'ab\\\n" + string(70, 'c'),
        // A line end inside a string.
        "{s \"ab\ncd\"}\n",
        // A zero ends the text where it stands.
        string("{z 1}\n{y\0 2}\n", 13),
        // Tags, hexadecimal numbers, operators, control blocks.
        "{#tag {a 0x1F}}\n(+ 1 2)\n-3 += %p\n",
        // A long last line: the text is copied whole.
        string(300, 'x') + " " + string(300, 'y'),
    };
    for (const string& end : ends) {
        for (const string& text : Placements(end)) {
            SCOPED_TRACE(text);
            const std::vector<eSeen> copied = Copied(text);
            ASSERT_EQ(InPlace(text), copied);
        }
    }
}

// A define's body is the text between its name and its ")", wherever the
// tail starts.
TEST(SdlInPlace, DefineBodyAcrossTheTail)
{
    for (const string& text : Placements("(define \"d\" {x 1}\n{y 2}\n{z 3})\n(\"d\")\n")) {
        SCOPED_TRACE(text);
        xIo::eMemoryStream copy;
        Fill(copy, text);
        eReader copied(&copy);
        string fromCopy;
        xTest::Walk(copied, fromCopy);

        eBlock block(text);
        eReader inPlace(&block.stream);
        string fromPlace;
        xTest::Walk(inPlace, fromPlace);
        EXPECT_EQ(fromPlace, fromCopy);
        EXPECT_NE(fromPlace.find("x 1, y 2, z 3"), string::npos);
    }
}

// The stream is read to its end, as when its text is copied.
TEST(SdlInPlace, StreamIsReadToItsEnd)
{
    const string text = Placements("{a 1}\n")[5];
    xTest::eTextSource window(text);
    window.Skip(3);
    eParser parser("t", window, nullptr);
    EXPECT_EQ(window.Left(), 0);
    ASSERT_TRUE(parser.Get());
    EXPECT_EQ(parser.Token().text, "ne");
}

}  // namespace
