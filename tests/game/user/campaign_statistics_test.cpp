// The campaign statistics in memory: campaigns by name and id, the fifth
// campaign, the lords by mission and the refusal of a 29th, the crowns a
// mission shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/log_capture.h"
#include "game/user/user_campaign_statistics.h"

namespace {

using Game::CampaignStatistics;
using Info = CampaignStatistics::CampaignStatisticInfo;

TEST(CampaignRecords, AFullCampaignRefusesANewLordAndKeepsTheOthers)
{
    ReportRecorder reports;
    CampaignStatistics statistics;
    Info& campaign = statistics.GetCampaign("west");
    for (int i = 0; i < 28; ++i)
        ASSERT_NE(CampaignStatistics::FindOrAddUnitRecord(campaign, eTag(("lord" + std::to_string(i)).c_str())),
                  nullptr);
    // A lord already on the list is found even when the list is full. Comparing addresses shows
    // that the call returns the stored record itself and that records lie in the order they were
    // added.
    EXPECT_EQ(CampaignStatistics::FindOrAddUnitRecord(campaign, eTag("lord3")), &campaign.lords[3]);
    EXPECT_EQ(CampaignStatistics::FindOrAddUnitRecord(campaign, eTag("newcomer")), nullptr);
    EXPECT_EQ(campaign.lords.size(), 28u);
    EXPECT_EQ(campaign.lords[27].mission, eTag("lord27"));
    // One line in all: the 28 additions and the repeated lord3 report nothing, and just the
    // refusal does, naming the lord.
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("\"newcomer\""), std::string::npos) << reports.lines[0];
    CampaignStatistics::RemoveUnitRecord(campaign, eTag("lord3"));
    // Removal closes the gap: lord4 moves from index 4 to 3, and lord27 from 27 to 26. A pointer
    // taken before a removal may therefore lead to another lord afterwards.
    EXPECT_EQ(campaign.lords[3].mission, eTag("lord4"));
    EXPECT_EQ(campaign.lords.size(), 27u);
    CampaignStatistics::RemoveUnitRecord(campaign, eTag("nobody"));
    EXPECT_EQ(campaign.lords.size(), 27u);
}

TEST(CampaignStatistics, CampaignsAreMadeOnFirstUseWithFreshIdsAndFoundByExactName)
{
    CampaignStatistics statistics;
    Info& north = statistics.GetCampaign("north");
    EXPECT_EQ(&statistics.GetCampaign(std::string("north")), &north);
    EXPECT_EQ(statistics.FindCampaign("North"), nullptr);
    EXPECT_EQ(statistics.FindCampaign("north"), &north);
    // A null name counts as the empty one, which is a name like the others here: it gets a slot
    // and an id of its own.
    Info& unnamed = statistics.GetCampaign(static_cast<const char*>(nullptr));
    EXPECT_EQ(unnamed.name, "");
    EXPECT_EQ(&statistics.GetCampaign(""), &unnamed);
    EXPECT_FALSE(north.id.IsZero());
    EXPECT_FALSE(north.id == unnamed.id);
    EXPECT_TRUE(statistics.HasCampaign(north.id));
    EXPECT_FALSE(statistics.HasCampaign(StdLib::UID()));
    // Two, for "north" and the empty name: the failed search for "North" made no campaign, whereas
    // GetCampaign makes the one it does not find.
    EXPECT_EQ(statistics.Count(), 2u);

    north.completed = true;
    north.levels.TryPushBack({"m01", 2, true});
    statistics.Clear();
    EXPECT_EQ(statistics.Count(), 0u);
    // The reference taken before Clear is read again here, which relies on the slots being reset
    // in place rather than freed.
    EXPECT_EQ(north.name, "");
    EXPECT_TRUE(north.id.IsZero());
    EXPECT_FALSE(north.completed);
    EXPECT_TRUE(north.levels.empty());
    // A campaign made again after the clear gets an id of its own.
    EXPECT_FALSE(statistics.GetCampaign("north").id.IsZero());
}

TEST(CampaignStatistics, AFifthCampaignIsReportedAndTheLastSlotAnswers)
{
    ReportRecorder reports;
    CampaignStatistics statistics;
    for (const char* name : {"a", "b", "c", "d"})
        statistics.GetCampaign(name);
    Info& fifth = statistics.GetCampaign("fifth");
    // The fifth name is not stored. The caller gets the record of "d", so whatever it writes there
    // goes into that campaign.
    EXPECT_EQ(&fifth, &statistics.GetCampaign("d"));
    EXPECT_EQ(fifth.name, "d");
    EXPECT_EQ(statistics.Count(), 4u);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{".\\user\\CampaignStatistics(680) : Too much campaigns"}));
}

TEST(CampaignStatistics, VisibleCrownsAreThoseNotHiddenInTheMissionInCrownOrder)
{
    CampaignStatistics statistics;
    Info& campaign = statistics.GetCampaign("north");
    for (const char* name : {"crown_c", "crown_a", "crown_b"}) {
        CampaignStatistics::CrownRecord crown;
        crown.name = eTag(name);
        crown.hideInMission.TryPushBack(eTag("m_everywhere"));
        campaign.crowns.TryPushBack(crown);
    }
    // Index 1 is crown_a, the second one added. It is now hidden in both missions, the other two
    // in m_everywhere alone.
    campaign.crowns[1].hideInMission.TryPushBack(eTag("m02"));

    // The entry put in beforehand shows that VisibleCrowns appends, so a caller that wants just
    // one mission's crowns clears the vector first, as done below.
    std::vector<eTag> visible{eTag("kept")};
    campaign.VisibleCrowns(eTag("m02"), visible);
    EXPECT_EQ(visible, (std::vector<eTag>{eTag("kept"), eTag("crown_c"), eTag("crown_b")}));
    visible.clear();
    campaign.VisibleCrowns(eTag("m_everywhere"), visible);
    EXPECT_TRUE(visible.empty());
}

}  // namespace
