// A campaign level's completion, extra conditions, walks, corpse check and
// rebasing.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/campaigns/campaigns_corpse_using_error.h"
#include "tests/game/campaigns/campaign_builder.h"
#include "tests/game/campaigns/campaign_record_text.h"

namespace {

using Campaigns::Level;
using campaignTest::AddLevel;
using campaignTest::Link;

// Answers from tables, remembering what it was asked.
struct TableChecker : Campaigns::IExtraConditionsChecker {
    std::map<std::string, bool> levels;
    bool questDone = false;
    std::vector<std::string> asked;
    bool IsLevelComplete(const StdLib::RefString& name) override
    {
        asked.push_back(name.ToStringSlow());
        // A name that is not in the table is added as false, so an unknown level counts as not
        // complete.
        return levels[name.ToStringSlow()];
    }
    bool IsQuestDone(const Level::QuestCompleteType& quest) override
    {
        // The prefix keeps quests apart from levels in the one list, which lets a test check the
        // order of both together.
        asked.push_back("quest " + quest.questName.ToStringSlow());
        return questDone;
    }
};

// R leads to A and B; A leads to C1 (no condition), C2 (bronze), C3 (silver).
struct Tree {
    Tree()
    {
        AddLevel(*campaign, "R", true);
        for (const char* name : {"A", "B", "C1", "C2", "C3"})
            AddLevel(*campaign, name);
        Link(*campaign, "R", {"A", "B"});
        Link(*campaign, "A", {"C1", "C2", "C3"});
        // A condition is the lowest result that opens the level: 1 for bronze, 2 for silver. The
        // others keep the default and are no bonus levels.
        L("C2").victoryCondition = 1;
        L("C3").victoryCondition = 2;
        for (const char* name : {"C1", "C2", "C3"}) {
            // The children start locked and hidden, so a test can tell a child that was opened
            // from one that was never touched.
            L(name).state = Campaigns::LEVEL_LOCKED;
            L(name).hidden = true;
        }
    }
    Level& L(const char* name) { return campaignTest::LevelOf(*campaign, name); }

    std::unique_ptr<Campaigns::Campaign> campaign = std::make_unique<Campaigns::Campaign>();
};

// GoogleTest builds the fixture anew for each test, so each one starts from an untouched tree.
class CampaignLevelTest : public testing::Test, public Tree {};

TEST_F(CampaignLevelTest, CompletionRecordsTheResultClosesSiblingsAndDecidesChildrenByGrade)
{
    struct Row {
        int result;
        // States are plain numbers here: 0 is available, 1 completed and 2 locked. A last result
        // of -3 is the value a level has before it is completed.
        int aState, aResult, bState, c1, c2, c3;
    };
    const Row rows[] = {
        {-2, 0, -3, 0, 2, 2, 2},  // ignored: nothing at all
        {-3, 0, -3, 0, 2, 2, 2},  // recorded only
        {1, 1, 1, 2, 0, 0, 2},    // bronze opens the bronze bonus, not the silver one
        {2, 1, 2, 2, 0, 0, 0},
    };
    for (const Row& row : rows) {
        // A completion changes siblings and children, so each row needs a tree of its own.
        Tree fresh;
        fresh.L("A").MakeComplete(row.result);
        EXPECT_EQ(fresh.L("A").state, row.aState) << row.result;
        EXPECT_EQ(fresh.L("A").lastCompleteResult, row.aResult) << row.result;
        EXPECT_EQ(fresh.L("B").state, row.bState) << row.result;
        EXPECT_EQ(fresh.L("C1").state, row.c1) << row.result;
        EXPECT_EQ(fresh.L("C2").state, row.c2) << row.result;
        EXPECT_EQ(fresh.L("C3").state, row.c3) << row.result;
        // With result 1, C1 needs nothing and opens, C2 needs 1 and opens, and C3 needs 2 and
        // stays locked. Hidden must change together with the opening and not by itself.
        EXPECT_EQ(fresh.L("C1").hidden, row.c1 != 0) << "an opened child is shown";
        EXPECT_EQ(fresh.L("R").state, 0) << "the parent itself is not touched";
    }
}

TEST_F(CampaignLevelTest, CompletedLevelsThatCannotBeReplayedKeepTheirStateBonusSiblingsAreLeftAlone)
{
    // Siblings: B completed and not repeatable keeps 1; a bonus sibling keeps 0.
    AddLevel(*campaign, "Bonus");
    // Adds a third child to R beside A and B; the earlier links stay.
    Link(*campaign, "R", {"Bonus"});
    L("Bonus").victoryCondition = 3;
    L("B").state = Campaigns::LEVEL_COMPLETED;
    L("B").repeatable = false;
    // Children: C1 completed and not repeatable is kept; C2 completed and repeatable is decided again.
    for (const char* name : {"C1", "C2"})
        L(name).state = Campaigns::LEVEL_COMPLETED;
    L("C1").repeatable = false;
    // Gives C2 an old result, so that the reset to -3 can be seen when the level is opened again.
    L("C2").lastCompleteResult = 1;
    // Bronze meets C2's condition, so C2 returns to available without its old result, while C1 is
    // passed over because it may not be repeated.
    L("A").MakeComplete(1);
    EXPECT_EQ(L("B").state, 1);
    EXPECT_EQ(L("Bonus").state, 0);
    EXPECT_EQ(L("C1").state, 1);
    EXPECT_EQ(L("C2").state, 0);
    EXPECT_EQ(L("C2").lastCompleteResult, -3);

    // A repeatable completed sibling is closed.
    L("A").repeatable = true;
    L("A").state = Campaigns::LEVEL_COMPLETED;
    L("B").MakeComplete(3);
    EXPECT_EQ(L("A").state, 2);
}

TEST_F(CampaignLevelTest, AChildWhoseAndConditionNamesAnIncompleteLevelStaysLocked)
{
    TableChecker checker;
    checker.levels = {{"B", false}};
    // The level keeps only a pointer, so the checker must live while the level is asked about its
    // conditions.
    L("C1").conditionsChecker = &checker;
    L("C1").extraConditionsOperator = Campaigns::OPERATOR_AND;
    // C1 has no victory condition, so this name alone decides whether it opens.
    L("C1").levelsToComplete.TryPushBack(campaignTest::Pooled(*campaign, "B"));
    L("A").MakeComplete(3);
    EXPECT_EQ(L("C1").state, 2);
    checker.levels["B"] = true;
    // Completing A a second time decides its children again, and the lock on C1 is not final once
    // B counts as complete.
    L("A").MakeComplete(3);
    EXPECT_EQ(L("C1").state, 0);
}

TEST_F(CampaignLevelTest, ANullChildIsAssertedAndSkippedTheOthersAreDecided)
{
    campaignTest::AssertLog log;
    L("A").children.TryPushBack(nullptr);
    L("A").MakeComplete(3);
    EXPECT_TRUE(log.Has("Assert failed, child,")) << log.Text();
    EXPECT_EQ(L("C3").state, 0);
    L("A").children.pop_back();
}

TEST(LevelConditions, OperatorsCombineLevelsThenQuestsInOrder)
{
    struct Row {
        int op;
        std::vector<bool> values;
        bool holds;
    };
    // An empty list holds for OR as well as for AND, though a plain OR over nothing would be
    // false. With no operator the values are not looked at, so a single false still holds.
    const Row rows[] = {
        {Campaigns::OPERATOR_NONE, {false}, true}, {Campaigns::OPERATOR_AND, {}, true},
        {Campaigns::OPERATOR_AND, {true, false}, false}, {Campaigns::OPERATOR_AND, {true, true}, true},
        {Campaigns::OPERATOR_OR, {}, true}, {Campaigns::OPERATOR_OR, {false, false}, false},
        {Campaigns::OPERATOR_OR, {true, false}, true}, {Campaigns::OPERATOR_OR, {false, true}, true},
    };
    for (const Row& row : rows) {
        Campaigns::Campaign campaign;
        Level level;
        TableChecker checker;
        level.conditionsChecker = &checker;
        level.extraConditionsOperator = row.op;
        // Builds names from the position, so {true, false} makes L0 complete and L1 not, which
        // fails AND and satisfies OR.
        for (size_t i = 0; i < row.values.size(); ++i) {
            const std::string name = "L" + std::to_string(i);
            checker.levels[name] = row.values[i];
            level.levelsToComplete.TryPushBack(campaign.charPool.Intern(name));
        }
        EXPECT_EQ(level.CheckExtraConditions(), row.holds) << row.op << " over " << row.values.size();
    }
    // Without a checker the conditions hold; quests count after the levels.
    Campaigns::Campaign campaign;
    Level level;
    level.extraConditionsOperator = Campaigns::OPERATOR_AND;
    level.levelsToComplete.TryPushBack(campaign.charPool.Intern("Ford"));
    EXPECT_TRUE(level.CheckExtraConditions());
    TableChecker checker;
    checker.levels = {{"Ford", true}};
    level.conditionsChecker = &checker;
    // The second value is the state the quest is expected to be in. The checker answers false,
    // which equals it, so the condition holds.
    level.questsToComplete.TryPushBack({campaign.charPool.Intern("Relic"), false});
    EXPECT_TRUE(level.CheckExtraConditions()) << "the quest is expected undone";
    // Ford appears once because the first check ran without a checker. The quest comes second, as
    // AND had to go on after a true level.
    EXPECT_EQ(checker.asked, (std::vector<std::string>{"Ford", "quest Relic"}));
}

TEST_F(CampaignLevelTest, TheAvailabilityWalkEndsOnACycleAndCountsNoBonusLevel)
{
    // The walk's own list of levels on the way. It must come back empty, also when the walk stops
    // early at a level it found, or the next call would start with stale entries.
    Campaigns::LevelPtrList path;
    EXPECT_TRUE(L("R").HasAvailableLevels(path)) << "an available level answers itself";
    L("R").state = Campaigns::LEVEL_COMPLETED;
    L("A").state = Campaigns::LEVEL_COMPLETED;
    L("B").state = Campaigns::LEVEL_LOCKED;
    for (const char* name : {"C1", "C2", "C3"})
        L(name).state = Campaigns::LEVEL_COMPLETED;
    // A leads to C1 and C1 back to A, and C3 leads back to R. Without the path the walk would go
    // round these loops without end.
    Link(*campaign, "C1", {"A"});  // a cycle of completed levels
    Link(*campaign, "C3", {"R"});
    EXPECT_FALSE(L("R").HasAvailableLevels(path));
    EXPECT_TRUE(path.empty());
    L("C2").state = Campaigns::LEVEL_AVAILABLE;
    EXPECT_FALSE(L("R").HasAvailableLevels(path)) << "C2 is a bonus level";
    // -3 is the value for no condition, so C2 now counts as an ordinary level and the same walk
    // finds it.
    L("C2").victoryCondition = -3;
    EXPECT_TRUE(L("R").HasAvailableLevels(path));
    EXPECT_TRUE(path.empty());
}

TEST_F(CampaignLevelTest, LinksAreKeptOnceAndBothSidesFollowTheNextLevels)
{
    // R is already A's parent, and adding it again must not make a second entry.
    L("A").AddParent(&L("R"));
    EXPECT_EQ(L("A").parents.size(), 1u);
    Campaigns::LevelPtrList next;
    next.TryPushBack(&L("C3"));
    next.TryPushBack(&L("B"));
    // The list replaces the old children. C1 and C2 lose A as parent, C3 keeps it, and B gains it
    // beside R, which makes two parents.
    L("A").SetNextLevels(next);
    EXPECT_TRUE(L("C1").parents.empty());
    ASSERT_EQ(L("A").children.size(), 2u);
    EXPECT_EQ(L("A").children[1], &L("B"));
    EXPECT_EQ(L("B").parents.size(), 2u);
    const StdLib::RefString before = L("A").levelName;
    L("A").SetName(campaignTest::Pooled(*campaign, "A"));
    // Equal text from the same pool is the same pointer, so the pointer must be unchanged and not
    // just the characters.
    EXPECT_EQ(L("A").levelName.str, before.str);
}

TEST(LevelCorpses, TheFirstCorpseMissingInTheCheckOrderIsThrownWithTheLevel)
{
    Campaigns::Campaign campaign;
    Level level;
    auto pooled = [&](const char* text) { return campaign.charPool.Intern(text); };
    level.levelName = pooled("Ford");
    // Each place gets a name of its own, so the corpse in the error tells which check threw.
    level.onCompleteRules.assignAllMoneyCorpse = pooled("Money");
    level.onCompleteRules.assignAllUnitsCorpse = pooled("Units");
    level.onCompleteRules.assignAllArtefactsCorpse = pooled("Arts");
    level.corpsesToPlay.TryPushBack(pooled("Play"));
    // Only the second name of each pair is a corpse: Hero and Ring are missing from the list too,
    // yet nothing is thrown when all six corpses are known.
    level.onCompleteRules.assignUnits.TryPushBack({pooled("Hero"), pooled("UnitRule")});
    level.onCompleteRules.assignArtefacts.TryPushBack({pooled("Ring"), pooled("ArtRule")});
    const char* order[] = {"Money", "Units", "Arts", "Play", "UnitRule", "ArtRule"};
    // The first known names exist, so the error must carry the next one: with two known, Money and
    // Units pass and Arts is thrown.
    for (size_t known = 0; known <= 6; ++known) {
        // Copies from another buffer: found by their characters.
        std::vector<std::string> texts(order, order + known);
        // The references point into the strings of texts, which is complete by now and must not
        // change while they are in use.
        std::vector<StdLib::RefString> list;
        for (const std::string& text : texts)
            list.push_back({text.c_str(), int(text.size())});
        try {
            level.CheckCorpses(list.data(), list.size());
            EXPECT_EQ(known, 6u);
        } catch (const Campaigns::CorpseUsingError& e) {
            // Keeps the index into order below in range, and fails if something is thrown although
            // all six exist.
            ASSERT_LT(known, 6u);
            EXPECT_STREQ(e.what(), "Trying to use not existent corpse");
            EXPECT_EQ(e.GetCorpse(), order[known]);
            EXPECT_EQ(e.GetLevel(), "Ford");
        }
    }
}

TEST_F(CampaignLevelTest, RebasingBackAndForthRestoresTheRecordAndLeavesEmptyTextsNull)
{
    Level& a = L("A");
    a.levelPicture = campaignTest::Pooled(*campaign, "MAP_A");
    a.onCompleteRules.showLevels.TryPushBack(campaignTest::Pooled(*campaign, "B"));
    a.questsToComplete.TryPushBack({campaignTest::Pooled(*campaign, "Relic"), true});
    Level before;
    // Takes the raw bytes, padding included, so that the comparison at the end covers the whole
    // record. The cast tells the compiler that writing over a class object is meant.
    std::memcpy(static_cast<void*>(&before), &a, sizeof(Level));
    // Between the two calls the pointers lead nowhere useful, so they may be compared but not
    // followed.
    a.Rebase(4096);
    EXPECT_EQ(a.levelName.str, before.levelName.str + 4096);
    // A null text must stay null; shifted by 4096 it would no longer look empty.
    EXPECT_EQ(a.levelButtonActive.str, nullptr);
    // Rebase counts in bytes, while adding to a level pointer would count in whole levels, hence
    // the casts.
    EXPECT_EQ(reinterpret_cast<const char*>(a.children[0]), reinterpret_cast<const char*>(before.children[0]) + 4096);
    a.Rebase(-4096);
    EXPECT_EQ(std::memcmp(&a, &before, sizeof(Level)), 0);
}

}  // namespace
