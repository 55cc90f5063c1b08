// The campaigns' states: the current campaign by name, the states kept in a
// profile's list and taken back, the graph's consistency and its dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "io/folders.h"
#include "support/console_capture.h"
#include "tests/game/campaigns/campaign_builder.h"
#include "tests/game/support/log_capture.h"

namespace {

class CampaignStatesTest : public testing::Test {
protected:
    CampaignStatesTest()
    {
        for (const char* name : {"North", "South"}) {
            Campaigns::Campaign& campaign = campaigns.Graph().emplace_back();
            campaignTest::Name(campaign, name);
            campaignTest::AddLevel(campaign, "a", true);
            campaignTest::AddLevel(campaign, "b");
            campaignTest::Link(campaign, "a", {"b"});
        }
    }
    Campaigns::Campaign& North() { return campaigns.Graph()[0]; }
    Campaigns::Campaign& South() { return campaigns.Graph()[1]; }
    static void Complete(Campaigns::Campaign& campaign, const char* level)
    {
        campaign.CompleteLevel(campaign.FindLevel(level)->levelName, 3);
    }

    Game::CampaignsManager campaigns;
};

TEST_F(CampaignStatesTest, ACampaignIsMadeCurrentByNameAndNoneForAnUnknownName)
{
    EXPECT_TRUE(campaigns.MakeCurrent("South"));
    EXPECT_EQ(campaigns.GetCurrentCampaignIndex(), 1);
    EXPECT_EQ(campaigns.GetCurrentCampaign(), &South());
    ASSERT_NE(Game::CampaignsManager::GetCurrentCampaignPtr(), nullptr);
    EXPECT_EQ(Game::CampaignsManager::GetCurrentCampaignPtr()->name, "South");
    EXPECT_FALSE(campaigns.MakeCurrent("south"));
    EXPECT_EQ(campaigns.GetCurrentCampaign(), nullptr);
    EXPECT_EQ(Game::CampaignsManager::GetCurrentCampaignPtr(), nullptr);
}

TEST_F(CampaignStatesTest, StatesGoIntoTheListByNameAndComeBackOrAreReset)
{
    Complete(North(), "a");
    North().completed = true;
    Campaigns::CampaignStateList states;
    campaigns.SaveCampaignStates(states);
    ASSERT_EQ(states.Entries().size(), 2u);
    EXPECT_TRUE(states.Find("North")->completed);
    ASSERT_EQ(states.Find("North")->levels.size(), 2u);
    EXPECT_EQ(states.Find("North")->levels[0], (Campaigns::LevelStateInfo{"a", 3, false}));

    campaigns.ResetCampaigns();
    EXPECT_FALSE(North().completed);
    EXPECT_EQ(North().FindLevel("a")->state, Campaigns::LEVEL_AVAILABLE);
    EXPECT_TRUE(North().completionOrder.empty());
    Complete(South(), "a");
    campaigns.LoadCampaignStates(states);
    EXPECT_TRUE(North().completed);
    EXPECT_EQ(North().FindLevel("a")->state, Campaigns::LEVEL_COMPLETED);
    ASSERT_EQ(North().completionOrder.size(), 1u);
    EXPECT_EQ(North().completionOrder[0].ToStringSlow(), "a");
    // South's state in the list is the fresh one saved above.
    EXPECT_EQ(South().FindLevel("a")->state, Campaigns::LEVEL_AVAILABLE);
    EXPECT_FALSE(South().completed);
}

TEST_F(CampaignStatesTest, LoadingStatesNeverClearsAFinishedFlagAndResetsACampaignTheListLacks)
{
    North().completed = true;
    Complete(South(), "a");
    Campaigns::CampaignStateList states;
    states.Put("North");
    campaigns.LoadCampaignStates(states);
    EXPECT_TRUE(North().completed);
    EXPECT_EQ(South().FindLevel("a")->state, Campaigns::LEVEL_AVAILABLE);
    EXPECT_EQ(South().FindLevel("a")->lastCompleteResult, -3);
}

TEST_F(CampaignStatesTest, AGraphWithAnIndexOutsideOrARecordOutsideItsPoolFailsItsValidation)
{
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    EXPECT_TRUE(campaigns.Validate());
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    campaigns.SetCurrentCampaignIndex(5);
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

TEST_F(CampaignStatesTest, TheDumpIsWrittenToTheProfileFolderOrSaysItCannotBe)
{
    const std::string folder(xIo::ProfilePath());
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "blocker") << "a file, not a folder";
    xTest::eConsoleCapture console;
    Complete(North(), "a");
    campaigns.SaveGraph("graph_dump.md");
    campaigns.SaveGraph("blocker/graph_dump.md");
    EXPECT_NE(console.Text().find("Write dump: '" + folder + "graph_dump.md'"), std::string::npos) << console.Text();
    EXPECT_NE(console.Text().find("Cannot write dump: '" + folder + "blocker/graph_dump.md'"), std::string::npos)
        << console.Text();
    std::ifstream dump(folder + "graph_dump.md");
    const std::string text((std::istreambuf_iterator<char>(dump)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("## North\n- a state 1 result 3\n- b state 0 result -3\n"), std::string::npos) << text;
    std::filesystem::remove(folder + "blocker");
    std::filesystem::remove(folder + "graph_dump.md");
}

}  // namespace
