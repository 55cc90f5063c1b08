// The profile list in the profile folder: a round trip, a missing list and
// active indices outside the four slots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/user/user_profile_manager.h"
#include "io/folders.h"
#include "tests/game/support/log_capture.h"

namespace {

class ProfileManagerTest : public ::testing::Test {
protected:
    ProfileManagerTest() { Remove(); }
    ~ProfileManagerTest() override { Remove(); }

    static std::string ListPath() { return std::string(xIo::ProfilePath().c_str()) + ProfileManager::kListFile; }
    static void Remove()
    {
        std::error_code error;
        std::filesystem::remove_all(std::string(xIo::ProfilePath().c_str()) + "profiles", error);
    }
    static void WriteList(const std::string& xml)
    {
        std::filesystem::create_directories(std::filesystem::path(ListPath()).parent_path());
        std::ofstream(ListPath()) << xml;
    }
    ReportRecorder reports;
};

TEST_F(ProfileManagerTest, TheListRoundTripsWithItsActiveProfile)
{
    ProfileManager saved;
    saved.SetProfileName(0, "Anna");
    saved.SetProfileName(2, "Bj\xF6rn Ironside");
    saved.SelectActive(2);
    ASSERT_EQ(saved.GetActiveProfileName(), "Bj\xF6rn Ironside");
    saved.SaveList();

    ProfileManager loaded;
    EXPECT_EQ(loaded.LoadList(), 2);
    EXPECT_EQ(loaded.GetProfileName(0), "Anna");
    EXPECT_EQ(loaded.GetProfileName(1), "");
    EXPECT_EQ(loaded.GetProfileName(2), "Bj\xF6rn Ironside");
    EXPECT_EQ(loaded.ActiveIndex(), -1);   // LoadList alone selects nothing

    ProfileManager reloaded;
    EXPECT_TRUE(reloaded.Reload());
    EXPECT_EQ(reloaded.GetActiveProfileName(), "Bj\xF6rn Ironside");
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(ProfileManagerTest, AMissingListGivesNoProfileAndSavingWithoutOneWritesNothing)
{
    ProfileManager profiles;
    EXPECT_EQ(profiles.LoadList(), -1);
    EXPECT_FALSE(profiles.Reload());
    EXPECT_EQ(profiles.GetActiveProfileName(), "");
    profiles.SetProfileName(1, "Anna");
    profiles.SaveList();   // none active
    EXPECT_FALSE(std::filesystem::exists(ListPath()));
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(ProfileManagerTest, ActiveIndicesOutsideTheFourSlotsGiveMinusOne)
{
    for (const char* active : {"-1", "4", "-7", "2147483647"}) {
        WriteList(std::string("<profiles><profile><i_index>0</i_index><s_name>Anna</s_name></profile><i_active>") +
                  active + "</i_active></profiles>");
        ProfileManager profiles;
        EXPECT_EQ(profiles.LoadList(), -1) << active;
        EXPECT_EQ(profiles.GetProfileName(0), "Anna") << active;
        EXPECT_FALSE(profiles.Reload()) << active;
    }
    // An entry's slot outside 0..3 is reported and skipped; an active slot
    // without a profile selects none.
    WriteList("<profiles><profile><i_index>5</i_index><s_name>Far</s_name></profile><i_active>3</i_active></profiles>");
    ProfileManager profiles;
    EXPECT_EQ(profiles.LoadList(), 3);
    EXPECT_FALSE(profiles.Reload());
    ASSERT_FALSE(reports.lines.empty());
    EXPECT_EQ(reports.lines.front(), "User/ProfileManager(0) : Profile index 5 outside 0..3 skipped.");
}

TEST_F(ProfileManagerTest, AnUnreadableListIsReportedAndGivesMinusOne)
{
    WriteList("<profiles><profile>");
    ProfileManager profiles;
    EXPECT_EQ(profiles.LoadList(), -1);
    ASSERT_FALSE(reports.lines.empty());
    EXPECT_EQ(reports.lines.back(), "User/ProfileManager(0) : Cannot load \"" + ListPath() + "\" document.");
}

}  // namespace
