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
#include "tests/game/support/log_capture.h"

namespace {

class CampaignStatesTest : public testing::Test {
protected:
    CampaignStatesTest()
    {
        for (const char* name : {"North", "South"}) {
            Campaigns::Campaign& campaign = campaigns.Graph().emplace_back();
            campaign.name = name;
            campaign.levels = {{"a", true, false}, {"b", false, false}};
        }
    }

    Game::CampaignsManager campaigns;
};

TEST_F(CampaignStatesTest, ACampaignIsMadeCurrentByNameAndNoneForAnUnknownName)
{
    EXPECT_TRUE(campaigns.MakeCurrent("South"));
    EXPECT_EQ(campaigns.GetCurrentCampaignIndex(), 1);
    EXPECT_EQ(Game::CampaignsManager::GetCurrentCampaignPtr(), campaigns.GetCurrentCampaign());
    EXPECT_FALSE(campaigns.MakeCurrent("south"));
    EXPECT_EQ(campaigns.GetCurrentCampaign(), nullptr);
    EXPECT_EQ(Game::CampaignsManager::GetCurrentCampaignPtr(), nullptr);
}

TEST_F(CampaignStatesTest, StatesGoIntoTheListByNameAndComeBackOrAreReset)
{
    campaigns.Graph()[0].completed = true;
    campaigns.Graph()[0].completedLevels = {"a"};
    Campaigns::CampaignStateList states;
    campaigns.SaveCampaignStates(states);
    ASSERT_EQ(states.Entries().size(), 2u);
    EXPECT_TRUE(states.Find("North")->completed);

    campaigns.ResetCampaigns();
    EXPECT_FALSE(campaigns.Graph()[0].completed);
    EXPECT_TRUE(campaigns.Graph()[0].completedLevels.empty());
    campaigns.Graph()[1].completedLevels = {"b"};
    campaigns.LoadCampaignStates(states);
    EXPECT_TRUE(campaigns.Graph()[0].completed);
    EXPECT_EQ(campaigns.Graph()[0].completedLevels, std::vector<string>{"a"});
    // South's state in the list is the empty one saved above.
    EXPECT_TRUE(campaigns.Graph()[1].completedLevels.empty());
}

TEST_F(CampaignStatesTest, AGraphWhoseLevelStatesNameNoLevelFailsItsValidation)
{
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    EXPECT_TRUE(campaigns.Validate());
    campaigns.Graph()[1].completedLevels = {"zz"};
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    EXPECT_FALSE(campaigns.Validate());
    std::string logged;
    for (const std::string& line : errors.Lines())
        logged += line;
    EXPECT_NE(logged.find("the campaign graph is inconsistent"), std::string::npos) << logged;
}

TEST_F(CampaignStatesTest, TheDumpIsWrittenToTheProfileFolderOrSaysItCannotBe)
{
    const std::string folder(xIo::ProfilePath());
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "blocker") << "a file, not a folder";
    xTest::eConsoleCapture console;
    campaigns.Graph()[0].completedLevels = {"b"};
    campaigns.SaveGraph("graph_dump.md");
    campaigns.SaveGraph("blocker/graph_dump.md");
    EXPECT_NE(console.Text().find("Write dump: '" + folder + "graph_dump.md'"), std::string::npos) << console.Text();
    EXPECT_NE(console.Text().find("Cannot write dump: '" + folder + "blocker/graph_dump.md'"), std::string::npos)
        << console.Text();
    std::ifstream dump(folder + "graph_dump.md");
    const std::string text((std::istreambuf_iterator<char>(dump)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("## North\n- a\n- b (completed)\n"), std::string::npos) << text;
    std::filesystem::remove(folder + "blocker");
    std::filesystem::remove(folder + "graph_dump.md");
}

}  // namespace
