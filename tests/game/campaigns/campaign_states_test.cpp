// The campaigns' states: the current campaign, the states kept in the
// profile's campaign statistics and taken back, the graph's consistency and
// its dump.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/user/user_campaign_statistics.h"
#include "io/folders.h"
#include "support/console_capture.h"
#include "tests/game/campaigns/campaign_builder.h"
#include "tests/game/support/log_capture.h"

namespace {

// Exercises a campaigns manager over a small graph of two like campaigns, North and South, each
// with a level "a" linked to a level "b". The fixture builds the graph afresh for each test. Tests
// then select a campaign, pass states through the profile's statistics and back, break the graph
// to see validation fail, or write the dump and read its bytes. Some of them also touch things
// outside the fixture, such as output flags, the profile name and files in the profile folder, and
// put these back or remove them at their end.
class CampaignStatesTest : public testing::Test {
protected:
    CampaignStatesTest()
    {
        // Both campaigns use the same level names, so a change that lands in the wrong campaign
        // shows up in the checks.
        for (const char* name : {"North", "South"}) {
            Campaigns::Campaign& campaign = campaigns.Graph().emplace_back();
            campaignTest::Name(campaign, name);
            campaignTest::AddLevel(campaign, "a", true);
            campaignTest::AddLevel(campaign, "b");
            campaignTest::Link(campaign, "a", {"b"});
        }
    }
    // The positions follow the order of the names in the constructor: North is 0 and South is 1.
    Campaigns::Campaign& North() { return campaigns.Graph()[0]; }
    Campaigns::Campaign& South() { return campaigns.Graph()[1]; }
    static void Complete(Campaigns::Campaign& campaign, const char* level)
    {
        // The level must exist, as the result of FindLevel is used without a check. The 3 is the
        // completion result, which later appears in the saved level state.
        campaign.CompleteLevel(campaign.FindLevel(level)->levelName, 3);
    }

    Game::CampaignsManager campaigns;
    // The profile's statistics: large, kept off the stack.
    std::unique_ptr<Game::CampaignStatistics> statisticsHeld = std::make_unique<Game::CampaignStatistics>();
};

TEST_F(CampaignStatesTest, ACampaignIsMadeCurrentByNameAndNoneForAnUnknownName)
{
    EXPECT_TRUE(campaigns.MakeCurrent("South"));
    EXPECT_EQ(campaigns.GetCurrentCampaignIndex(), 1);
    EXPECT_EQ(campaigns.GetCurrentCampaignPtr(), &South());
    EXPECT_EQ(&campaigns.GetCurrentCampaign(), &South());
    // Names match by case. The failed call also drops the earlier choice: the index goes from 1 to
    // -1 instead of staying on South.
    EXPECT_FALSE(campaigns.MakeCurrent("south"));
    EXPECT_EQ(campaigns.GetCurrentCampaignIndex(), -1);
    EXPECT_EQ(campaigns.GetCurrentCampaignPtr(), nullptr);
}

TEST_F(CampaignStatesTest, WithoutACurrentCampaignTheReferenceIsReportedAndAnEmptyCampaignAnswers)
{
    // With two campaigns, -1 lies below the valid indices and 2 is the first one past them.
    for (const int index : {-1, 2}) {
        ReportRecorder reports;
        campaigns.SetCurrentCampaignIndex(index);
        EXPECT_EQ(campaigns.GetCurrentCampaignPtr(), nullptr) << index;
        const Campaigns::Campaign& answer = campaigns.GetCurrentCampaign();
        EXPECT_TRUE(answer.levels.empty()) << index;
        EXPECT_NE(&answer, &North());
        EXPECT_NE(&answer, &South());
        // The recorder is new for each index, so this one line is all that the setter, the pointer
        // and the reference calls report together.
        ASSERT_EQ(reports.lines.size(), 1u) << index;
        EXPECT_NE(reports.lines[0].find("Current campaign not set (" + std::to_string(index) + ")"),
                  std::string::npos)
            << reports.lines[0];
    }
    campaigns.SetCurrentCampaignIndex(-1);
}

TEST_F(CampaignStatesTest, StatesGoIntoTheStatisticsByNameAndComeBackOrAreReset)
{
    Complete(North(), "a");
    North().completed = true;
    Game::CampaignStatistics& statistics = *statisticsHeld;
    // The lord is added before saving to show that saving updates an entry already there instead
    // of replacing it. North's entry is reused and South's is added, hence the count of 2 below.
    statistics.GetCampaign("North").lords.TryPushBack({});
    campaigns.SaveCampaignStates(statistics);
    ASSERT_EQ(statistics.Count(), 2u);
    EXPECT_TRUE(statistics.FindCampaign("North")->completed);
    EXPECT_EQ(statistics.FindCampaign("North")->lords.size(), 1u) << "the lords stay";
    ASSERT_EQ(statistics.FindCampaign("North")->levels.size(), 2u);
    EXPECT_EQ(statistics.FindCampaign("North")->levels[0], (Campaigns::LevelStateInfo{"a", 3, false}));

    // Clearing the graph first means that whatever North has after the load came from the
    // statistics.
    campaigns.ResetCampaignStates();
    EXPECT_FALSE(North().completed);
    EXPECT_EQ(North().FindLevel("a")->state, Campaigns::LEVEL_AVAILABLE);
    EXPECT_TRUE(North().completionOrder.empty());
    // South's progress is made after the save, so the statistics do not know of it and the load
    // must take it away again.
    Complete(South(), "a");
    campaigns.LoadCampaignStates(statistics);
    EXPECT_TRUE(North().completed);
    EXPECT_EQ(North().FindLevel("a")->state, Campaigns::LEVEL_COMPLETED);
    ASSERT_EQ(North().completionOrder.size(), 1u);
    EXPECT_EQ(North().completionOrder[0].ToStringSlow(), "a");
    // South's state in the statistics is the fresh one saved above.
    EXPECT_EQ(South().FindLevel("a")->state, Campaigns::LEVEL_AVAILABLE);
    EXPECT_FALSE(South().completed);
}

TEST_F(CampaignStatesTest, LoadingStatesNeverClearsAFinishedFlagAndResetsACampaignTheStatisticsLack)
{
    North().completed = true;
    Complete(South(), "a");
    // This makes an entry for North without setting its finished flag, so the flag that survives
    // the load is the one set on the campaign above.
    statisticsHeld->GetCampaign("North");
    // The entry differs from South's name only in case and holds a completed "a". If names were
    // matched loosely, that level would come back completed.
    statisticsHeld->GetCampaign("south").levels.TryPushBack({"a", 3, false});
    campaigns.LoadCampaignStates(*statisticsHeld);
    EXPECT_TRUE(North().completed);
    EXPECT_EQ(South().FindLevel("a")->state, Campaigns::LEVEL_AVAILABLE) << "names match exactly";
    // A reset level has -3 as its last result, so neither the 3 from completing it nor the 3 in
    // the statistics is left.
    EXPECT_EQ(South().FindLevel("a")->lastCompleteResult, -3);
}

TEST_F(CampaignStatesTest, AGraphWithAnIndexOutsideOrARecordOutsideItsPoolFailsItsValidation)
{
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    // The untouched graph passes with no campaign selected, so the failure below comes from the
    // two changes made after it.
    EXPECT_TRUE(campaigns.Validate());
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    campaigns.SetCurrentCampaignIndex(5);
    // The array is static, so its characters outlive the reference to them. They lie outside the
    // graph's pool, and 9 is the length of the word.
    static const char outside[] = "Elsewhere";
    South().locNameKey = StdLib::RefString{outside, 9};
    EXPECT_FALSE(campaigns.Validate());
    std::string logged;
    for (const std::string& line : errors.Lines())
        logged += line;
    EXPECT_NE(logged.find("the campaign graph is inconsistent"), std::string::npos) << logged;
    EXPECT_NE(logged.find("charPool.IsIn(locNameKey)"), std::string::npos) << logged;
    South().locNameKey = {};
    campaigns.SetCurrentCampaignIndex(-1);
}

TEST_F(CampaignStatesTest, TheLevelBeingPlayedMustBeACampaignsLevel)
{
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    for (const char* level : {"b", "a"}) {
        campaigns.CurrentLevelName(level);
        EXPECT_TRUE(campaigns.Validate()) << level;
    }
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    // Both levels passed in lower case, so a capital B fails on case alone.
    campaigns.CurrentLevelName("B");
    EXPECT_FALSE(campaigns.Validate());
    std::string logged;
    for (const std::string& line : errors.Lines())
        logged += line;
    EXPECT_NE(logged.find("isFound"), std::string::npos) << logged;
    EXPECT_NE(logged.find("B"), std::string::npos) << logged;
    campaigns.CurrentLevelName("");
}

TEST_F(CampaignStatesTest, TheDumpIsTheGraphInItsFileLayoutAndLeavesTheGraphAsItWas)
{
    const std::string folder(xIo::ProfilePath());
    std::filesystem::create_directories(folder);
    // A plain file stands where the second dump wants a folder, so "blocker/graph_dump.md" cannot
    // be opened and the error path runs.
    std::ofstream(folder + "blocker") << "a file, not a folder";
    OutputFlagsGuard flags(Debug::OUTPUT_LOG);
    LogCapture lines(StdLib::LogManager::CHANNEL_STD);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    Complete(North(), "a");
    // The address is kept because the file holds offsets where the graph holds pointers. The
    // comparison near the end shows that saving left the live pointer as it was.
    const char* before = North().levels[1].levelName.str;
    campaigns.SaveGraph("Graph_Dump.md");
    campaigns.SaveGraph("blocker/graph_dump.md");
    std::string logged, failed;
    for (const std::string& line : lines.Lines())
        logged += line;
    for (const std::string& line : errors.Lines())
        failed += line;
    EXPECT_NE(logged.find("[Debug]"), std::string::npos) << logged;
    EXPECT_NE(logged.find("Write dump: '" + folder + "Graph_Dump.md'"), std::string::npos) << logged;
    EXPECT_NE(failed.find("Cannot write dump: '" + folder + "blocker/graph_dump.md'"), std::string::npos) << failed;

    std::ifstream dump(folder + "Graph_Dump.md", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(dump)), std::istreambuf_iterator<char>());
    // The size is 4 leading bytes plus a record of 175292 bytes. Offsets in the record count from
    // after those 4 bytes, so the helpers below add 4 to each.
    ASSERT_EQ(bytes.size(), 175296u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xAC\x61\x09\x00", 4));
    EXPECT_EQ(bytes.substr(4, 16), "GraphStart@@@@@@");
    // Reads a little-endian word, highest byte first: bytes 02 00 00 00 give 2. The cast to
    // uint8_t keeps a byte of 0x80 or more from being sign-extended.
    const auto word = [&](size_t at) {
        uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | uint8_t(bytes[4 + at + size_t(i)]);
        return value;
    };
    EXPECT_EQ(word(16), 2u);
    // A reference is an offset into the record, and its characters are there.
    const auto text = [&](size_t at) {
        // A reference is two words, the offset and then the length. The offset must fall inside
        // the 175292-byte record.
        EXPECT_LT(word(at), 175292u);
        return bytes.substr(4 + word(at), word(at + 4));
    };
    // The campaigns start at 20, after the 16-byte mark and the 4-byte count. One campaign takes
    // 43508 bytes, so South begins at 43528.
    const size_t south = 20 + 43508;
    EXPECT_EQ(text(south + 41636), "South");
    // North's level list is 1072 bytes into the campaign, with its count first, so "a" starts at
    // 20 + 1072 + 4 = 1096. A level takes 1448 bytes, which puts "b" at 2544 and its name
    // reference at 2560.
    EXPECT_EQ(text(20 + 1072 + 4 + 1448 + 16), "b") << "North's second level";
    EXPECT_EQ(text(20 + 43232 + 4), "a") << "North's completion order";
    EXPECT_EQ(word(20 + 1072 + 4 + 1344), 1u) << "a is completed";
    EXPECT_EQ(word(20 + 1072 + 4 + 1168), 1u) << "a has one child";
    // The child is stored as the offset of its level record, 2544, the same place from which the
    // name "b" was read above.
    EXPECT_EQ(word(20 + 1072 + 4 + 1172), 20u + 1072 + 4 + 1448) << "the child is b";
    // The word is read unsigned, so the cast turns 0xFFFFFFFF into -1.
    EXPECT_EQ(int32_t(word(175248)), -1);
    EXPECT_EQ(North().levels[1].levelName.str, before);
    EXPECT_EQ(North().FindLevel("a")->state, Campaigns::LEVEL_COMPLETED);
    std::filesystem::remove(folder + "blocker");
    std::filesystem::remove(folder + "Graph_Dump.md");
}

// The dump takes the profile folder again when the profile changes, and
// makes it again when it has gone since.
TEST_F(CampaignStatesTest, TheDumpFollowsTheProfileAndMakesItsFolderAgain)
{
    const xIo::eName<xIo::eFileNameTag> previous = xIo::ProfileName();
    const std::string first(xIo::ProfilePath());
    campaigns.SaveGraph("Dump_Follow.md");
    EXPECT_TRUE(std::filesystem::exists(first + "Dump_Follow.md"));
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    xIo::ProfileName(xIo::eName<xIo::eFileNameTag>(("Varn_Dump_Test_" + std::to_string(::getpid())).c_str()));
    const std::string second(xIo::ProfilePath());
    // This must stop the test, not just mark it failed: the loop deletes the second folder with
    // all it holds, and if the paths were equal that would be the original profile's folder.
    ASSERT_NE(second, first);
    // The second round deletes the folder that the first round's dump has just been written to, so
    // a manager that made the folder only once per profile would fail here.
    for (int round = 0; round < 2; ++round) {
        std::filesystem::remove_all(second);
        campaigns.SaveGraph("Dump_Follow.md");
        EXPECT_EQ(std::filesystem::file_size(second + "Dump_Follow.md"), 175296u) << round;
    }
    std::filesystem::remove_all(second);
    xIo::ProfileName(previous);
    std::filesystem::remove(first + "Dump_Follow.md");
}

}  // namespace
