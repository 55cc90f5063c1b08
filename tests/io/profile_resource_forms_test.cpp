// The call forms of ProfileResource that later libraries use: with the flag
// left out, and with the result stored through a pointer.
#include <gtest/gtest.h>

#include <fstream>

#include "io/folders.h"
#include "io/repository.h"
#include "io/system.h"
#include "platform/file_system.h"
#include "tests/support/repository_fixture.h"

using namespace xIo;

namespace {

using ProfileResourceForms = RepositoryTest;

// Without the flag a missing file still yields its "@" name, but nothing may be mounted for it,
// hence the count taken before the call.
TEST_F(ProfileResourceForms, OneArgumentGivesTheTwinEvenWhenMissing)
{
    const size_t before = xRepository::Items().size();
    EXPECT_EQ(ProfileResource("/save/none.sav"), "@/save/none.sav");
    EXPECT_EQ(xRepository::Items().size(), before);
}

TEST_F(ProfileResourceForms, OutParameterStoresWhatTheValueFormReturns)
{
    const string folder = ProfilePath();
    // The folder must exist first, since an ofstream creates no folders. The ofstream below is a
    // temporary, closed at the end of its statement, so the bytes are on disk before the lookups.
    ASSERT_TRUE(xSystem::xPath::Create(eName<eFileNameTag>(folder + "forms/")));
    std::ofstream(xPlatform::ResolvePath(folder + "forms/kept.sav"), std::ios::binary) << "kept";

    struct Case {
        const char* name;
        bool emptyWhenMissing;
        const char* result;
    } const cases[] = {
        {"/forms/kept.sav", true, "@/forms/kept.sav"},
        {"/forms/kept.sav", false, "@/forms/kept.sav"},
        {"/forms/none.sav", false, "@/forms/none.sav"},
        {"/forms/none.sav", true, ""},
    };
    for (const Case& c : cases) {
        // Starts with a wrong value, so that the last case shows the empty result being stored and
        // not just skipped.
        eName<eResourceNameTag> result = "stale";
        ProfileResource(&result, c.name, c.emptyWhenMissing);
        EXPECT_EQ(result, c.result) << c.name << " " << c.emptyWhenMissing;
    }
    // The pointer form with the flag left out; reading through the result shows that the name is
    // really mounted.
    eName<eResourceNameTag> mounted;
    ProfileResource(&mounted, "/forms/kept.sav");
    EXPECT_EQ(Read(mounted), "kept");
    xSystem::Delete(eName<eFileNameTag>(folder + "forms/"));
}

}  // namespace
