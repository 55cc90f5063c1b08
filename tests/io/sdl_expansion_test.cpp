// What a reader's sources produce is bounded by the text it was given: defines
// that invoke each other twice over, parameters that hold the placeholders of
// the next, and files included again and again through defines stop at
// "g_sdlMaxExpansion" times the text (and at least a megabyte), with the
// reader's error naming the file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "io/repository.h"
#include "io/sdl_reader.h"
#include "sdl_fixture.h"
#include "support/repository_fixture.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"

using namespace xIo::xSdl;
using testing::HasSubstr;
using testing::StartsWith;
using xTest::ErrorTextOf;

namespace {

string TooMuch(int factor)
{
    return "SDL: defines expand to more than the " + std::to_string(factor) +
           " times the text read g_sdlMaxExpansion allows (sdl_reader, 170)\n";
}

// Defines d0 to d<levels>, each invoking the one before twice, d0 being the
// body given; then the last one invoked at the top level.
string Doubling(int levels, const string& body = "{x}")
{
    string text = "(define \"d0\" " + body + ")\n";
    for (int i = 1; i <= levels; ++i)
        text += "(define \"d" + std::to_string(i) + "\" (\"d" + std::to_string(i - 1) + "\")(\"d" +
                std::to_string(i - 1) + "\"))\n";
    return text + "(\"d" + std::to_string(levels) + "\")\n";
}

// The items at the top level, each read whole.
size_t Items(eReader& r)
{
    size_t count = 0;
    for (auto it = r.begin(); it != r.end(); ++it) {
        it.MarkHandled();
        r.SkipBlock(true);
        ++count;
    }
    return count;
}

size_t Items(const string& text)
{
    xTest::eTextReader r(text);
    return Items(r.reader);
}

TEST(SdlExpansion, DoublingDefinesStopAtTheBoundWithTheFileNamed)
{
    {
        xTest::eThrowingHandlerGuard guard;
        EXPECT_EQ(Items(Doubling(10)), 1024u);
    }
    // Each level takes some 30 bytes of text and doubles the items: 24
    // levels would read 16 million.
    TempFolder temp;
    const string path = temp / "Bomb.set";
    WriteFileBytes(path, Doubling(24));
    const string error = ErrorTextOf([&] {
        eReader r;
        r.Open(xIo::eName<xIo::eFileNameTag>(path), 0);
        Items(r);
    });
    EXPECT_THAT(error, StartsWith(TooMuch(64)));
    // The file first, then the defines invoked down to the one pushed last.
    EXPECT_THAT(error, HasSubstr("> \"" + xIo::eName<xIo::eFileNameTag>(path) + "\"\n>")) << error;
    EXPECT_THAT(error, HasSubstr("\n> \"define 'd0'\"\n")) << error;
}

// A parameter's value may name the next parameter: each substitution
// multiplies the text, and the one that would pass the bound is not made.
TEST(SdlExpansion, ParametersThatNameTheNextStopAtTheBound)
{
    // Named p00, p01, ...: the parameters are substituted in name order.
    auto name = [](int i) { return string(i < 10 ? "p0" : "p") + std::to_string(i); };
    auto chained = [&](int levels) {
        string text = "(define \"v\" {v %p00%}) (\"v\" ";
        for (int i = 0; i < levels; ++i)
            text += "(\"" + name(i) + "\" \"%" + name(i + 1) + "% %" + name(i + 1) + "%\") ";
        return text + "(\"" + name(levels) + "\" \"7\"))";
    };
    {
        xTest::eThrowingHandlerGuard guard;
        EXPECT_EQ(xTest::Walk(chained(3)), "v 7 7 7 7 7 7 7 7");
    }
    // Two to the 30th copies of a value: the texts are never made.
    EXPECT_THAT(ErrorTextOf([&] { Items(chained(30)); }), StartsWith(TooMuch(64)));
}

// The bound is a multiple of the text given: a larger text may expand
// further, a smaller factor holds it to the least bound.
TEST(SdlExpansion, TheBoundGrowsWithTheText)
{
    // About 2 MB of define bodies for 2^15 items, after 64 KB of comment.
    const string text = "; " + string(65536, '.') + "\n" + Doubling(15, string(40, ' ') + "{x}");
    {
        xTest::eThrowingHandlerGuard guard;
        EXPECT_EQ(Items(text), 32768u);
    }
    IntSetting factor("g_sdlMaxExpansion", 16);
    EXPECT_THAT(ErrorTextOf([&] { Items(text); }), StartsWith(TooMuch(16)));
}

// A file counts toward the text given the first time it is read; read again
// through a define it counts as produced, as a define's body does.
TEST(SdlExpansion, FilesIncludedAgainCountAsProduced)
{
    TempFolder temp;
    WriteFileBytes(temp / "Leaf.set", "{x}\n; " + string(65536, '.') + "\n");
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp.Path()), "/expansion", 0);
    {
        xTest::eThrowingHandlerGuard guard;
        EXPECT_EQ(Items(Doubling(5, "(include \"/expansion/leaf.set\")")), 32u);
    }
    const string error = ErrorTextOf([] { Items(Doubling(12, "(include \"/expansion/leaf.set\")")); });
    EXPECT_THAT(error, StartsWith(TooMuch(64)));
    EXPECT_THAT(error, HasSubstr("\"/expansion/leaf.set\"\n"));
    xIo::xRepository::Unmount("/expansion/");
}

}  // namespace
