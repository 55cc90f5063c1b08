// Campaign description files: the defaults, the links by name, the writer
// and the level-state node.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/campaigns/campaigns_campaign.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"
#include "tests/game/campaigns/campaign_file_text.h"
#include "tests/game/campaigns/campaign_record_text.h"

namespace {

using Campaigns::Campaign;

using namespace campaignText;

// A text that does not parse fails the test but still gives an empty campaign, so the caller has
// no null to handle. What Load throws passes through, and LoadError depends on that.
std::unique_ptr<Campaign> Read(const std::string& text)
{
    auto campaign = std::make_unique<Campaign>();
    const auto node = campaignTest::Parse(text);
    EXPECT_NE(node, nullptr) << text;
    if (node)
        campaign->Load(*node);
    return campaign;
}

// An empty result means that the text loaded. Exceptions of other types are not caught and fail
// the test.
std::string LoadError(const std::string& text)
{
    try {
        Read(text);
    } catch (const DXML::DXMLException& e) {
        return e.what();
    }
    return "";
}

std::string Text(const StdLib::RefString& ref) { return ref.IsEmpty() ? "" : ref.ToStringSlow(); }

// The whole way to a file's text: Save fills the node and the node is then written as UTF-8. The
// result can go straight back into Read.
std::string Written(const Campaign& campaign)
{
    DXML::Node node("Campaign");
    campaign.Save(node);
    std::vector<uint8_t> bytes;
    DXML::Node::SaveToXML(&node, bytes, DXML::SAVE_TEXT_UTF8);
    return std::string(bytes.begin(), bytes.end());
}

TEST(CampaignFile, DefaultsFollowEachLevelsConditionAndNamesAreUpperCased)
{
    // Four levels for the branches: Ford without a condition, Gold with a known one, Odd with an
    // unknown one and a button of its own, and Both with the folder and the two buttons given.
    const auto north = Read(CampaignText(
        Level("Ford", true, "", {"Gold"}) + Level("Gold", false, S("condition", "goldVictory")) +
        Level("Odd", false, S("condition", "platinumVictory") + S("buttonActive", "but_Custom")) +
        Level("Both", false, S("trueFolder", "maps/both") + S("buttonActive", "a") + S("buttonPassed", "p"))));
    ASSERT_EQ(north->levels.size(), 4u);
    struct Row {
        const char* name;
        const char* folder;
        const char* active;
        const char* passed;
        int victory;
        const char* picture;
    };
    // Without a known condition the value is -3; goldVictory gives 3 and changes the default
    // button to the bonus one. Odd gives just its active button, and the passed one follows it.
    // The folder falls back to the level's name, while the picture is MAP_ and the name in
    // capitals even where a folder is given.
    const Row rows[] = {
        {"Ford", "Ford", "but_battle_next_n", "but_battle_next_n", -3, "MAP_FORD"},
        {"Gold", "Gold", "but_battle_bonus_next_n", "but_battle_bonus_next_n", 3, "MAP_GOLD"},
        {"Odd", "Odd", "but_Custom", "but_Custom", -3, "MAP_ODD"},
        {"Both", "maps/both", "a", "p", -3, "MAP_BOTH"},
    };
    for (const Row& row : rows) {
        const Campaigns::Level* level = north->FindLevel(row.name);
        ASSERT_NE(level, nullptr) << row.name;
        EXPECT_EQ(Text(level->levelTrueFolder), row.folder);
        EXPECT_EQ(Text(level->levelButtonActive), row.active) << row.name;
        EXPECT_EQ(Text(level->levelButtonPassed), row.passed) << row.name;
        EXPECT_EQ(level->victoryCondition, row.victory) << row.name;
        EXPECT_EQ(Text(level->levelPicture), row.picture) << row.name;
        EXPECT_TRUE(level->hasAftermath && level->hasStartingShop && level->showOnStrategicMap && level->repeatable);
        EXPECT_FALSE(level->isMovieOnly || level->hidden);
        EXPECT_EQ(level->location, (Campaigns::Level::Location{0.5f, 0.5f}));
    }
    EXPECT_EQ(Text(north->guiSkinName), "SKIN_NORTH");
    EXPECT_EQ(Text(north->strategicMapTexture), "BG_WORLDMAP");
    EXPECT_EQ(Text(north->strategicMapTextureMini), "BG_WORLDMAP");
    EXPECT_EQ(north->rootLevels.size(), 1u);
    EXPECT_EQ(north->FindLevel("Gold")->parents[0], north->FindLevel("Ford"));
}

TEST(CampaignFile, AButtonThatIsNeitherDefaultIsWrittenTwiceAndDefaultsInAnyCaseNotAtAll)
{
    // Ford's single button is read into both fields, so both are written out. Mill's is the
    // default in capitals: it is recognised without regard to case and left out, so a later read
    // brings back the default in its usual spelling.
    const auto north = Read(CampaignText(Level("Ford", true, S("buttonActive", "but_Custom")) +
                                         Level("Mill", true, S("buttonActive", "BUT_BATTLE_NEXT_N"))));
    const std::string text = Written(*north);
    EXPECT_NE(text.find("<s_buttonActive>but_Custom</s_buttonActive>"), std::string::npos) << text;
    EXPECT_NE(text.find("<s_buttonPassed>but_Custom</s_buttonPassed>"), std::string::npos) << text;
    EXPECT_EQ(text.find("BUT_BATTLE_NEXT_N"), std::string::npos) << text;
}

TEST(CampaignFile, WritingAtVersionTwoReadsBackEqualAndVersionOneLosesTipsConditionsAndRepeatable)
{
    // Values that differ from what a level gets by default, so that losing one in the round trip
    // would show.
    const std::string extra = "<ExtraConditions><LevelsToComplete>" + S("level", "Ford") +
                              "</LevelsToComplete><QuestsToComplete><Quest>" + S("name", "Relic") + B("done", false) +
                              "</Quest></QuestsToComplete>" + S("operator", "OR") + "</ExtraConditions>";
    const auto north = Read(CampaignText(Level("Ford", true, "", {"Mill"}) +
                                             Level("Mill", false, B("repeatable", false) + extra + S("condition", "silverVictory")),
                                         "<SplashTips>" + S("tip", "Tip one") + S("tip", "Tip two") + "</SplashTips>"));
    const std::string first = Written(*north);
    const auto again = Read(first);
    // Comparing the texts of two successive writes covers every field that is written; a value
    // lost in the first write would be missing from both, which is why single fields are checked
    // below.
    EXPECT_EQ(Written(*again), first);
    const Campaigns::Level& mill = *again->FindLevel("Mill");
    EXPECT_FALSE(mill.repeatable);
    EXPECT_EQ(mill.extraConditionsOperator, Campaigns::OPERATOR_OR);
    ASSERT_EQ(mill.questsToComplete.size(), 1u);
    EXPECT_FALSE(mill.questsToComplete[0].expected);
    EXPECT_EQ(again->splashTips.size(), 2u);
    EXPECT_EQ(mill.parents[0], again->FindLevel("Ford"));

    // The version decides what Save writes. At 1 the tips, the extra conditions and the repeatable
    // flag are left out and come back as defaults, while the victory condition is still written:
    // silverVictory returns as 2.
    north->version = 1;
    const auto old = Read(Written(*north));
    EXPECT_TRUE(old->splashTips.empty());
    EXPECT_TRUE(old->FindLevel("Mill")->repeatable);
    EXPECT_TRUE(old->FindLevel("Mill")->levelsToComplete.empty());
    EXPECT_EQ(old->FindLevel("Mill")->extraConditionsOperator, Campaigns::OPERATOR_NONE);
    EXPECT_EQ(old->FindLevel("Mill")->victoryCondition, 2);
}

TEST(CampaignFile, ALevelNamingItselfTwiceGetsOneLinkAndEmptyNamesAreSkipped)
{
    // Loop has one child, itself, although it is named twice around an empty name. Its two parents
    // are Ford and Loop, so the repeated name adds no second link on either side.
    const auto north = Read(CampaignText(Level("Ford", true, "", {"Loop"}) + Level("Loop", false, "", {"Loop", "", "Loop"})));
    const Campaigns::Level& loop = *north->FindLevel("Loop");
    ASSERT_EQ(loop.children.size(), 1u);
    EXPECT_EQ(loop.children[0], &loop);
    EXPECT_EQ(loop.parents.size(), 2u);
}

TEST(CampaignFile, BrokenLinksAndListsRefuseTheCampaignWithTheirTexts)
{
    struct Row {
        std::string text;
        std::string error;
    };
    // The full texts are compared, and their openings differ: the failures over a link to a root
    // and over a missing value name the campaign, the unknown reference does not, and the empty
    // icon has no loading prefix at all. Icons are counted from 1, so the second image is #2.
    const Row rows[] = {
        {CampaignText(Level("Ford", true) + Level("Mill", false, "", {"Ford"})),
         "Campaign 'North' loading failed:\nWrong interlevel link:\ntrying to set previous level 'Mill' for root "
         "level 'Ford'!"},
        {CampaignText(Level("Ford", true, "", {"Nowhere"})),
         "Campaign loading failed:\nUnknown level reference:\nlevel='Ford' reference='Nowhere'"},
        {CampaignText(Level("Ford", true), "", S("image", "a") + S("image", "")),
         "Empty icon name from North! Number of icon is #2. Check node <SplashScreens>"},
        {CampaignText("<Level>" + S("name", "Ford") + "</Level>"),
         "Campaign 'North' loading failed:\nDXML::Node(Level)->GetBool(): cannot find value 'root'"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LoadError(row.text), row.error);
}

TEST(CampaignFile, MoreCorpsesThanTheListHoldsAreAssertedAndTheFirstFourRead)
{
    // One log covers both reads, so it has to be found empty after the four corpses before the
    // fifth is tried.
    campaignTest::AssertLog log;
    std::string four;
    for (const char* corpse : {"Army", "Guard", "Fleet", "Scouts"})
        four += S("corpse", corpse);
    EXPECT_EQ(Read(CampaignText(Level("Ford", true), "", S("image", "a"), four))->corpsesToCreate.size(), 4u);
    EXPECT_EQ(log.Text(), "");
    // Unlike a broken link, too long a list does not refuse the campaign: the fifth corpse is
    // asserted and dropped, and loading goes on.
    const auto north = Read(CampaignText(Level("Ford", true), "", S("image", "a"), four + S("corpse", "Fifth")));
    EXPECT_EQ(north->corpsesToCreate.size(), 4u);
    EXPECT_TRUE(log.Has("Too much corpses to create")) << log.Text();
}

TEST(CampaignFile, TheStateNodeCarriesTheLevelStatesButNotTheHiddenFlags)
{
    const auto north = Read(CampaignText(Level("Ford", true, "", {"Mill"}) + Level("Mill", false, B("hidden", true))));
    // Copied before the completion, so any progress it shows later can have come only through the
    // state node.
    const auto fresh = std::make_unique<Campaign>(*north);
    // Completing Ford is what opens its hidden child Mill.
    north->CompleteLevel(north->FindLevel("Ford")->levelName, 3);
    DXML::Node state("Campaign");
    north->SaveState(state);
    // One entry for each of the two levels.
    ASSERT_EQ(state.GetNodeCount(), 2);
    fresh->LoadStateFromNode(state);
    for (size_t i = 0; i < north->levels.size(); ++i) {
        EXPECT_EQ(fresh->levels[i].state, north->levels[i].state);
        EXPECT_EQ(fresh->levels[i].lastCompleteResult, north->levels[i].lastCompleteResult);
    }
    // The node holds no hidden flag, so loading has to go through Ford's completion again to open
    // Mill.
    EXPECT_FALSE(fresh->FindLevel("Mill")->hidden) << "opened by the replayed completion";
    // The node's name is checked on loading: the same call that took Campaign throws for State.
    DXML::Node wrong("State");
    EXPECT_THROW(fresh->LoadStateFromNode(wrong), DXML::ENodeNameCheckFailed);
}

}  // namespace
