// Profile twins of resources: "@" names backed by files in the profile folder.
#include <gtest/gtest.h>

#include <fstream>

#include "io/folders.h"
#include "io/repository.h"
#include "io/system.h"
#include "platform/file_system.h"
#include "tests/support/repository_fixture.h"

using namespace xIo;

namespace {

using ProfileResourceTest = RepositoryTest;

TEST_F(ProfileResourceTest, AnExistingProfileFileIsMountedAtItsTwin)
{
    const string folder = ProfilePath();
    ASSERT_TRUE(xSystem::xPath::Create(eName<eFileNameTag>(folder + "save/")));
    // The profile name is lower-cased; the disk spells the documents folder its own way.
    std::ofstream(xPlatform::ResolvePath(folder + "save/slot1.sav"), std::ios::binary) << "saved";

    const eName<eResourceNameTag> twin = ProfileResource("/save/slot1.sav", true);
    EXPECT_EQ(twin, "@/save/slot1.sav");
    EXPECT_TRUE(xRepository::Exist(twin));
    EXPECT_EQ(Read(twin), "saved");
    xSystem::Delete(eName<eFileNameTag>(folder + "save/"));
}

TEST_F(ProfileResourceTest, AMissingProfileFileMountsNothing)
{
    const size_t before = xRepository::Items().size();
    EXPECT_EQ(ProfileResource("/save/none.sav", false), "@/save/none.sav");
    EXPECT_EQ(ProfileResource("/save/none.sav", true), "");
    EXPECT_EQ(xRepository::Items().size(), before);
}

} // namespace
