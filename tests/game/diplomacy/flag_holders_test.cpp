// The order flag's lists of orders by kind, and the explore flag's
// once-only exploring.
#include <gtest/gtest.h>

#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "loombase/quant.h"

namespace {

using Game::KingdomDescriptor;
using namespace Game::Flags;

// Norland at war with Sudmark.
class FlagHoldersTest : public ::testing::Test {
protected:
    FlagHoldersTest()
    {
        for (const char* name : {"Norland", "Sudmark"})
            Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag(name)));
        Game::Diplomacy::Get()->SetRelation(KingdomDescriptor(eTag("Norland")), KingdomDescriptor(eTag("Sudmark")),
                                            Game::Diplomacy::enemy);
    }

    ExtenderScene scene;
};

TEST_F(FlagHoldersTest, AnOrderOfTheOwnKingdomIsAProtectionAnEnemysAnAttackUntilWithdrawn)
{
    xEntity::eEntity* hall = scene.Entity({"test_order_flag", "test_nationality"});
    Homeland(hall, "Norland");
    auto* holder = Game::Extender<OrderFlagHolder>(hall);
    for (const char* placer : {"Norland", "Sudmark"}) {
        Game::Kingdom* kingdom = Game::Kingdoms::Get()->FindKingdom(eTag(placer));
        bool first = false;
        ASSERT_TRUE(holder->AddOrder(*kingdom, OrderInfo(50.0f, hall->Id(), kingdom->Descriptor(), 2), first));
    }
    ASSERT_EQ(holder->flag.protectOrders.size(), 1u);
    EXPECT_EQ(holder->flag.protectOrders.front()->info.descriptor, KingdomDescriptor(eTag("Norland")));
    ASSERT_EQ(holder->flag.attackOrders.size(), 1u);
    EXPECT_EQ(holder->flag.attackOrders.front()->info.descriptor, KingdomDescriptor(eTag("Sudmark")));

    ASSERT_TRUE(holder->RemoveOrder(KingdomDescriptor(eTag("Norland"))));
    EXPECT_TRUE(holder->flag.protectOrders.empty());
    EXPECT_EQ(holder->flag.attackOrders.size(), 1u);
}

TEST_F(FlagHoldersTest, AnExploreFlagIsExploredOnce)
{
    xEntity::eEntity* flag = scene.Entity({"test_explore_flag"});
    auto* holder = Game::Extender<ExploreFlagHolder>(flag);
    holder->kingdom = KingdomDescriptor(eTag("Norland"));
    holder->flag.reward = 0.0f;
    xEntity::eEntity* hero = scene.Entity({});
    eQuantImpl::current += 10;
    EXPECT_TRUE(holder->Explore(hero));
    EXPECT_TRUE(holder->explored);
    EXPECT_EQ(holder->exploredAt, eQuantImpl::current);
    EXPECT_FALSE(holder->Explore(hero));
}

}  // namespace
