// The explore quest: the flags it finds, when a pursuit's end explores the
// flag (and how the pursuits are counted), the fight on the way, the speed
// elixir and the stored form.
#include <gtest/gtest.h>

#include <string>

#include "game/ai/ai_attacker.h"
#include "game/ai/tasks/tasks_explore_quest.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "loombase/randomizer.h"
#include "quest_world.h"
#include "support/sdl_text.h"

namespace {

using Game::AI::ExploreQuest;
using Game::AI::TaskStatus;
using Game::Flags::ExploreFlagHolder;

class ExploreQuestTest : public testing::Test {
protected:
    // The quest gets a pointer to the world's ratings, so a test steers the choice by changing the
    // allure values. The world is declared before the quest and so outlives it.
    ExploreQuestTest()
    {
        hero = world.Fighter("Norland", {0, 0});
        quest.Init(hero, nullptr, &world.ratings);
    }
    // The quest chooses the flag, starts, and its pursuit ends with the
    // hero at the distance from the flag; the quest's status then.
    TaskStatus PursuitEndsAt(xEntity::eEntity* flag, float distance)
    {
        // Every rated entity drops to 1 and the wanted flag gets 2, so it wins. A flag without a
        // rating is not met by the loop, which is why it is set once more afterwards.
        for (auto& [entity, allure] : world.ratings.allure)
            allure = entity == flag ? 2.0f : 1.0f;
        world.ratings.allure[flag] = 2.0f;
        EXPECT_TRUE(quest.TryApply(nullptr));
        quest.Start();
        EXPECT_EQ(quest.Update(), TaskStatus::Working);
        // The flags lie on the x axis, so the distance is simply taken off: for a flag at 60 and a
        // distance of 15 the hero stands at 45.
        PartyWorld::Place(hero, {flag->Position().x - distance, 0});
        // The pursuit ends through the mover's state, wherever the hero stands, so that the quest
        // itself has to judge the distance.
        QuestWorld::Mover(hero)->state = Game::AI::PathState_Done;
        const TaskStatus status = quest.Update();
        quest.Stop();
        // The hero keeps its mover from one call to the next; left at done, it would end the next
        // pursuit in its first update.
        QuestWorld::Mover(hero)->state = Game::AI::PathState_Working;
        return status;
    }
    static bool Explored(const xEntity::eEntity* flag) { return Game::Extender<ExploreFlagHolder>(flag)->explored; }

    QuestWorld world;
    xEntity::eEntity* hero = nullptr;
    ExploreQuest quest;
};

TEST_F(ExploreQuestTest, TheHerosKingdomsFlagsAreFoundAndPursuedToTheActivationRadius)
{
    xEntity::eEntity* own = world.ExploreFlag(30, "Norland");
    world.ExploreFlag(40, "Sudmark");
    xEntity::eEntity* unrated = world.ExploreFlag(50, "Norland");
    Game::AI::CandidateList list;
    quest.CollectCandidates(list, nullptr);
    // The flag without a rating is listed too. Candidates are sorted by kingdom, and the rating
    // counts later, in TryApply().
    EXPECT_EQ(list, (Game::AI::CandidateList{own, unrated}));

    // Rated 0 or below: never chosen.
    world.ratings.allure[own] = -1.0f;
    world.ratings.allure[unrated] = 0.0f;
    EXPECT_FALSE(quest.TryApply(nullptr));
    world.ratings.allure[own] = 0.5f;
    ASSERT_TRUE(quest.TryApply(nullptr));
    EXPECT_EQ(quest.Target(), own);
    ASSERT_NE(quest.GetSuccess(), nullptr);
    // The goal is the flag's own position, and the pursuit may end 10 away from it, which is the
    // activation radius.
    EXPECT_EQ(quest.GetSuccess()->pathInfo.distance, 10.0f);
    EXPECT_EQ(quest.GetSuccess()->pathInfo.point, own->Position());
    // Without a time limit; the hero among the flag's performers.
    EXPECT_EQ(quest.Pursuit().Target(), own);
    EXPECT_FALSE(quest.Pursuit().Limit().IsSet());
    quest.Start();
    EXPECT_EQ(quest.CurrentTask(), &quest.Pursuit());
    // The order belongs to the flag and not to the quest, so it can still be read after Stop() to
    // see that the hero has left its performers.
    const Game::Flags::Order* order = Game::Extender<ExploreFlagHolder>(own)->order.get();
    EXPECT_EQ(order->Performers(), std::vector<xEntity::eEntity*>{hero});
    quest.Stop();
    EXPECT_TRUE(order->Performers().empty());
    EXPECT_EQ(quest.Target(), nullptr);
}

TEST_F(ExploreQuestTest, AListedEntityWithoutItsFlagIsReportedAndNoCandidate)
{
    xEntity::eEntity* own = world.ExploreFlag(30, "Norland");
    // A bare entity is put straight into the observer's list, so it is listed but has no flag
    // holder.
    Game::Flags::FlagsObserver::Get()->exploreFlags.entities.push_back(world.scene.Entity({}));
    // Clears what the setup may have reported, so that the single line checked below comes from
    // CollectCandidates().
    world.reports.lines.clear();
    Game::AI::CandidateList list;
    quest.CollectCandidates(list, nullptr);
    EXPECT_EQ(list, Game::AI::CandidateList{own});
    ASSERT_EQ(world.reports.lines.size(), 1u);
    EXPECT_NE(world.reports.lines.front().find(ExploreQuest::kNoExploreFlag), std::string::npos)
        << world.reports.lines.front();
}

TEST_F(ExploreQuestTest, APursuitEndingWithinTwiceTheRadiusOrTheThirdFarOneExploresTheFlag)
{
    xEntity::eEntity* flag = world.ExploreFlag(60, "Norland");
    // Twice the radius of 10 is 20, so an end at 15 explores at once and the pursuit is not
    // counted.
    EXPECT_EQ(PursuitEndsAt(flag, 15), TaskStatus::Done);
    EXPECT_TRUE(Explored(flag));
    EXPECT_EQ(quest.PursuitCount(), 0);

    // 25 away: the quest ends with the pursuit's status, the third time
    // it explores all the same.
    xEntity::eEntity* far = world.ExploreFlag(90, "Norland");
    for (int pursuit = 1; pursuit <= 2; ++pursuit) {
        // The status is Done although the flag stays unexplored, so the caller cannot tell from
        // the status alone whether the flag was reached.
        EXPECT_EQ(PursuitEndsAt(far, 25), TaskStatus::Done);
        EXPECT_FALSE(Explored(far));
        EXPECT_EQ(quest.PursuitCount(), pursuit);
    }
    // Another flag between the pursuits counts its own.
    xEntity::eEntity* other = world.ExploreFlag(120, "Norland");
    EXPECT_EQ(PursuitEndsAt(other, 25), TaskStatus::Done);
    EXPECT_FALSE(Explored(other));
    // The count goes from 2 back to 1, because it holds for the flag last pursued. The two calls
    // below bring it to 3, and the third explores.
    EXPECT_EQ(quest.PursuitCount(), 1);
    PursuitEndsAt(other, 25);
    EXPECT_EQ(PursuitEndsAt(other, 25), TaskStatus::Done);
    EXPECT_TRUE(Explored(other));
}

TEST_F(ExploreQuestTest, AnEnemyOnTheWayIsFoughtThenThePursuitGoesOn)
{
    xEntity::eEntity* flag = world.ExploreFlag(60, "Norland");
    Game::Diplomacy::Get()->SetRelation(Game::KingdomDescriptor(eTag("Norland")),
                                        Game::KingdomDescriptor(eTag("Sudmark")), Game::Diplomacy::enemy);
    xEntity::eEntity* enemy = world.Unit("Sudmark", {5, 0});
    ASSERT_TRUE(quest.TryApply(nullptr));
    quest.Start();
    // A missing attacker is answered with true as well, and the quest carries on.
    EXPECT_TRUE(quest.HandlesAttacker(nullptr));
    // Without a route it is answered, nothing changes.
    QuestWorld::Mover(hero)->exists = false;
    EXPECT_TRUE(quest.HandlesAttacker(enemy));
    EXPECT_EQ(quest.CurrentTask(), &quest.Pursuit());
    QuestWorld::Mover(hero)->exists = true;
    // With a route the running pursuit gives way to the attack. The attack is set up directly with
    // a fixed score of 100, without going through a choice of targets.
    EXPECT_TRUE(quest.HandlesAttacker(enemy));
    ASSERT_EQ(quest.CurrentTask(), &quest.Attack());
    EXPECT_EQ(quest.Attack().Target(), enemy);
    EXPECT_EQ(quest.Attack().GetSuccess()->score, 100.0f);
    EXPECT_EQ(quest.Attack().GetSuccess()->taskName, "AttackEntityTask");
    EXPECT_EQ(quest.Update(), TaskStatus::Working);

    // The fight is over: the flag is pursued again.
    Game::Extender<Game::Attacker>(hero)->Stop();
    EXPECT_EQ(quest.Update(), TaskStatus::Working);
    EXPECT_EQ(quest.CurrentTask(), &quest.Pursuit());
    EXPECT_EQ(quest.Pursuit().Target(), flag);
    EXPECT_EQ(quest.Pursuit().Goal(), Vec2(60.0f, 0.0f));
    quest.Stop();
}

TEST_F(ExploreQuestTest, ASpeedElixirIsDrunkAtADrawOfAtMostThreeQuarters)
{
    world.ExploreFlag(60, "Norland");
    // The first seeds whose first draw falls on either side.
    const auto seedOf = [](bool low) {
        for (uint32_t seed = 1;; ++seed) {
            xRnd::eRandomizer probe{seed, 0};
            if ((float(probe.Next()) / 16777216.0f <= 0.75f) == low)
                return seed;
        }
    };
    const struct {
        bool low;
        int uses;
    } cases[] = {{false, 0}, {true, 1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(quest.TryApply(nullptr));
        {
            // The seed is set just around Start(), after TryApply(), so the first draw is the one
            // that decides on the elixir. The count of 1 confirms that Start() draws once; an
            // extra draw before it would make the chosen seeds meaningless.
            const xRnd::eSeeded scope(seedOf(c.low));
            quest.Start();
            EXPECT_EQ(xRnd::randomizer->count, 1u);
        }
        EXPECT_EQ(QuestWorld::ElixirUses(hero), c.uses) << c.low;
        quest.Stop();
    }
}

TEST_F(ExploreQuestTest, TheCountAndTheRunningPursuitAreStoredAndReadBack)
{
    xEntity::eEntity* flag = world.ExploreFlag(90, "Norland");
    // Two ends at 25 leave the count at 2 and the hero at x = 65, where it stays for the rest of
    // the test.
    PursuitEndsAt(flag, 25);
    PursuitEndsAt(flag, 25);
    ASSERT_TRUE(quest.TryApply(nullptr));
    quest.Start();
    const std::string text = xTest::Written([&](auto& w) { quest.Store(w); });
    EXPECT_LT(text.find("{pursuetask"), text.find("{count 2}")) << text;
    ExploreQuest loaded;
    // Hero and ratings are not in the text, so Init() has to supply them before Load().
    loaded.Init(hero, nullptr, &world.ratings);
    xTest::eTextReader in(text);
    loaded.Load(in.reader);
    EXPECT_EQ(loaded.PursuitCount(), 2);
    EXPECT_EQ(loaded.Target(), flag);
    EXPECT_EQ(loaded.CurrentTask(), &loaded.Pursuit());
    EXPECT_EQ(xTest::Written([&](auto& w) { loaded.Store(w); }), text);
    // The loaded count holds for its flag: the third far end explores it.
    QuestWorld::Mover(hero)->state = Game::AI::PathState_Done;
    // The hero is still 25 away, beyond the 20 that would explore at once. The flag is explored
    // because the loaded 2 becomes 3; a count lost in loading would leave it unexplored.
    EXPECT_EQ(loaded.Update(), TaskStatus::Done);
    EXPECT_TRUE(Explored(flag));
    // Both quests are running for the same hero, so each is stopped.
    loaded.Stop();
    quest.Stop();
}

}  // namespace
