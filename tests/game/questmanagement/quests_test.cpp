// The quests' tick: launch, victory before defeat, the events in order,
// the game mode and the 250 ms between checks, restarts, names as tags and
// banners shared between quests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/questmanagement/questmanagement_quest_banner_manager.h"
#include "game/questmanagement/questmanagement_quest_threads.h"
#include "tests/game/questmanagement/quest_fixture.h"
#include "tests/support/console_capture.h"

namespace {

using Strings = strings;
using Game::SC_Quest;

// Each test gets a scene of its own with its quests, the list of told events and the probes. The
// scene's clock stands at 1000 before the first step, so a step of 40 ms ends at 1040, the launch
// time many tests expect. Quests are checked in that first step and then at least 250 ms apart,
// which is why a step of 300 always brings the next check and a second one of 40 does not.
class QuestsTest : public QuestScene, public testing::Test {};

// A plain TEST, since every case needs a fresh scene made inside the loop.
TEST(QuestTicks, EachTickLaunchesAndFinishesQuestsInEventOrder)
{
    struct Case {
        const char* name;
        const char* launch;  // null: no term
        const char* victory;
        const char* defeat;
        const char* kingdom;
        bool gameMode;
        std::vector<uint32_t> steps;  // quants, ms apart
        Strings told;
        int32_t state;
        bool launched;
        int checks;  // of "{test_quest_check}"
    };
    // When both conditions hold, victory is tried first and ends the quest, so no defeat is told.
    // A launch condition with no term counts as not met, so such a quest never starts, however its
    // other conditions stand. "North" is told as north because names match in any case; "south"
    // was never added as a kingdom and is told as none.
    const Case cases[] = {
        {"launch and victory", " 1", " 1", " 0", "North", true, {40},
         {"launched launch and victory north", "finished launch and victory 0 north"}, SC_Quest::kVictory, true, 0},
        {"victory with defeat", " 1", " 1", " 1", "", true, {40},
         {"launched victory with defeat none", "finished victory with defeat 0 none"}, SC_Quest::kVictory, true, 0},
        {"defeat", " 1", " 0", " 1", "south", true, {40},
         {"launched defeat none", "finished defeat 1 none"}, SC_Quest::kDefeat, true, 0},
        {"launched only", " 1", " 0", " 0", "", true, {40, 300}, {"launched launched only none"}, SC_Quest::kActive,
         true, 0},
        {"empty launch", nullptr, " 1", " 1", "", true, {40, 300}, {}, SC_Quest::kActive, false, 0},
        {"outside game mode", " {test_quest_check}", " 1", " 0", "", false, {40, 300}, {}, SC_Quest::kActive,
         false, 0},
        // At 40 ms, then not before 290 ms.
        {"within 250 ms", " {test_quest_check}", " 1", " 0", "", true, {40, 100, 100, 40}, {}, SC_Quest::kActive,
         false, 1},
        {"after 250 ms", " {test_quest_check}", " 1", " 0", "", true, {40, 100, 100, 40, 10}, {},
         SC_Quest::kActive, false, 2},
    };
    for (const Case& c : cases) {
        // The probes' count of checks must start at 0 with each scene: the last case expects 2
        // right after one that left 1.
        QuestScene world;
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
        SC_Quest* quest = world.Quest(c.name, c.launch, c.victory, c.defeat);
        quest->data.kingdom = c.kingdom;
        // Without Start the scene steps but the quests are not checked, as the count of 0 in
        // "outside game mode" shows.
        if (c.gameMode)
            world.Start();
        // The steps add up: 40, 100, 100 and 40 end at 280 ms, short of the 290 at which the next
        // check is due, so one check is made; the extra 10 ms of the last case bring the second.
        for (uint32_t ms : c.steps)
            world.scene.Step(ms);
        EXPECT_EQ(world.told, c.told) << c.name;
        EXPECT_EQ(quest->state, c.state) << c.name;
        EXPECT_EQ(quest->launched, c.launched) << c.name;
        EXPECT_EQ(QuestProbes::checks, c.checks) << c.name;
        // 1000 + 40: every case that launches does so in its first step. A quest that never
        // launched keeps 0.
        EXPECT_EQ(quest->launchTime, c.launched ? 1040u : 0u) << c.name;
    }
}

TEST_F(QuestsTest, QuestsAreCheckedInVectorOrderAndADisabledOneWaits)
{
    // The names run against the order of adding, so a check by name instead of by position would
    // show.
    Quest("second", " 1", " 1", nullptr);
    Quest("first", " 1", " 0", nullptr);
    quests->Item_Turn(quests->Item(1), false);
    Start();
    scene.Step(40);
    // The disabled quest would launch at once by its condition, so its missing line shows that it
    // was not checked.
    EXPECT_EQ(told, (Strings{"launched second none", "finished second 0 none"}));
    EXPECT_FALSE(quests->Item_Turn(quests->Item(1)));
    // Enabled, it starts afresh.
    quests->Item_Turn(quests->Item(1), true);
    scene.Step(300);
    EXPECT_EQ(told.back(), "launched first none");
}

TEST_F(QuestsTest, EnablingAFinishedQuestMakesItWaitForItsLaunchAgain)
{
    QuestProbes::flags[0] = 1;
    SC_Quest* quest = Quest("Q1", " {test_quest_flag 0}", " 1", nullptr);
    Start();
    scene.Step(40);
    ASSERT_EQ(quest->state, SC_Quest::kVictory);
    // Lowered before the quest is enabled again; otherwise the next check would launch it at once
    // and the waiting could not be seen.
    QuestProbes::flags[0] = 0;
    quests->Item_Turn(quest, true);
    EXPECT_EQ(quest->state, SC_Quest::kActive);
    EXPECT_FALSE(quest->launched);
    // The launch time stays until the next launch.
    EXPECT_EQ(quest->launchTime, 1040u);
    scene.Step(300);
    EXPECT_FALSE(quest->launched);
    QuestProbes::flags[0] = 1;
    scene.Step(300);
    EXPECT_EQ(quest->state, SC_Quest::kVictory);
    // The clock is at 1000 + 40 + 300 + 300. Launch and victory fall into the same check, so each
    // of the two rounds tells two lines, four in all.
    EXPECT_EQ(quest->launchTime, 1640u);
    EXPECT_EQ(told.size(), 4u);
}

TEST_F(QuestsTest, NamesAreTagsToFindingAndToTheBrowseList)
{
    Quest("Q1", nullptr, nullptr, nullptr);
    Quest("Second Quest", nullptr, nullptr, nullptr);
    EXPECT_EQ(quests->Item_Find("Q1"), 0);
    EXPECT_EQ(quests->Item_Find("q1"), 0);
    EXPECT_EQ(quests->Item_Find("SECOND quest"), 1);
    EXPECT_EQ(quests->Item_Find("Q2"), -1);
    EXPECT_EQ(quests->Find("second quest"), quests->Quest(1));
    // The name comes back as its tag, in lower case, not as it was given.
    EXPECT_EQ(quests->NameOf(quests->Item(0)), "q1");
    xRix::eBrowseItems items;
    Game::Quests::Browse(items, nullptr, xRix::eItemsDefault);
    // The list opens with an empty entry, the choice of no quest.
    EXPECT_EQ(items.items, (Strings{"", "q1", "second quest"}));
    EXPECT_STREQ(quests->CopyPasteSignature(), "helper.quests");
    quests->Select(eTag("SECOND QUEST"));
    EXPECT_EQ(quests->Selected(), quests->Quest(1));
    // Selecting a name that no quest has clears the selection instead of keeping the old one.
    quests->Select(eTag("none"));
    EXPECT_EQ(quests->Selected(), nullptr);
    EXPECT_EQ(Game::Quests::KingdomOf(*quests->Quest(0)).tag, eTag());
    quests->Quest(0)->data.kingdom = "North";
    // The descriptor is made from the name alone: no kingdom north was added to this scene.
    EXPECT_EQ(Game::Quests::KingdomOf(*quests->Quest(0)).tag, eTag("north"));
}

TEST_F(QuestsTest, QuestsNamingOneBannerShareItUntilBothAreDone)
{
    // Both terms name the banner "12 " but wait on different flags, so the two quests can be
    // finished one after the other.
    auto* first = new QuestProbes::BannerTerm("12 ", " {test_quest_flag 0}");
    auto* second = new QuestProbes::BannerTerm("12 ", " {test_quest_flag 1}");
    SC_Quest* a = Quest("a", " 1", nullptr, nullptr);
    Add(a->VictoryCondition(), first);
    SC_Quest* b = Quest("b", " 1", nullptr, nullptr);
    Add(b->VictoryCondition(), second);
    Game::QuestBannerManager& banners = *Game::QuestBannerManager::Get();
    Start();
    scene.Step(40);
    // One entry with two users, not two entries.
    EXPECT_EQ(banners.Dump(), "12 ; ref count 2\n");
    // The first registered is the one shown and updated.
    EXPECT_TRUE(first->banner.visible);
    EXPECT_EQ(second->banner.shows, 0);
    scene.Step(40);
    // This step ends at 80 ms, before the next check of the quests is due: a shown banner is
    // updated on ticks that check nothing.
    EXPECT_EQ(first->banner.updates, 1);
    QuestProbes::flags[0] = 1;
    scene.Step(300);
    EXPECT_EQ(a->state, SC_Quest::kVictory);
    EXPECT_EQ(banners.Dump(), "12 ; ref count 1\n");
    // The banner shown belongs to the first term, and it stays up for the second quest although
    // its own quest is done. The first term must therefore live on until the count reaches 0.
    EXPECT_TRUE(first->banner.visible);
    QuestProbes::flags[1] = 1;
    scene.Step(300);
    EXPECT_EQ(banners.Dump(), "");
    EXPECT_FALSE(first->banner.visible);
    EXPECT_EQ(first->banner.shows, 2);
}

TEST_F(QuestsTest, RestartingARunningQuestTakesItsBannersBackFirst)
{
    auto* term = new QuestProbes::BannerTerm("7 ", " 0");
    SC_Quest* quest = Quest("a", " 1", nullptr, nullptr);
    Add(quest->VictoryCondition(), term);
    Game::QuestBannerManager& banners = *Game::QuestBannerManager::Get();
    Start();
    scene.Step(40);
    EXPECT_EQ(banners.Dump(), "7 ; ref count 1\n");
    quests->Item_Turn(quest, true);
    // Empty right after the call, before any step. Had the old registration stayed, the relaunch
    // below would raise the count to 2 instead of 1.
    EXPECT_EQ(banners.Dump(), "");
    EXPECT_FALSE(term->banner.visible);
    scene.Step(300);
    EXPECT_EQ(banners.Dump(), "7 ; ref count 1\n");
}

TEST_F(QuestsTest, AReactionThatWaitsRunsOnAfterItsQuestIsDone)
{
    SC_Quest* quest = Quest("a", " 1", " 1", nullptr);
    auto* delay = new xHelper::eSC_Delay;
    delay->time = 1.0f;
    Add(quest->VictoryReaction(), delay);
    Add(quest->VictoryReaction(), new QuestProbes::MarkCommand);
    Start();
    scene.Step(40);
    EXPECT_EQ(quest->state, SC_Quest::kVictory);
    const Game::QuestThreads& threads = *Game::QuestThreads::SE_Find();
    // The first step launches the quest, wins it and starts the reaction, which then waits in a
    // thread of its own while the quest is already finished.
    EXPECT_EQ(threads.Running().size(), 1u);
    EXPECT_EQ(QuestProbes::marks, 0);
    scene.Step(500);
    // 500 ms of the 1000 have passed; the next 500 complete the delay and the mark runs.
    EXPECT_EQ(threads.Running().size(), 1u);
    scene.Step(500);
    EXPECT_EQ(QuestProbes::marks, 1);
    EXPECT_TRUE(threads.Running().empty());
}

TEST_F(QuestsTest, ADeletedQuestsWaitingReactionStopsWithIt)
{
    SC_Quest* quest = Quest("a", " 1", " 1", nullptr);
    auto* delay = new xHelper::eSC_Delay;
    delay->time = 1.0f;
    Add(quest->VictoryReaction(), delay);
    Add(quest->VictoryReaction(), new QuestProbes::MarkCommand);
    Start();
    scene.Step(40);
    const Game::QuestThreads& threads = *Game::QuestThreads::SE_Find();
    ASSERT_EQ(threads.Running().size(), 1u);
    // The item is fetched before the erase, as Item(0) would no longer give it afterwards. It is
    // taken out of the list first and deleted second, so the list never holds a deleted quest.
    xRix::eServer* item = quests->Item(0);
    quests->Items().erase(quests->Items().begin());
    quests->Item_Delete(item);
    EXPECT_TRUE(threads.Running().empty());
    EXPECT_EQ(threads.ThreadsCount(), 0);
    // Runs well past the delay of 1 second: a thread left behind would set its mark here.
    scene.Step(2000);
    EXPECT_EQ(QuestProbes::marks, 0);
}

TEST_F(QuestsTest, ARestartStopsAConditionThatWaitsOnItsOldCode)
{
    SC_Quest* quest = Quest("a", " {delay 1}", nullptr, nullptr);
    Start();
    scene.Step(40);
    const Game::QuestThreads& threads = *Game::QuestThreads::SE_Find();
    // A condition can wait too: the launch condition is held in a thread, and until it comes to an
    // end the quest does not count as launched.
    EXPECT_EQ(threads.Running().size(), 1u);
    EXPECT_FALSE(quest->launched);
    quests->Item_Turn(quest, true);
    EXPECT_TRUE(threads.Running().empty());
    // Passes the moment at which the old condition would have gone on. Nothing is expected of the
    // result; the step only has to run through.
    scene.Step(2000);
}

}  // namespace
