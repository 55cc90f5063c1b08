// The campaign graph read at start from the graph's file and the campaign
// files under "/map/": the order and the limit, refused campaigns, the
// checkers, the look-ups, and progress to the profile and back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/campaigns/campaigns_campaign.h"
#include "game/user/user_campaign_statistics.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "io/folders.h"
#include "io/repository.h"
#include "support/console_capture.h"
#include "tests/game/campaigns/campaign_file_text.h"
#include "tests/game/campaigns/campaign_record_text.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

using namespace campaignText;

// The second tip is empty on purpose: the list must keep it as an empty entry instead of dropping
// it, which gives two entries.
const std::string kGraph = "<Graph><TextInfo>" + S("tip", "Tip one") + S("tip", "") + "</TextInfo><SplashScreens>" +
                           S("image", "Splash_A") + "</SplashScreens></Graph>";

// Each test writes its files, mounts them and then calls Load; before the mount the manager finds
// no graph file and loads nothing.
class CampaignGraphTest : public RepositoryTest {
protected:
    // Mounting res/ at the root makes a file written as res/Map/A/Campaign.XML readable under
    // /Map/A/. The graph text is a parameter so that a test can pass one without its lists.
    void Mount(const std::string& graph = kGraph)
    {
        Write("res/GameData/Campaigns/CampaignGraph.XML", graph);
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
    }
    // The folder only sets the place in the load order; the name a campaign is looked up by comes
    // from its text, so folder A can hold a campaign called Bad.
    void AddCampaign(const std::string& folder, const std::string& text)
    {
        Write("res/Map/" + folder + "/Campaign.XML", text);
    }
    // Ford (root) leads to Mill and the gold bonus Vault; Mill, hidden until
    // Ford's rules show it, leads to Keep, the final level.
    static std::string Campaign(const std::string& name)
    {
        // The order of the levels matters, because tests reach them by index: levels[0] is Ford
        // and levels[1] is Mill.
        return CampaignText(Level("Ford", true, "", {"Mill", "Vault"}, "<ShowLevels>" + S("name", "Keep") + "</ShowLevels>") +
                                Level("Mill", false, B("hidden", true), {"Keep"}) +
                                Level("Vault", false, S("condition", "goldVictory")) +
                                Level("Keep", false, B("hidden", true)),
                            "", S("image", "splash_a"), S("corpse", "Army"), name);
    }

    std::unique_ptr<Game::CampaignsManager> campaigns = std::make_unique<Game::CampaignsManager>();
    // Lives as long as the test and keeps adding lines, so a count checked late covers each Load
    // and look-up before it.
    ReportRecorder reports;
};

TEST_F(CampaignGraphTest, TheFirstFourCampaignFilesLoadInNameOrderWithTheGraphsLists)
{
    // Five campaigns against a limit of four: Zenith comes last by name and is the one left out,
    // so index 3 is West.
    for (const char* name : {"East", "North", "South", "West", "Zenith"})
        AddCampaign(std::string("C_") + name, Campaign(name));
    AddCampaign("Notes", "<NotACampaign/>");  // any other file name is not read
    Write("res/Map/Notes/campaigns.xml", "<Broken");
    Mount();
    // The capture has to exist before Load, whose messages are checked below.
    xTest::eConsoleCapture console;
    campaigns->Load();
    ASSERT_EQ(campaigns->Graph().size(), 4u) << console.Text();
    EXPECT_EQ(campaigns->Graph()[0].GetName(), "East");
    EXPECT_EQ(campaigns->Graph()[3].GetName(), "West");
    EXPECT_NE(console.Text().find("4 campaigns found"), std::string::npos) << console.Text();
    EXPECT_NE(console.Text().find("All campaigns loaded"), std::string::npos) << console.Text();
    ASSERT_EQ(campaigns->TextInfo().size(), 2u);
    EXPECT_TRUE(campaigns->TextInfo()[1].IsEmpty());
    EXPECT_EQ(campaigns->SplashScreens()[0].ToStringSlow(), "Splash_A");
    // The streamed operand is evaluated only when the check fails, and then there is a first line
    // to print.
    EXPECT_TRUE(reports.lines.empty()) << reports.lines[0];
    EXPECT_TRUE(std::filesystem::exists(std::string(xIo::ProfilePath()) + "0_LoadFromNode.md"));
    for (const Campaigns::Campaign& campaign : campaigns->Graph())
        EXPECT_EQ(campaign.levels[0].state, Campaigns::LEVEL_AVAILABLE);
}

TEST_F(CampaignGraphTest, ACampaignLinkingToARootIsReportedAndLeftOutTheOtherLoads)
{
    // Mill names Ford as its next level, which would give the root Ford a parent. That refuses the
    // whole campaign, not just the link.
    AddCampaign("A", CampaignText(Level("Ford", true) + Level("Mill", false, "", {"Ford"}), "", S("image", "a"),
                                  S("corpse", "Army"), "Bad"));
    AddCampaign("B", Campaign("Good"));
    Mount();
    campaigns->Load();
    ASSERT_EQ(campaigns->Graph().size(), 1u);
    EXPECT_EQ(campaigns->Graph()[0].GetName(), "Good");
    ASSERT_EQ(reports.lines.size(), 1u);
    // The report is nested from the outside in: the graph, then the campaign by name, then the
    // cause with both levels.
    EXPECT_NE(reports.lines[0].find("Campaign graph loading failed:\nCampaign 'Bad' loading failed:\nWrong "
                                    "interlevel link:\ntrying to set previous level 'Mill' for root level 'Ford'!"),
              std::string::npos)
        << reports.lines[0];
}

TEST_F(CampaignGraphTest, ACampaignUsingACorpseNobodyHasIsReportedAndLeftOutTheLaterMoveUp)
{
    AddCampaign("A", Campaign("First"));
    // Only Navy is created here while the level's text uses Army, so the corpse check refuses the
    // campaign.
    AddCampaign("B", CampaignText(Level("Ford", true), "", S("image", "a"), S("corpse", "Navy"), "Broken"));
    AddCampaign("C", Campaign("Last"));
    Mount();
    campaigns->Load();
    ASSERT_EQ(campaigns->Graph().size(), 2u);
    EXPECT_EQ(campaigns->Graph()[1].GetName(), "Last");
    // Last takes index 1, the place Broken would have had. Its Mill is not completed, so false is
    // right; a checker that looked into a campaign without Mill would answer true, since a missing
    // level counts as complete.
    EXPECT_EQ(campaigns->Graph()[1].levels[0].conditionsChecker->IsLevelComplete(campaigns->Graph()[1].levels[1].levelName),
              false)
        << "the checker of the slot answers for the campaign now in it";
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Campaign graph loading failed:\nTrying to use not existent corpse"),
              std::string::npos)
        << reports.lines[0];
}

TEST_F(CampaignGraphTest, AGraphWithoutItsListsLoadsNoCampaignAndAMissingGraphNothing)
{
    // Nothing is mounted yet, so this Load finds no graph file and returns without a report. The
    // single report counted further down therefore comes from the second Load.
    campaigns->Load();
    EXPECT_TRUE(reports.lines.empty());
    AddCampaign("A", Campaign("North"));
    // TextInfo is empty and SplashScreens is absent. The campaign file itself is good, yet it is
    // not loaded, because the graph fails as a whole.
    Mount("<Graph><TextInfo/></Graph>");
    campaigns->Load();
    EXPECT_TRUE(campaigns->Graph().empty());
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Campaign graph loading failed:\n"), std::string::npos) << reports.lines[0];
}

TEST_F(CampaignGraphTest, LookUpsReportAnUnknownNameAndAnswerOneEmptyCampaign)
{
    AddCampaign("A", Campaign("North"));
    Mount();
    campaigns->Load();
    // Addresses are compared to show that the look-up gives the campaign in the graph and not a
    // copy.
    EXPECT_EQ(&campaigns->GetCampaign("North"), &campaigns->Graph()[0]);
    EXPECT_EQ(reports.lines.size(), 0u);
    // Names are matched by case, so the small first letter is enough to miss North. The answer is
    // a campaign without levels, and a caller can still use the reference.
    Campaigns::Campaign& unknown = campaigns->GetCampaign("north");
    EXPECT_TRUE(unknown.levels.empty());
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("CampaignGraph::GetCampaign():\nCampaign 'north' not found"), std::string::npos);
    EXPECT_EQ(campaigns->SelectCampaign("Nowhere"), nullptr);
    EXPECT_EQ(campaigns->GetCurrentCampaignIndex(), -1);
    EXPECT_EQ(campaigns->SelectCampaign("North"), &campaigns->Graph()[0]);
    EXPECT_EQ(campaigns->GetMainCampaign(), &campaigns->Graph()[0]);
    // Selecting a campaign does not start it; a later test sees this turn true once levels have
    // been won.
    EXPECT_FALSE(campaigns->IsMainCampaignStarted());
    // Goes back to -1, the index seen above after a selection that found nothing.
    campaigns->SetCurrentCampaignIndex(-1);
}

TEST_F(CampaignGraphTest, TheCheckerCountsAMissingLevelAsCompleteAndAssertsQuests)
{
    AddCampaign("A", Campaign("North"));
    Mount();
    campaigns->Load();
    Campaigns::Campaign& north = campaigns->Graph()[0];
    Campaigns::IExtraConditionsChecker* checker = north.levels[0].conditionsChecker;
    ASSERT_NE(checker, nullptr);
    // Interning puts the name into North's own pool, so the answer depends on there being no such
    // level and not on a foreign string.
    EXPECT_TRUE(checker->IsLevelComplete(north.charPool.Intern("Elsewhere")));
    EXPECT_FALSE(checker->IsLevelComplete(north.FindLevel("Ford")->levelName));
    // Must be alive before the quest is asked about: the checker answers false and also asserts,
    // and both are checked.
    campaignTest::AssertLog log;
    EXPECT_FALSE(checker->IsQuestDone({}));
    EXPECT_TRUE(log.Has("Not completed!")) << log.Text();
}

TEST_F(CampaignGraphTest, WonLevelsGoToTheProfileAndAFreshGraphTakesThemBack)
{
    AddCampaign("A", Campaign("North"));
    AddCampaign("B", Campaign("South"));
    Mount();
    campaigns->Load();
    Campaigns::Campaign& north = campaigns->Graph()[0];
    int won = 0;
    // Result 3 is gold, which meets Vault's condition. Keep is not a next level of Ford and is
    // shown only by the ShowLevels rule, while Mill is shown because it was opened.
    north.CompleteLevel(north.FindLevel("Ford")->levelName, 3);
    EXPECT_FALSE(north.FindLevel("Keep")->hidden) << "shown by Ford's rules";
    EXPECT_FALSE(north.FindLevel("Mill")->hidden) << "opened";
    EXPECT_EQ(north.FindLevel("Vault")->state, Campaigns::LEVEL_AVAILABLE) << "gold opens the bonus";
    north.CompleteLevel(north.FindLevel("Mill")->levelName, 3);
    // Keep is the final level, so this call completes the campaign and runs the callback once.
    north.CompleteLevel(north.FindLevel("Keep")->levelName, 3, [&] { ++won; });
    EXPECT_EQ(won, 1);
    EXPECT_TRUE(north.completed);
    EXPECT_TRUE(campaigns->IsMainCampaignStarted());
    // The profile's statistics: large, kept off the stack.
    const auto profile = std::make_unique<Game::CampaignStatistics>();
    campaigns->SaveCampaignStates(*profile);
    // South is saved too although none of its levels was played, and the entries follow the
    // graph's order, so North is entry 0.
    ASSERT_EQ(profile->Count(), 2u);
    EXPECT_EQ(profile->Campaign(0).name, "North");
    EXPECT_TRUE(profile->Campaign(0).completed);

    // Reads the same mounted files into a second graph. Load must come before LoadCampaignStates,
    // which needs the levels in place to apply the saved results to them.
    Game::CampaignsManager fresh;
    fresh.Load();
    fresh.LoadCampaignStates(*profile);
    for (size_t c = 0; c < 2; ++c) {
        const Campaigns::Campaign& before = campaigns->Graph()[c];
        const Campaigns::Campaign& after = fresh.Graph()[c];
        EXPECT_EQ(after.completed, before.completed) << c;
        // The sizes have to match before the loop indexes both lists. North has three entries,
        // Ford, Mill and Keep; South has none.
        ASSERT_EQ(after.completionOrder.size(), before.completionOrder.size()) << c;
        // Each graph pools its own names, so the order is compared by text and not by pointer.
        for (size_t i = 0; i < before.completionOrder.size(); ++i)
            EXPECT_EQ(after.completionOrder[i].ToStringSlow(), before.completionOrder[i].ToStringSlow());
        for (size_t i = 0; i < before.levels.size(); ++i) {
            EXPECT_EQ(after.levels[i].state, before.levels[i].state) << c << " " << i;
            EXPECT_EQ(after.levels[i].lastCompleteResult, before.levels[i].lastCompleteResult) << c << " " << i;
            EXPECT_EQ(after.levels[i].hidden, before.levels[i].hidden) << c << " " << i;
        }
    }
}

}  // namespace
