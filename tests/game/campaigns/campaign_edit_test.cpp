// A campaign changed in place: setters, and levels added, removed and
// renamed with their links kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/game/campaigns/campaign_builder.h"
#include "tests/game/campaigns/campaign_record_text.h"

namespace {

using Campaigns::Campaign;
using campaignTest::AddLevel;
using campaignTest::Link;

// The level must exist: a null result of FindLevel is not caught here.
std::string Name(const Campaigns::Level* level) { return level->levelName.ToStringSlow(); }

// The framework builds a new fixture for each test, so a test may change the campaign freely.
// Right has two parents, Hub and Mill, so that one link can be removed while the other has to
// stay.
class CampaignEditTest : public testing::Test {
protected:
    // Roots Ford and Mill; Hub leads to Left and Right; Ford leads to Hub.
    CampaignEditTest()
    {
        campaignTest::Name(*north, "North");
        AddLevel(*north, "Ford", true);
        AddLevel(*north, "Hub");
        AddLevel(*north, "Mill", true);
        AddLevel(*north, "Left");
        AddLevel(*north, "Right");
        // Links are made by looking up both ends by name, so all the levels have to be there
        // first.
        Link(*north, "Ford", {"Hub"});
        Link(*north, "Hub", {"Left", "Right"});
        Link(*north, "Mill", {"Right"});
    }
    std::unique_ptr<Campaign> north = std::make_unique<Campaign>();
};

TEST_F(CampaignEditTest, SettersAnswerWhetherTheyChangedAndRefuseEmptyRequiredTexts)
{
    EXPECT_FALSE(north->SetName("North"));
    EXPECT_TRUE(north->SetSkin("SKIN_A"));
    EXPECT_TRUE(north->SetSkin("SKIN_B"));
    EXPECT_FALSE(north->charPool.Find("SKIN_A").IsEmpty()) << "the old text stays pooled";
    EXPECT_EQ(north->guiSkinName.ToStringSlow(), "SKIN_B");
    // The video starts out empty, so an empty text changes nothing and the answer is false. After
    // a real name has been set, the same call is a change and answers true.
    EXPECT_FALSE(north->SetVideo(""));
    EXPECT_TRUE(north->SetVideo("Outro.bik"));
    EXPECT_TRUE(north->SetVideo("")) << "an empty video is allowed";
    EXPECT_TRUE(north->SetHasDynamicPicture(true));
    EXPECT_FALSE(north->SetHasDynamicPicture(true));

    campaignTest::AssertLog log;
    EXPECT_FALSE(north->SetName(""));
    EXPECT_TRUE(log.Has("Assert failed, !newName.empty(),")) << log.Text();
    EXPECT_EQ(north->GetName(), "North");
    Game::StackArray<StdLib::RefString, Campaign::kMaxTips> tips;
    static const char outside[] = "A tip from elsewhere";
    // The literal is 20 characters long and lies outside the campaign. Tips are kept as
    // references, so they must point into the campaign's own pool, and one that doesn't is
    // asserted and refused.
    tips.TryPushBack({outside, 20});
    EXPECT_FALSE(north->SetSplashTips(tips));
    EXPECT_TRUE(log.Has("(size_t)tip.str > (size_t)&charPool")) << log.Text();
    tips.clear();
    tips.TryPushBack(north->charPool.Intern("A pooled tip"));
    EXPECT_TRUE(north->SetSplashTips(tips));
    EXPECT_FALSE(north->SetSplashTips(tips));
}

TEST_F(CampaignEditTest, AFullCampaignTakesNoLevelAndANewLevelIsLinkedAfterwards)
{
    Campaigns::Level extra;
    // The name has to come from this campaign's pool, as the level holds a reference to it.
    extra.levelName = north->charPool.Intern("Extra");
    EXPECT_TRUE(north->AddLevel(extra));
    EXPECT_EQ(Name(north->FindLevel("Extra")), "Extra");
    EXPECT_EQ(north->FindLevel("Hub")->children.size(), 2u) << "the other links stay";
    // The current size goes into each name, from Filler6 to Filler27, so no two fillers share one.
    // The loop stops at 28, the most levels a campaign holds.
    while (north->levels.size() < 28)
        AddLevel(*north, "Filler" + std::to_string(north->levels.size()));
    EXPECT_FALSE(north->AddLevel(extra));
    EXPECT_EQ(north->levels.size(), 28u);
}

TEST_F(CampaignEditTest, RemovingAParentOfTwoLevelsKeepsTheOtherLinksAndTheRoots)
{
    campaignTest::AssertLog log;
    // No pointer to a level is taken before this call; all are looked up again afterwards, because
    // removing an element can move those behind it.
    north->RemoveLevel("Hub");
    ASSERT_EQ(north->levels.size(), 4u);
    EXPECT_EQ(north->FindLevel("Hub"), nullptr);
    EXPECT_TRUE(north->FindLevel("Left")->parents.empty());
    const Campaigns::Level& right = *north->FindLevel("Right");
    ASSERT_EQ(right.parents.size(), 1u);
    // Comparing with a fresh lookup shows that the remaining link leads to where Mill is now, not
    // to where it was before the removal.
    EXPECT_EQ(right.parents[0], north->FindLevel("Mill"));
    EXPECT_TRUE(north->FindLevel("Ford")->children.empty());
    ASSERT_EQ(north->rootLevels.size(), 2u);
    EXPECT_EQ(Name(north->rootLevels[0]), "Ford");
    EXPECT_EQ(Name(north->rootLevels[1]), "Mill");
    north->RemoveLevel("Nowhere");
    EXPECT_EQ(north->levels.size(), 4u);
    EXPECT_EQ(log.Text(), "");
}

TEST_F(CampaignEditTest, ARenameReplacesAConditionSpelledInAnotherCaseAndKeepsTheCacheSorted)
{
    campaignTest::AssertLog log;
    // The condition is pooled as a text of its own, apart from the level's name. After the rename
    // both must point at the same pooled West, so the match has to ignore case.
    north->FindLevel("Right")->levelsToComplete.TryPushBack(north->charPool.Intern("LEFT"));
    // Left came before Mill by name and West comes after Right, so the cache has to be put in
    // order again and not just keep its pointers.
    north->SetLevelName("Left", "West");
    EXPECT_EQ(north->FindLevel("Left"), nullptr);
    const Campaigns::Level* west = north->FindLevel("West");
    ASSERT_NE(west, nullptr);
    EXPECT_EQ(west->parents[0], north->FindLevel("Hub"));
    EXPECT_EQ(north->FindLevel("Right")->levelsToComplete[0].str, west->levelName.str);
    EXPECT_EQ(log.Text(), "") << "the cache is still sorted";

    OutputFlagsGuard flags(Debug::OUTPUT_LOG);
    // Set up just before the failing call, so the lines it holds come from that call.
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    north->SetLevelName("Nowhere", "Else");
    std::string logged;
    for (const std::string& line : errors.Lines())
        logged += line;
    EXPECT_NE(logged.find("Level 'Nowhere' not found"), std::string::npos) << logged;
    EXPECT_EQ(north->FindLevel("Else"), nullptr);
}

}  // namespace
