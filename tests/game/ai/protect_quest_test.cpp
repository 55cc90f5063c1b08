// The protect quest over the kingdoms' order flags: whom it finds, how it
// guards a building, the hero among the performers, the order withdrawn.
#include <gtest/gtest.h>

#include <string>

#include "game/ai/tasks/tasks_protect_quest.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_flags_observer.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"
#include "quest_world.h"
#include "support/sdl_text.h"

namespace {

using Game::AI::ProtectQuest;
using Game::AI::TaskStatus;
using Game::Flags::OrderFlagHolder;

// Runs the protect quest of a Norland hero over buildings and units that carry order flags.
// Flagged puts a target at a distance along x with an owner and, where a placer is named, that
// kingdom's order. TryApply then picks a target by its rating, Start enters the hero among the
// order's performers, Update notices when the order is gone, and Stop takes the hero out again.
// The ratings live in the world, and the tests change them there.
class ProtectQuestTest : public testing::Test {
protected:
    ProtectQuestTest()
    {
        hero = world.Hero("Norland", {0, 0});
        quest.Init(hero, nullptr, &ratings);
    }
    xEntity::eEntity* Flagged(float x, bool building, const char* owner, const char* placer)
    {
        return world.Flagged(x, building, owner, placer);
    }

    QuestWorld world;
    // A reference into the world, which therefore has to be declared before it.
    Ratings& ratings = world.ratings;
    xEntity::eEntity* hero = nullptr;
    ProtectQuest quest;
};

TEST_F(ProtectQuestTest, TheCandidatesCarryAProtectOrderOfTheHerosKingdom)
{
    xEntity::eEntity* own = Flagged(5, true, "Norland", "Norland");
    Flagged(6, true, "Norland", nullptr);
    Flagged(7, true, "Norland", "Sudmark");
    // This one carries the right order but cannot be interacted with, so it is passed over like
    // the targets without an order or with Sudmark's.
    Game::Extender<Game::Unit>(Flagged(8, false, "Norland", "Norland"))->canInteract = false;
    xEntity::eEntity* rated = Flagged(9, false, "Norland", "Norland");
    Game::AI::CandidateList list;
    quest.CollectCandidates(list, nullptr);
    EXPECT_EQ(list, (Game::AI::CandidateList{own, rated}));

    // Rated 0 or below: never chosen.
    ratings.allure[own] = 0.0f;
    ratings.allure[rated] = -1.0f;
    EXPECT_FALSE(quest.TryApply(nullptr));
    // Half a point is enough, as the building still stands at 0.
    ratings.allure[rated] = 0.5f;
    ASSERT_TRUE(quest.TryApply(nullptr));
    EXPECT_EQ(quest.Target(), rated);
}

TEST_F(ProtectQuestTest, ABuildingIsGuardedWiderAndAWithdrawnOrderEndsTheQuest)
{
    xEntity::eEntity* hall = Flagged(5, true, "Norland", "Norland");
    ASSERT_TRUE(quest.TryApply(nullptr));
    const auto& radii = quest.Protection().GetParams();
    EXPECT_FLOAT_EQ(radii.externalRadius, 30.0f);
    // The inner radius is 0.85 of the outer: 30 gives 25.5.
    EXPECT_FLOAT_EQ(radii.internalRadius, 25.5f);
    EXPECT_EQ(radii.time, -1.0f);
    quest.Start();
    // Asked for after Start, which has put the hero on the order's list.
    Game::Flags::Order* order = quest.OwnOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->Performers(), std::vector<xEntity::eEntity*>{hero});
    EXPECT_EQ(quest.Update(), TaskStatus::Working);
    const std::string text = xTest::Written([&](auto& w) { quest.Store(w); });
    // The quest stores its protection as a nested block of its own.
    EXPECT_NE(text.find("{protectentitytask"), std::string::npos) << text;

    // Withdrawn: done; stopping leaves the performers.
    Game::Flags::Order kept = *order;
    ASSERT_TRUE(Game::Extender<OrderFlagHolder>(hall)->RemoveOrder(Game::KingdomDescriptor(eTag("Norland"))));
    // The withdrawal is noticed at the next Update, and Stop then has to manage without the order.
    EXPECT_EQ(quest.Update(), TaskStatus::Done);
    quest.Stop();
    EXPECT_EQ(quest.Target(), nullptr);

    // With the order: the hero leaves it when the quest stops.
    Flagged(6, true, "Norland", "Norland");
    ASSERT_TRUE(quest.TryApply(nullptr));
    quest.Start();
    Game::Flags::Order* second = quest.OwnOrder();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Performers().size(), 1u);
    quest.Stop();
    // The order still stands on the building here, so its list can be read after Stop.
    EXPECT_TRUE(second->Performers().empty());
}

TEST_F(ProtectQuestTest, AHeroWithoutANationalityIsReportedAndFindsNothing)
{
    // With a proper target present, the refusal below comes from the missing nationality and not
    // from an empty list.
    Flagged(5, true, "Norland", "Norland");
    ProtectQuest stateless;
    stateless.Init(world.scene.Entity({"test_unit"}), nullptr, nullptr);
    // Drops what the setup may have reported, so the one line counted comes from TryApply.
    world.reports.lines.clear();
    EXPECT_FALSE(stateless.TryApply(nullptr));
    ASSERT_EQ(world.reports.lines.size(), 1u);
    EXPECT_NE(world.reports.lines.front().find("Cannot find 'EntityNationality' extender"), std::string::npos);
}

}  // namespace
