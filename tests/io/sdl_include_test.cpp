/*
 * Checks that structured text can pull in other resources and that a reader can be opened by
 * resource or file name. The fixture mounts the data folder for each test, and the tests walk
 * either a text holding an include or a reader opened on one of the mounted files. Walk flattens
 * the items into one string, so a single comparison covers names, values and order. Failures are
 * caught as text and searched for the file, line and message.
 */
#include <gtest/gtest.h>

#include "io/repository.h"
#include "io/sdl_reader.h"
#include "sdl_fixture.h"
#include "support/throwing_handler.h"
#include "test_paths.h"

using namespace xIo::xSdl;
using xTest::ErrorTextOf;

namespace {

// The fixtures, mounted as resources under /sdltest/.
class SdlInclude : public ::testing::Test {
protected:
    void SetUp() override
    {
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(string(VARN_TEST_DATA) + "/sdl"), "/sdltest", 0);
    }
    // The mount outlives the test object unless it is removed here, and would then be seen by
    // later tests.
    void TearDown() override { xIo::xRepository::Unmount("/sdltest/"); }
};

string Data(const char* name)
{
    return string("/sdltest/") + name;
}

TEST_F(SdlInclude, NamedParametersAndRelativeNames)
{
    xTest::eThrowingHandlerGuard guard;
    // "s 2" depends on the value passed as scale, and "z 9" shows that reading resumes in the
    // outer text after the include ends.
    const string text = "{a 0} (include \"" + Data("part.set") + "\" (scale 2)) {z 9}";
    // The nested include names its file relative to part.set's folder.
    EXPECT_EQ(xTest::Walk(text), "a 0, s 2, leaf inner, z 9");
}

TEST_F(SdlInclude, PositionalParameters)
{
    xTest::eThrowingHandlerGuard guard;
    // Both values stand under one parameter name and are read back in the order given, 5 and then
    // 6.
    xTest::eTextReader r("(include \"" + Data("sub/leaf.set") + "\" (name 5 6))");
    r.reader >> begb;
    r.reader.GetIdent(true);
    EXPECT_EQ(r.reader.GetInt(), 5);
    EXPECT_EQ(r.reader.GetInt(), 6);
}

TEST_F(SdlInclude, CycleIsAnError)
{
    const string error = ErrorTextOf([] { xTest::Walk("(include \"" + Data("self.set") + "\")"); });
    EXPECT_NE(error.find("self.set\" includes itself"), string::npos) << error;
}

TEST_F(SdlInclude, OpenByNameWithSignature)
{
    xTest::eThrowingHandlerGuard guard;
    {
        eReader r(xIo::eName<xIo::eResourceNameTag>(Data("units.set")), 0);
        ASSERT_TRUE(r.Opened());
        // Opened with 0, the reader still stands before the signature, so CheckSign has to take it
        // before the walk. The next two blocks open past it and walk at once.
        r.CheckSign("units");
        string out;
        xTest::Walk(r, out);
        EXPECT_EQ(out, "a 1");
    }
    {
        eReader r(xIo::eName<xIo::eResourceNameTag>(Data("units.set")), eReader::skipSignature);
        string out;
        xTest::Walk(r, out);
        EXPECT_EQ(out, "a 1");
    }
    {
        eReader r;
        ASSERT_TRUE(r.Open(xIo::eName<xIo::eFileNameTag>(string(VARN_TEST_DATA) + "/sdl/units.set"), 1));
        string out;
        xTest::Walk(r, out);
        EXPECT_EQ(out, "a 1");
    }
    // The error is raised by the constructor itself, so no reader exists afterwards whose
    // destructor could clean up.
    EXPECT_NE(ErrorTextOf([] { eReader r(xIo::eName<xIo::eResourceNameTag>(Data("nosign.set")), 1); })
                  .find("SDL: invalid file (sdl_reader, 125)"),
              string::npos);
    // The failed open gave back the current path its file had pushed.
    EXPECT_EQ(string(xIo::xRepository::CurrentPath()), "");
    // An optional source that does not exist is not opened and raises nothing.
    eReader missing(xIo::eName<xIo::eResourceNameTag>(Data("missing.set")), eReader::optional | 1);
    EXPECT_FALSE(missing.Opened());
}

TEST_F(SdlInclude, ErrorNamesFileLineAndText)
{
    const string error = ErrorTextOf([] {
        eReader r(xIo::eName<xIo::eResourceNameTag>(Data("bad.set")), 0);
        r.CheckSign("units");
        // Item a passes as an integer; reading b meets the name x and raises the error, which ends
        // the walk.
        for (auto it = r.begin(); it != r.end(); ++it) {
            int value = 0;
            if (it.IsKey("a") || it.IsKey("b"))
                it >> value;
        }
    });
    // If the error had no newline, find would give npos, npos + 1 wraps to 0, and the empty string
    // would fail the comparison.
    EXPECT_EQ(error.substr(0, error.find('\n') + 1), "SDL: integer expected (sdl_reader, 305)\n");
    EXPECT_NE(error.find("bad.set\"\n"), string::npos) << error;
    // The mark \xAB stands right after x, the token that was refused, and the line after it is
    // shown as well.
    EXPECT_NE(error.find("\n3:\t\t{b x\xAB}\n4:\t}\n"), string::npos) << error;
}

}  // namespace
