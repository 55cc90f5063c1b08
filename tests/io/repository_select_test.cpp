// Walking the items below a folder whose names end with a mask.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/repository_fixture.h"

using namespace xIo;
using namespace xIo::xRepository;
using ::testing::ElementsAre;

namespace {

class Selecting : public RepositoryTest {
protected:
    void SetUp() override
    {
        // The files are empty because just their names matter. "A.set" tests the case of names,
        // "offset" a mask without its dot, and "interfaces" a folder that shares a prefix.
        for (const char* name : {"interface/b.set", "interface/A.set", "interface/deep/er/c.set",
                                 "interface/offset", "interface/x.def", "interfaces/d.set", "other/e.set"})
            Write(std::string("d/") + name, "");
        Mount(eName<eFileNameTag>(temp / "d"), "/", 0);
    }

    static std::vector<std::string> Walk(const char* folder, const char* mask)
    {
        std::vector<std::string> names;
        // A new eSelect already stands on its first match, so Valid is asked before the first Name
        // and again after each Next.
        for (eSelect select(folder, mask); select.Valid(); select.Next())
            names.push_back(select.Name());
        return names;
    }
};

TEST_F(Selecting, MaskIsAPlainEndingAtAnyDepth)
{
    // ElementsAre checks order too: "A.set" is listed in lower case and comes before "b.set",
    // though it was written after it.
    EXPECT_THAT(Walk("/interface/", ".set"),
                ElementsAre("/interface/a.set", "/interface/b.set", "/interface/deep/er/c.set"));
    EXPECT_THAT(Walk("/interface/", "set"), ElementsAre("/interface/a.set", "/interface/b.set",
                                                        "/interface/deep/er/c.set", "/interface/offset"));
    EXPECT_THAT(Walk("/interface/", ""), ElementsAre("/interface/a.set", "/interface/b.set",
                                                     "/interface/deep/er/c.set", "/interface/offset",
                                                     "/interface/x.def"));
    // The prefix is compared byte by byte: without the slash it takes the
    // neighbouring folder too.
    EXPECT_THAT(Walk("/interface", ".set"), ElementsAre("/interface/a.set", "/interface/b.set",
                                                        "/interface/deep/er/c.set", "/interfaces/d.set"));
    // An empty folder takes in the whole repository: a, b and c under interface, d under
    // interfaces and e under other make five.
    EXPECT_EQ(Walk("", ".set").size(), 5u);
}

TEST_F(Selecting, RelativeFolderAndEmptyWalks)
{
    // The pushed path completes "deep/" to "/interface/deep/". The mask ".SET" still finds the
    // lower-case name, so its case does not matter. Popping at once limits the pushed path to this
    // walk.
    PushPath("/interface/");
    EXPECT_THAT(Walk("deep/", ".SET"), ElementsAre("/interface/deep/er/c.set"));
    PopPath();

    eSelect none("/interface/", ".wav");
    // Empty tells whether the walk had a match at all, Valid whether it stands on one now. Name
    // gives "" when it stands on none.
    EXPECT_TRUE(none.Empty());
    EXPECT_FALSE(none.Valid());
    EXPECT_EQ(string(none.Name()), "");

    eSelect one("/other/", ".set");
    EXPECT_FALSE(one.Empty());
    EXPECT_EQ(one.Iterator()->first, "/other/e.set");
    one.Next();
    EXPECT_FALSE(one.Valid());
    EXPECT_EQ(string(one.Name()), "");
    // Stepping past the last match ends Valid but leaves Empty false, so Empty cannot serve as the
    // loop condition.
    EXPECT_FALSE(one.Empty());
}

}  // namespace
