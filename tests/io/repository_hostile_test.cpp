// Archives made to hurt: members that share their data, members that inflate
// to more than a member may, and member names that leave the mount folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "io/stream.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/console_capture.h"
#include "tests/support/throwing_handler.h"

using namespace xIo;
using namespace xIo::xRepository;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class HostileArchives : public RepositoryTest {
protected:
    // The warning that a member of the archive is passed over.
    static std::string PassedOver(const std::string& archive, const std::string& member, const std::string& why)
    {
        return "Archive " + eName<eFileNameTag>(archive) + ": member " + member + " is not mounted, " + why +
               " (stream_zip, ";
    }

    xTest::eThrowingHandlerGuard errors;
    xTest::eConsoleCapture console;
};

TEST_F(HostileArchives, MembersSharingDataMountOnlyTheFirst)
{
    // b.set and c.set point at the data of a.set, d.set into the middle of it.
    std::string path = WriteArchive("share.pak", {{"a.set", Pattern(40000)}, {"b.set", "b"}, {"c.set", "c"},
                                                  {"d.set", "d"}, {"e.set", "e"}});
    std::string bytes = ReadFileBytes(path);
    std::vector<size_t> entries = Entries(bytes);
    ASSERT_EQ(entries.size(), 5u);
    Put32(bytes, entries[1] + 42, 0);
    Put32(bytes, entries[2] + 42, 0);
    Put32(bytes, entries[3] + 42, 40);
    WriteFileBytes(path, bytes);

    MountZip(eName<eFileNameTag>(path), "/", 0);
    EXPECT_THAT(ItemNames(), ElementsAre("/a.set", "/e.set"));
    for (const char* member : {"b.set", "c.set", "d.set"})
        EXPECT_THAT(console.Text(), HasSubstr(PassedOver(path, member, "its data overlaps that of a.set")));
    EXPECT_EQ(Read("/a.set"), Pattern(40000));
    EXPECT_EQ(Read("/e.set"), "e");
}

TEST_F(HostileArchives, MemberLargerThanTheSettingAllowsIsPassedOver)
{
    IntSetting limit("g_repositoryMaxMemberSize", 4096);
    std::string path = WriteArchive("big.pak", {{"fits.set", Pattern(4096)}, {"big.set", Pattern(4097)}});
    MountZip(eName<eFileNameTag>(path), "/", 0);
    EXPECT_THAT(ItemNames(), ElementsAre("/fits.set"));
    EXPECT_THAT(console.Text(),
                HasSubstr(PassedOver(path, "big.set",
                                     "it inflates to 4097 bytes, more than the 4096 bytes "
                                     "g_repositoryMaxMemberSize allows")));
    EXPECT_EQ(Read("/fits.set"), Pattern(4096));
}

TEST_F(HostileArchives, MemberThatClaimsFewerBytesGivesNoMore)
{
    // The stated size is cut to 10 in the directory and the local header:
    // inflation stops there, and the check sum of the whole data cannot
    // match, so the member reads as 10 zeros.
    std::string path = WriteArchive("short.pak", {{"a.set", Pattern(30000)}});
    std::string bytes = ReadFileBytes(path);
    Put32(bytes, Entries(bytes)[0] + 24, 10);
    Put32(bytes, 22, 10);
    WriteFileBytes(path, bytes);
    MountZip(eName<eFileNameTag>(path), "/", 0);
    EXPECT_EQ(GetSize("/a.set"), 10);
    EXPECT_EQ(Read("/a.set"), std::string(10, '\0'));
    EXPECT_THAT(console.Text(), HasSubstr("member a.set cannot be read"));
}

TEST_F(HostileArchives, MemberNamesStayInsideTheMountFolder)
{
    const char* outside[] = {"//disk/x.set", "\\\\disk\\y.set", "/abs.set", "../up.set",
                             "in/../../up.set", "@/../profile.set", "c:/drive.set", "D:\\drive.set",
                             "e:drive.set"};
    std::vector<ArchiveMember> members{{"in/ok.set", "ok"}};
    for (const char* name : outside)
        members.push_back({name, "bad"});
    std::string path = WriteArchive("names.pak", members);
    for (const char* root : {"/", "/mods/"}) {
        SCOPED_TRACE(root);
        Clear();
        console.Clear();
        MountZip(eName<eFileNameTag>(path), root, 0);
        EXPECT_THAT(ItemNames(), ElementsAre(std::string(root) + "in/ok.set"));
        for (const char* name : outside)
            EXPECT_THAT(console.Text(), HasSubstr(PassedOver(path, name, "its name leads outside the folder it is "
                                                                         "mounted in")));
    }
    EXPECT_FALSE(Exist("//disk/x.set"));
}

}  // namespace
