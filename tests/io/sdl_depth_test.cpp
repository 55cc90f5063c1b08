// The nesting of blocks is bounded by the "g_sdlMaxNesting" setting, whatever
// source the blocks come from: a deeper block is the reader's error, naming
// the source and the line, before any loader recurses further.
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
using xTest::Nested;
using xTest::Walk;

namespace {

string TooDeep(int limit)
{
    return "SDL: blocks nested deeper than the " + std::to_string(limit) + " levels g_sdlMaxNesting allows";
}

// The items of a disk file, walked as Walk walks a text.
string WalkFile(const string& path)
{
    eReader r;
    r.Open(xIo::eName<xIo::eFileNameTag>(path), 0);
    string out;
    Walk(r, out);
    return out;
}

TEST(SdlDepth, DefaultLimitHoldsAtAThousandLevels)
{
    xTest::eThrowingHandlerGuard guard;
    TempFolder temp;
    // One level a line, so that the line in the report is the level.
    const string atLimit = temp / "at_limit.set";
    WriteFileBytes(atLimit, Nested("{a\n", 1000, "1"));
    const string loaded = WalkFile(atLimit);
    EXPECT_THAT(loaded, StartsWith("a {a {a {"));
    EXPECT_THAT(loaded, HasSubstr("{a 1}"));

    for (int levels : {1001, 36000}) {
        const string path = temp / ("deep" + std::to_string(levels) + ".set");
        WriteFileBytes(path, Nested("{a\n", levels));
        const string error = ErrorTextOf([&] { WalkFile(path); });
        EXPECT_THAT(error, StartsWith(TooDeep(1000) + " (sdl_reader, 165)\n")) << levels;
        EXPECT_THAT(error, HasSubstr("\n> \"" + xIo::eName<xIo::eFileNameTag>(path) + "\"\n")) << levels;
        EXPECT_THAT(error, HasSubstr("\n1001:\t{\xAB" "a\n")) << levels;
    }
}

TEST(SdlDepth, EveryBlockCountsOnceWhereverItComesFrom)
{
    IntSetting limit("g_sdlMaxNesting", 3);
    struct eCase {
        const char* text;
        const char* items;  // null: the limit is passed
    };
    const eCase cases[] = {
        {"{a {b {c}}} {d {e {f}}}", "a {b {c}}, d {e {f}}"},
        {"{a {b {c {d}}}}", nullptr},
        // Looking ahead and stepping back counts a block once.
        {"{a {b {c 1 2}}}", "a {b {c 1 2}}"},
        // A define's body counts where it is invoked, not where it is read.
        {"(define \"d\" {x {y {z {w}}}}) {a}", "a"},
        {"(define \"d\" {x {y) {a {b {c}}}", "a {b {c}}"},
        {"(define \"d\" {y {z}}) {a (\"d\")}", "a {y {z}}"},
        {"(define \"d\" {y {z}}) {a {b (\"d\")}}", nullptr},
        // A block a define's body leaves open stays open after it.
        {"(define \"open\" {b) {a (\"open\") {c}}}", "a {b {c}}"},
        {"(define \"open\" {b {c) {a (\"open\") {d}}}}", nullptr},
        // Arithmetic and mod sections leave the count as it was.
        {"{a (+ 1 2) {b (mod not \"x\" {c})}}", "a 3 {b {c}}"},
    };
    for (const eCase& c : cases) {
        if (c.items) {
            xTest::eThrowingHandlerGuard guard;
            EXPECT_EQ(Walk(c.text), c.items) << c.text;
        } else {
            EXPECT_THAT(ErrorTextOf([&] { Walk(c.text); }), StartsWith(TooDeep(3))) << c.text;
        }
    }
}

TEST(SdlDepth, IncludedFileContinuesTheCountAndIsNamed)
{
    IntSetting limit("g_sdlMaxNesting", 2);
    TempFolder temp;
    WriteFileBytes(temp / "inner.set", "{b\n{c}}");
    WriteFileBytes(temp / "flat.set", "{b 1}");
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp.Path()), "/depth", 0);
    {
        xTest::eThrowingHandlerGuard guard;
        EXPECT_EQ(Walk("{a (include \"/depth/flat.set\")} {z}"), "a {b 1}, z");
    }
    const string error = ErrorTextOf([] { Walk("{a (include \"/depth/inner.set\")}"); });
    EXPECT_THAT(error, StartsWith(TooDeep(2)));
    EXPECT_THAT(error, HasSubstr("\n> \"/depth/inner.set\"\n"));
    EXPECT_THAT(error, HasSubstr("\n2:\t{\xAB" "c}}"));
    xIo::xRepository::Unmount("/depth/");
}

}  // namespace
