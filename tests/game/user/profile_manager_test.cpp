// The profile slots and their list, the profile file, adding, activating
// and deleting profiles, the time stamp of quick saves and the profiles'
// console commands. Everything lies in the tests' own profile folder.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/event_value.h"
#include "game/gamestates/gamestates_application.h"
#include "game/saveload/saveload_game.h"
#include "game/user/user_campaign_statistics.h"
#include "game/user/user_profile_console.h"
#include "game/user/user_profile_manager.h"
#include "io/folders.h"
#include "platform/file_system.h"
#include "tests/game/engine_control/engine_commands_support.h"
#include "tests/game/support/event_recorder.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/console_capture.h"

namespace {

namespace fs = std::filesystem;

// The slot list's changes: the index, or the name AddProfile passes.
class SlotChanges : public eEventable {
public:
    // Listening starts with construction, so a test sees just the changes made after it declares
    // this object.
    SlotChanges() { SetHandler(ProfileManager::EVENT_PROFILES_CHANGED); }
    void HandleEvent(eEvent& event) override
    {
        // The same event carries either a string or an int32_t. Both are kept as text in order of
        // arrival, so clearing slot 1 and then naming it "Bo" gives "1", "Bo". Data of another
        // type is passed over.
        if (const auto* name = dynamic_cast<const eEventValue<const string>*>(event.Data()))
            seen.push_back(*name->value);
        else if (const auto* index = dynamic_cast<const eEventValue<int32_t>*>(event.Data()))
            seen.push_back(std::to_string(*index->value));
    }
    std::vector<std::string> seen;
};

// The folder is removed before and after each test, so files left by an interrupted run cannot
// change the next one.
class ProfileManagerTest : public ::testing::Test {
protected:
    ProfileManagerTest() { Remove(); }
    ~ProfileManagerTest() override
    {
        // The statistics belong to the one Application instance, not to the ProfileManager a test
        // creates, so campaigns would otherwise carry over into later tests.
        Game::Application::Instance().Statistics().Clear();
        Remove();
    }

    static fs::path Profiles() { return fs::path(xPlatform::ResolvePath(std::string(xIo::ProfilePath()))) / "profiles"; }
    static void Remove()
    {
        // With an error code the removal does not throw, which matters because this also runs in
        // the destructor.
        std::error_code error;
        fs::remove_all(Profiles(), error);
    }
    static void WriteList(const std::string& text)
    {
        // The output stream creates no folders, and the fixture has just removed this one.
        fs::create_directories(Profiles());
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before a manager reads it.
        std::ofstream(Profiles() / "profiles.list") << text;
    }
    static std::string Bytes(const fs::path& file)
    {
        // Binary mode keeps the \r\n pairs as they are; text mode could turn them into \n on some
        // platforms and the exact comparisons would fail.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    ReportRecorder reports;
};

TEST_F(ProfileManagerTest, TheSlotListKeepsAllFourSlotsAndTheActiveOne)
{
    ProfileManager saved;
    ASSERT_TRUE(saved.AddProfile("Anna"));
    saved.SetProfileName(2, "Bj\xC3\xB6rn Ironside");
    saved.SaveList();
    // Free slots are written too, with an empty name, so the list has four profile lines followed
    // by the active index.
    EXPECT_EQ(Bytes(Profiles() / "profiles.list"), "{profile 0 \"Anna\"}\r\n{profile 1 \"\"}\r\n"
                                                   "{profile 2 \"Bj\xC3\xB6rn Ironside\"}\r\n{profile 3 \"\"}\r\n"
                                                   "{active 0}\r\n");
    EXPECT_FALSE(fs::exists(Profiles() / "profiles.list.new"));

    ProfileManager loaded;
    EXPECT_TRUE(loaded.Init());
    EXPECT_EQ(loaded.ActiveIndex(), 0);
    EXPECT_EQ(loaded.GetActiveProfileName(), "Anna");
    EXPECT_EQ(loaded.GetProfileName(1), "");
    EXPECT_EQ(loaded.GetProfileName(2), "Bj\xC3\xB6rn Ironside");
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(ProfileManagerTest, ListEntriesOutsideTheSlotsAreIgnored)
{
    struct Row {
        const char* list;
        int active;
        const char* slot0;
    };
    // An active index counts just when it lies in 0 to 3 and its slot has a name. In the last row
    // the line break makes the name invalid, so slot 0 stays free and {active 0} gives -1.
    const Row rows[] = {
        {"{profile 7 \"Far\"} {profile 0 \"Anna\"} {active 9}", -1, "Anna"},
        {"{profile 0 \"Anna\"} {active 0}", 0, "Anna"},
        {"{profile 0 \"Anna\"} {active -1}", -1, "Anna"},
        {"{profile 0 \"Anna\"} {active 4}", -1, "Anna"},
        {"{profile 0 \"Anna\"} {active 2}", -1, "Anna"},   // a free slot
        {"{other {deep 1}} {profile 0 \"Anna\"} {active 0}", 0, "Anna"},
        {"{profile 0 \"Line\\nbreak\"} {active 0}", -1, ""},
    };
    for (const Row& row : rows) {
        WriteList(row.list);
        ProfileManager profiles;
        EXPECT_EQ(profiles.LoadList(), row.active) << row.list;
        EXPECT_EQ(profiles.GetProfileName(0), row.slot0) << row.list;
        for (int i = 1; i < ProfileManager::kMaxProfiles; ++i)
            EXPECT_EQ(profiles.GetProfileName(i), "") << row.list;
    }
    // A list cut short is reported and gives none.
    WriteList("{profile 0 \"Anna\"} {active");
    ProfileManager profiles;
    reports.lines.clear();
    EXPECT_FALSE(profiles.Init());
    EXPECT_FALSE(reports.lines.empty());
}

TEST_F(ProfileManagerTest, AMissingListLeavesNoProfileAndWritesNothing)
{
    ProfileManager profiles;
    EXPECT_FALSE(profiles.Init());
    EXPECT_EQ(profiles.ActiveIndex(), -1);
    EXPECT_EQ(profiles.GetActiveProfileName(), "");
    // The slot now has a name, but no profile is active, and SaveList creates no file.
    profiles.SetProfileName(1, "Anna");
    profiles.SaveList();
    EXPECT_FALSE(fs::exists(Profiles() / "profiles.list"));
}

TEST_F(ProfileManagerTest, AddingTakesTheFirstFreeSlotAndMakesItActive)
{
    SlotChanges added;
    EventRecorder<ProfileActivated> activated(ProfileManager::EVENT_PROFILE_ACTIVATED);
    ProfileManager profiles;
    profiles.SetProfileName(0, "Anna");
    profiles.SetProfileName(2, "Cora");
    // Slots 0 and 2 are taken, so "Bo" goes to 1 and "Dag" later to 3. After that all four are
    // full and "Eir" is refused without disturbing slot 3.
    ASSERT_TRUE(profiles.AddProfile("Bo"));
    EXPECT_EQ(profiles.ActiveIndex(), 1);
    // The slot is cleared first, then filled.
    EXPECT_EQ(added.seen, (std::vector<std::string>{"1", "Bo"}));
    ASSERT_EQ(activated.records.size(), 1u);
    // No profile was active before, so this activation does not count as a change. The next one,
    // from slot 1 to 3, does.
    EXPECT_FALSE(activated.records[0].changed);
    EXPECT_EQ(activated.records[0].index, 1);
    ASSERT_TRUE(profiles.AddProfile("Dag"));
    EXPECT_EQ(profiles.ActiveIndex(), 3);
    EXPECT_TRUE(activated.records.back().changed);
    EXPECT_FALSE(profiles.AddProfile("Eir"));
    EXPECT_EQ(profiles.GetProfileName(3), "Dag");
    // Names a slot cannot take.
    ProfileManager other;
    // Refused are the empty name, 65 characters and names with control characters such as a tab.
    // The 64 characters accepted below mark the upper bound.
    for (const std::string& name : {std::string(), std::string(65, 'n'), std::string("Tab\tbed"),
                                    std::string("Bell\x07")})
        EXPECT_FALSE(other.AddProfile(name)) << name;
    EXPECT_TRUE(other.AddProfile(std::string(64, 'n')));
}

TEST_F(ProfileManagerTest, AProfileWithoutAFileIsWrittenOnItsFirstActivation)
{
    size_t createdCount = 0;
    struct Counter : eEventable {
        // The count is held by reference, so it must outlive the counter; it is declared first for
        // that reason.
        explicit Counter(size_t& count) : count(count) { SetHandler(Profile::EVENT_PROFILE_CREATED); }
        void HandleEvent(eEvent&) override { ++count; }
        size_t& count;
    } counter(createdCount);
    ProfileManager profiles;
    ASSERT_TRUE(profiles.AddProfile("Anna"));
    EXPECT_EQ(createdCount, 1u);
    // Slot n keeps its profile in n/n.profile, with the saves folder beside it.
    const fs::path file = Profiles() / "0" / "0.profile";
    ASSERT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(Bytes(file), "{version 1}\r\n{campaigns}\r\n{single_missions}\r\n{multiplayer_missions}\r\n"
                           "{online {nick \"\"}\r\n\t{email \"\"}\r\n}\r\n"
                           "{last_saves {single \"\"}\r\n\t{campaign \"\"}\r\n}\r\n");
    EXPECT_TRUE(fs::is_directory(Profiles() / "0" / "saves"));
    // Activating it again reads the file.
    EXPECT_TRUE(profiles.SetActiveProfile(0));
    EXPECT_EQ(createdCount, 1u);

    // Another profile starts without the last saves of the one before.
    Game::SaveLoad::SaveLoadManager::SetLastSaveName(true, "QuickSave-140609_18-05-09");
    // The last save names are static, shared by all profiles. Adding "Bo" also activates him, so
    // Anna's file has to take the name before it is emptied for him; going back to slot 0 reads it
    // in again.
    ASSERT_TRUE(profiles.AddProfile("Bo"));
    EXPECT_NE(Bytes(Profiles() / "1" / "1.profile").find("{campaign \"\"}"), std::string::npos);
    EXPECT_EQ(Game::SaveLoad::SaveLoadManager::LastSaveName(true), "");
    // The first one kept its own.
    ASSERT_TRUE(profiles.SetActiveProfile(0));
    EXPECT_EQ(Game::SaveLoad::SaveLoadManager::LastSaveName(true), "QuickSave-140609_18-05-09");
    // The static name would otherwise stay set for later tests.
    Game::SaveLoad::SaveLoadManager::SetLastSaveName(true, "");
}

TEST_F(ProfileManagerTest, AProfileKeepsItsAccountStatisticsAndLastSaves)
{
    ProfileManager profiles;
    ASSERT_TRUE(profiles.AddProfile("Anna"));
    profiles.GetProfile().nick = "anna";
    profiles.GetProfile().email = "anna@example.org";
    Game::Application::Instance().Statistics().GetCampaign("North").completed = true;
    Game::SaveLoad::SaveLoadManager::SetLastSaveName(false, "Ford");
    // SaveList writes the active profile's file as well as the list: account, statistics and last
    // saves all come back from it below.
    profiles.SaveList();
    // The shared state is emptied so that what is found after Init can have come just from the
    // file.
    Game::Application::Instance().Statistics().Clear();
    Game::SaveLoad::SaveLoadManager::SetLastSaveName(false, "");

    ProfileManager loaded;
    ASSERT_TRUE(loaded.Init());
    EXPECT_EQ(loaded.GetProfile().nick, "anna");
    EXPECT_EQ(loaded.GetProfile().email, "anna@example.org");
    const auto* north = Game::Application::Instance().Statistics().FindCampaign("North");
    ASSERT_NE(north, nullptr);
    EXPECT_TRUE(north->completed);
    EXPECT_EQ(Game::SaveLoad::SaveLoadManager::LastSaveName(false), "Ford");
    Game::SaveLoad::SaveLoadManager::SetLastSaveName(false, "");
}

TEST_F(ProfileManagerTest, ANewerProfileIsReportedAndStillRead)
{
    // Five campaigns for four slots: C0 to C3 fill them and C4 is the one reported.
    std::string campaigns;
    for (int i = 0; i < 5; ++i)
        campaigns += "{campaign {name \"C" + std::to_string(i) + "\"}} ";
    fs::create_directories(Profiles() / "1");
    // Unknown entries stand before, between and inside the known ones. The email after {extra 3}
    // is still read, so an unknown entry is skipped whole, with its nested braces, and reading
    // goes on behind it.
    std::ofstream(Profiles() / "1" / "1.profile")
        << "{player {name \"old\" {deep 1}}} {version 2} {campaigns " << campaigns
        << "} {online {nick \"bo\"} {extra 3} {email \"bo@example.org\"}} {unknown 5}";
    WriteList("{profile 1 \"Bo\"} {active 1}");
    ProfileManager profiles;
    ASSERT_TRUE(profiles.Init());
    EXPECT_EQ(profiles.GetProfile().nick, "bo");
    EXPECT_EQ(profiles.GetProfile().email, "bo@example.org");
    EXPECT_EQ(Game::Application::Instance().Statistics().Count(), 4u);
    ASSERT_GE(reports.lines.size(), 2u);
    EXPECT_EQ(reports.lines[0], "user/Profile(0) : Newer version!");
    EXPECT_NE(reports.lines[1].find("C4"), std::string::npos) << reports.lines[1];
}

TEST_F(ProfileManagerTest, DeletingTheActiveProfileRemovesItsSavesAndFolder)
{
    ProfileManager profiles;
    ASSERT_TRUE(profiles.AddProfile("Anna"));
    const fs::path save = Profiles() / "0" / "saves" / "singles" / "Save0";
    fs::create_directories(save);
    std::ofstream(save / "info.sav") << "{name \"Ford\"}";
    // Adding "Bo" makes slot 1 active, so the return to slot 0 is a real switch and the save
    // manager lists Anna's folder anew, now with Save0 in it.
    ASSERT_TRUE(profiles.AddProfile("Bo"));
    ASSERT_TRUE(profiles.SetActiveProfile(0));
    ASSERT_EQ(profiles.GetSaveLoadManager().Count(), 1u);

    // Another slot goes alone.
    profiles.DeleteProfile(1);
    EXPECT_FALSE(fs::exists(Profiles() / "1"));
    EXPECT_EQ(profiles.ActiveIndex(), 0);
    EXPECT_TRUE(fs::exists(save / "info.sav"));

    // Declared after slot 1 was deleted, so just the change of slot 0 is recorded.
    SlotChanges changed;
    // Deleting the active profile leaves none active: the index becomes -1 rather than moving to
    // another slot, and the save list is emptied along with the folder.
    profiles.DeleteProfile(0);
    EXPECT_EQ(profiles.ActiveIndex(), -1);
    EXPECT_EQ(profiles.GetProfileName(0), "");
    EXPECT_TRUE(profiles.GetSaveLoadManager().IsEmpty());
    EXPECT_FALSE(fs::exists(Profiles() / "0"));
    EXPECT_EQ(changed.seen, std::vector<std::string>{"0"});
}

TEST_F(ProfileManagerTest, ASlotFolderThatIsALinkIsNotFollowed)
{
    // This folder lies beside the profiles folder, where the fixture's Remove does not reach, so
    // the test deletes it itself at the end.
    const fs::path outside = Profiles().parent_path() / "profile_outside";
    fs::create_directories(outside);
    std::ofstream(outside / "keep.txt") << "keep";
    ProfileManager profiles;
    ASSERT_TRUE(profiles.AddProfile("Anna"));
    ASSERT_TRUE(profiles.AddProfile("Bo"));
    fs::remove_all(Profiles() / "0");
    // The link takes the place of the real slot folder, which had to be removed first because the
    // path must be free.
    fs::create_directory_symlink(outside, Profiles() / "0");
    profiles.DeleteProfile(0);
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    // Removing the link deletes the link alone, not the folder it points to, which goes next.
    fs::remove(Profiles() / "0");
    fs::remove_all(outside);
}

TEST(SaveTimeStampTest, DayMonthYearThenTheTime)
{
    std::tm june{};
    // std::tm counts years from 1900 and months from 0, so 109 is 2009 and 5 is June. With day 14
    // that gives "140609", and the time follows as "18-05-09".
    june.tm_year = 109;
    june.tm_mon = 5;
    june.tm_mday = 14;
    june.tm_hour = 18;
    june.tm_min = 5;
    june.tm_sec = 9;
    EXPECT_EQ(Game::SaveTimeStamp(june), "140609_18-05-09");
    // The current time cannot be predicted, so just the length is checked: 6 digits, an underscore
    // and 8 characters of time.
    EXPECT_EQ(Game::SaveTimeStamp().size(), 15u);
}

TEST_F(ProfileManagerTest, TheConsoleNamesTheSlotsAndTheActiveProfile)
{
    Game::ProfileConsole::Register();
    // The commands work on the application's own manager, which outlives this test, so the test
    // requires that no profile is active at the start and deletes the one it adds.
    ProfileManager& profiles = *Game::Application::Instance().GetProfileManager();
    ASSERT_EQ(profiles.ActiveIndex(), -1);
    xTest::eConsoleCapture capture;
    RunCommand("vhGetActiveProfile");
    RunCommand("vhEnumProfiles");
    // The first line answers vhGetActiveProfile; the other four are the slots, all free.
    EXPECT_EQ(capture.Lines(), (strings{"''\n", "''\n", "''\n", "''\n", "''\n"}));
    // The second argument picks the slot: "Anna" goes to 2 although 0 and 1 are free.
    RunCommand("vhAddProfile", {Text("Anna"), Int(2)});
    EXPECT_EQ(profiles.ActiveIndex(), 2);
    EXPECT_TRUE(fs::exists(Profiles() / "profiles.list"));
    capture.Clear();
    RunCommand("vhGetActiveProfile");
    EXPECT_EQ(capture.Lines(), strings{"'Anna'\n"});
    RunCommand("vhDeleteProfile", {Int(2)});
    EXPECT_EQ(profiles.ActiveIndex(), -1);
    EXPECT_EQ(profiles.GetProfileName(2), "");
    // The slot was just emptied, so it cannot be activated and the index stays at -1.
    RunCommand("vhSetActiveProfile", {Int(2)});
    EXPECT_EQ(profiles.ActiveIndex(), -1);
}

}  // namespace
