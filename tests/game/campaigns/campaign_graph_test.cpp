// The campaign graph's campaigns from their file, and the current index.
#include <gtest/gtest.h>

#include <string>

#include "game/campaigns/campaigns_current_campaign.h"
#include "io/repository.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

class CampaignGraphTest : public RepositoryTest {
protected:
    void Mount(const std::string& xml)
    {
        Write("res/GameData/campaigns/campaigngraph.XML", xml);
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
    }
    static std::string Campaign(const std::string& name) { return "<c><s_name>" + name + "</s_name></c>"; }

    Game::CampaignsManager campaigns;
    ReportRecorder reports;
};

TEST_F(CampaignGraphTest, TheGraphGivesTheCampaignNamesInOrderAtMostFour)
{
    EXPECT_EQ(campaigns.GetCurrentCampaignIndex(), -1);
    Mount("<graph>" + Campaign("North") + Campaign("South") + Campaign("East") + Campaign("West") +
          Campaign("Fifth") + "</graph>");
    campaigns.LoadGraph();
    EXPECT_EQ(campaigns.Campaigns(), (std::vector<string>{"North", "South", "East", "West"}));
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "Campaigns/CampaignsManager(0) : \"/gameData/Campaigns/CampaignGraph.xml\": room "
                                "for 4 entries, entry \"Fifth\" skipped.");
}

TEST_F(CampaignGraphTest, NoCampaignsAreAllowedAndAMissingGraphChangesNothing)
{
    Mount("<graph/>");
    campaigns.LoadGraph();
    EXPECT_TRUE(campaigns.Campaigns().empty());

    Mount("<graph>" + Campaign("North") + "</graph>");
    campaigns.LoadGraph();
    xIo::xRepository::Clear();
    campaigns.LoadGraph();
    EXPECT_EQ(campaigns.Campaigns(), (std::vector<string>{"North"}));
    EXPECT_TRUE(reports.lines.empty());
    campaigns.SetCurrentCampaignIndex(0);
    EXPECT_EQ(campaigns.GetCurrentCampaignIndex(), 0);
}

}  // namespace
