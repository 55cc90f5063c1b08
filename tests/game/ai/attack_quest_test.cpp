// The attack quest: whom it finds, when it is done, the fight taken up
// again after it ends, the enemies it takes on and its stored form.
#include <gtest/gtest.h>

#include <string>

#include "game/ai/ai_attacker.h"
#include "game/ai/tasks/tasks_attack_quest.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/units/units_unit.h"
#include "quest_world.h"
#include "support/sdl_text.h"

namespace {

using Game::AI::AttackQuest;
using Game::AI::TaskStatus;

// A Norland fighter at the origin; Norland and Sudmark at war, so that a
// Norland order on a Sudmark entity is an attack.
class AttackQuestTest : public testing::Test {
protected:
    AttackQuestTest()
    {
        Game::Diplomacy::Get()->SetRelation(Game::KingdomDescriptor(eTag("Norland")),
                                            Game::KingdomDescriptor(eTag("Sudmark")), Game::Diplomacy::enemy);
        hero = world.Fighter("Norland", {0, 0});
        quest.Init(hero, nullptr, &world.ratings);
    }
    // The quest on a flagged Sudmark unit at (x, 0), started.
    xEntity::eEntity* Begin(float x)
    {
        xEntity::eEntity* target = world.Flagged(x, false, "Sudmark", "Norland", {"actionmanager"});
        EXPECT_TRUE(quest.TryApply(nullptr));
        EXPECT_EQ(quest.Target(), target);
        quest.Start();
        return target;
    }

    QuestWorld world;
    xEntity::eEntity* hero = nullptr;
    AttackQuest quest;
};

TEST_F(AttackQuestTest, TheCandidatesCarryAnAttackOrderOfTheHerosKingdomAndARoute)
{
    xEntity::eEntity* own = world.Flagged(5, false, "Sudmark", "Norland");
    world.Flagged(6, false, "Sudmark", "Sudmark");
    world.Flagged(7, false, "Norland", "Norland");
    world.Flagged(8, false, "Sudmark", nullptr);
    Game::Extender<Game::Unit>(world.Flagged(9, false, "Sudmark", "Norland"))->canInteract = false;
    xEntity::eEntity* fort = world.Flagged(10, true, "Sudmark", "Norland");
    Game::AI::CandidateList list;
    quest.CollectCandidates(list, nullptr);
    EXPECT_EQ(list, (Game::AI::CandidateList{own, fort}));

    // A listed entity without its order flag: reported, no candidate.
    Game::Flags::FlagsObserver::Get()->orderFlags.entities.push_back(world.scene.Entity({}));
    world.reports.lines.clear();
    list.clear();
    quest.CollectCandidates(list, nullptr);
    EXPECT_EQ(list, (Game::AI::CandidateList{own, fort}));
    ASSERT_EQ(world.reports.lines.size(), 1u);
    EXPECT_NE(world.reports.lines.front().find("Cannot find 'OrderFlag' extender. Check extender 'FlagsObserver' for errors"),
              std::string::npos)
        << world.reports.lines.front();

    // Rated 0 or below: never chosen; without a route: skipped.
    world.ratings.allure[own] = 0.0f;
    world.ratings.allure[fort] = -2.0f;
    EXPECT_FALSE(quest.TryApply(nullptr));
    world.ratings.allure[own] = 3.0f;
    QuestWorld::Mover(hero)->exists = false;
    EXPECT_FALSE(quest.TryApply(nullptr));
    QuestWorld::Mover(hero)->exists = true;
    ASSERT_TRUE(quest.TryApply(nullptr));
    EXPECT_EQ(quest.Target(), own);
    EXPECT_EQ(quest.Attack().Target(), own);
    EXPECT_TRUE(quest.Attack().GetParams().isInfinity);
    EXPECT_FALSE(quest.Attack().GetParams().isCrazy);
}

TEST_F(AttackQuestTest, TheHeroJoinsTheOrderWithASpeedElixirAndALockedTargetEndsIt)
{
    xEntity::eEntity* target = Begin(5);
    EXPECT_EQ(QuestWorld::ElixirUses(hero), 1);
    Game::Flags::Order* order = quest.OwnOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->Performers(), std::vector<xEntity::eEntity*>{hero});
    EXPECT_EQ(quest.CurrentTask(), &quest.Attack());
    EXPECT_EQ(quest.Update(), TaskStatus::Working);
    Game::Extender<Game::Unit>(target)->canInteract = false;
    EXPECT_EQ(quest.Update(), TaskStatus::Done);
    quest.Stop();
    EXPECT_TRUE(order->Performers().empty());
    EXPECT_EQ(quest.Target(), nullptr);
}

TEST_F(AttackQuestTest, AWithdrawnOrderEndsTheQuestWhileNoBlowIsStruck)
{
    xEntity::eEntity* target = Begin(5);
    ASSERT_TRUE(Game::Extender<Game::Flags::OrderFlagHolder>(target)->RemoveOrder(
        Game::KingdomDescriptor(eTag("Norland"))));
    EXPECT_EQ(quest.Update(), TaskStatus::Done);
    quest.Stop();
}

TEST_F(AttackQuestTest, AnEndedFightIsTakenUpAgainWhileTheTargetLives)
{
    xEntity::eEntity* target = Begin(5);
    // Neither healing nor buffing is there to do: the fight again.
    Game::Extender<Game::Attacker>(hero)->Stop();
    EXPECT_EQ(quest.Update(), TaskStatus::Working);
    ASSERT_EQ(quest.CurrentTask(), &quest.Attack());
    EXPECT_EQ(quest.Attack().Target(), target);
    EXPECT_EQ(quest.Attack().GetSuccess()->score, 100.0f);
    EXPECT_EQ(quest.Attack().GetSuccess()->taskName, "AttackEntityTask");
    EXPECT_TRUE(quest.Attack().GetParams().isInfinity);

    // No route left: the quest ends with the fight's status.
    QuestWorld::Mover(hero)->exists = false;
    Game::Extender<Game::Attacker>(hero)->Stop();
    EXPECT_EQ(quest.Update(), TaskStatus::Done);
    quest.Stop();
}

TEST_F(AttackQuestTest, AnEnemyIsTakenOnUnlessTheFightKeepsItsTarget)
{
    // A near enemy takes the hero from a target beyond the attack's reset
    // distance; a far one leaves a near target be.
    const struct {
        float target, enemy;
        bool turns;
    } cases[] = {{30, 3, true}, {5, 30, false}};
    for (const auto& c : cases) {
        xEntity::eEntity* target = Begin(c.target);
        xEntity::eEntity* enemy = world.Unit("Sudmark", {c.enemy, 0}, {"actionmanager"});
        EXPECT_TRUE(quest.HandlesAttacker(nullptr));
        EXPECT_TRUE(quest.HandlesAttacker(enemy));
        EXPECT_EQ(quest.Attack().Target(), c.turns ? enemy : target) << c.target;
        EXPECT_EQ(quest.CurrentTask(), &quest.Attack());
        quest.Stop();
        world.ratings.allure[target] = -1.0f;
    }
}

TEST_F(AttackQuestTest, TheRunningFightIsStoredAndReadBack)
{
    xEntity::eEntity* target = Begin(5);
    const std::string text = xTest::Written([&](auto& w) { quest.Store(w); });
    EXPECT_LT(text.find("{attackentitytask"), text.find("{target")) << text;
    AttackQuest loaded;
    loaded.Init(hero, nullptr, &world.ratings);
    xTest::eTextReader in(text);
    loaded.Load(in.reader);
    EXPECT_EQ(loaded.Target(), target);
    EXPECT_EQ(loaded.CurrentTask(), &loaded.Attack());
    EXPECT_EQ(xTest::Written([&](auto& w) { loaded.Store(w); }), text);
    loaded.Stop();
    quest.Stop();
}

}  // namespace
