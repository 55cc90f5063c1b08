// Resolving names against the thread's current path, and the disk files
// behind them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <thread>

#include "io/folders.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/throwing_handler.h"

using namespace xIo;
using namespace xIo::xRepository;
using ::testing::HasSubstr;

namespace {

// Pushes a current path for its lifetime.
struct PathGuard {
    explicit PathGuard(const char* path) { PushPath(path); }
    ~PathGuard() { PopPath(); }
};

struct Resolution {
    const char* current;
    const char* name;
    const char* resolved;
};

void PrintTo(const Resolution& c, std::ostream* out)
{
    *out << '"' << c.name << "\" in \"" << c.current << '"';
}

class Names : public RepositoryTest, public ::testing::WithParamInterface<Resolution> {};

TEST_P(Names, Resolve)
{
    const Resolution& c = GetParam();
    PathGuard path(c.current);
    EXPECT_EQ(string(Name(c.name)), c.resolved);
}

INSTANTIATE_TEST_SUITE_P(Repository, Names,
                         ::testing::Values(Resolution{"/a/b/", "x.set", "/a/b/x.set"},
                                           Resolution{"/a/b/", "Sub\\X.SET", "/a/b/sub/x.set"},
                                           Resolution{"/a/b/", "../x", "/a/x"},
                                           Resolution{"/a/b/", "../../x", "/x"},
                                           Resolution{"/a/b/", "/abs/x", "/abs/x"},
                                           Resolution{"/a/b/", "//disk/x", "//disk/x"},
                                           Resolution{"/a/b/", "c/../x", "/a/b/c/../x"},
                                           Resolution{"", "x", "x"},
                                           Resolution{"//disk/dir/", "../x", "//disk/x"}));

class Outside : public RepositoryTest, public ::testing::WithParamInterface<Resolution> {};

TEST_P(Outside, IsAnError)
{
    const Resolution& c = GetParam();
    PathGuard path(c.current);
    EXPECT_THAT(xTest::ErrorTextOf([&] { Name(c.name); }),
                HasSubstr(std::string(c.name) + ": Attempting to reach path outside resources"));
}

INSTANTIATE_TEST_SUITE_P(Repository, Outside,
                         ::testing::Values(Resolution{"", "../x", ""}, Resolution{"/a/b/", "../../../x", ""},
                                           Resolution{"/", "../x", ""}, Resolution{"/a/", "b/../../../x", ""},
                                           Resolution{"/a/", "/../x", ""}, Resolution{"/a/", "/a/../../x", ""},
                                           Resolution{"/a/", "@/../x", ""}, Resolution{"", "./../x", ""}));

class Paths : public RepositoryTest {};

TEST_F(Paths, StackPerThread)
{
    EXPECT_EQ(string(CurrentPath()), "");
    PushPath("/maps/");
    PushPath("w1/");
    EXPECT_EQ(string(CurrentPath()), "/maps/w1/");
    std::string other = "unset";
    std::thread([&] { other = CurrentPath(); }).join();
    EXPECT_EQ(other, "");
    PopPath();
    EXPECT_EQ(string(CurrentPath()), "/maps/");
    PopPath();
    PopPath();  // the bottom entry stays
    EXPECT_EQ(string(CurrentPath()), "");
}

TEST_F(Paths, ProfileNames)
{
    EXPECT_EQ(string(Name("@/save/Slot1.sav")), "//" + ProfilePath() + "save/slot1.sav");
    EXPECT_EQ(File("@/save/slot1.sav"), ProfilePath() + "save/slot1.sav");
    EXPECT_THAT(xTest::ErrorTextOf([] { Name("@save"); }), HasSubstr("@save: Wrong resource name syntax"));
}

TEST_F(Paths, FilesBehindNames)
{
    EXPECT_EQ(File("//tmp/x.set"), "tmp/x.set");
    EXPECT_EQ(File("/set/x.set"), ResourcePath() + "set/x.set");
    std::string disk = Write("Elsewhere/X.set", "x");
    Mount(eName<eFileNameTag>(disk), "/set/x.set", 0);
    EXPECT_EQ(File("/set/x.set"), eName<eFileNameTag>(disk));
    PushFileNameExtractor([](const eName<eFileNameTag>& file) { return eName<eFileNameTag>(file + ".v2"); });
    EXPECT_EQ(File("/set/x.set"), eName<eFileNameTag>(disk) + ".v2");
    PopFileNameExtractor(nullptr);
    EXPECT_EQ(FileNameExtractor(), nullptr);
}

}  // namespace
