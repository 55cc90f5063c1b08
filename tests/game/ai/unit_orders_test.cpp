// The orders others give a unit: attack (alive units only), protect (radii
// from the sensor when it has one) and release.
#include <gtest/gtest.h>

#include "behaviour_world.h"
#include "game/ai/ai_order.h"
#include "game/ai/ai_sensor.h"
#include "game/ai/ai_unit_orders.h"
#include "game/extenders/extenders_codes.h"

namespace {

// A unit whose "everyday" walk cannot be interrupted: an order waits as a
// copy to be read, and so does the switch of strategy.
struct HeldUnit {
    // Waits until the walk is the running task and only then locks it, so that the lock holds back
    // the order and not the walk's own start.
    HeldUnit()
    {
        StubTask* walk = world.behaviour->Everyday("RandomWalkTask");
        // The limit of 1000 steps ends the wait even if the walk never becomes current.
        for (int i = 0; i < 1000 && world.behaviour->Current() != walk; ++i)
            world.Step(10);
        walk->interruptible = false;
    }
    // Null while no order waits, so the tests assert on it before reading its fields.
    const Game::AI::Order* Stored() const { return world.behaviour->StoredOrder(); }

    BehaviourWorld world;
};

TEST(UnitOrdersTest, ProtectTakesItsRadiiFromTheSensorWhenThereIsOne)
{
    // The held unit is built anew in each pass, so the order of the first pass cannot be taken for
    // that of the second.
    for (const bool sensed : {false, true}) {
        SCOPED_TRACE(sensed ? "a sensor of view radius 20" : "no sensor");
        HeldUnit held;
        // The cast is unchecked: it relies on "vhsensor" creating a Sensor.
        if (sensed)
            static_cast<Game::AI::Vision::Sensor*>(held.world.unit->ExtenderCreate("vhsensor"))->viewRadius = 20.0f;
        xEntity::eEntity* ward = held.world.Unit();
        EXPECT_TRUE(Game::AI::OrderProtect(held.world.unit, ward));
        // The walk cannot be broken off, so the strategy shows as the new one still to come, not
        // as the current one.
        EXPECT_EQ(held.world.behaviour->GetNewStrategy(), Game::AI::kGolem);
        ASSERT_NE(held.Stored(), nullptr);
        EXPECT_EQ(held.Stored()->taskName, "ProtectEntityTask");
        EXPECT_EQ(held.Stored()->Target(), ward);
        // A view radius of 20 becomes the internal radius and gives 25 outside; without a sensor
        // the fixed pair 12 and 18 is used.
        EXPECT_EQ(held.Stored()->internalRadius, sensed ? 20.0f : 12.0f);
        EXPECT_EQ(held.Stored()->externalRadius, sensed ? 25.0f : 18.0f);
        EXPECT_EQ(held.Stored()->time, -1.0f);
    }
}

TEST(UnitOrdersTest, AttackNeedsALivingUnitAndReleaseGoesBackToEveryday)
{
    HeldUnit held;
    xEntity::eEntity* taunter = held.world.Unit();
    // All three orders answer false for a missing unit instead of failing on it.
    EXPECT_FALSE(Game::AI::OrderAttack(nullptr, taunter));
    EXPECT_FALSE(Game::AI::ReleaseOrders(nullptr));
    EXPECT_FALSE(Game::AI::OrderProtect(nullptr, taunter));
    EXPECT_TRUE(Game::AI::OrderAttack(held.world.unit, taunter));
    ASSERT_NE(held.Stored(), nullptr);
    EXPECT_EQ(held.Stored()->taskName, "AttackEntityTask");
    EXPECT_EQ(held.Stored()->Target(), taunter);
    Game::NC_Die().Send(taunter);
    // The unit that was a valid target above is now dead and on the receiving end, so the order is
    // refused.
    EXPECT_FALSE(Game::AI::OrderAttack(taunter, held.world.unit));

    // This unit's task may be interrupted, so the strategy changes within the call and is read as
    // the current one.
    BehaviourWorld free;
    free.Start();
    // The target is dead by now and the order still goes through: the check for life is on the
    // unit ordered, not on its target.
    EXPECT_TRUE(Game::AI::OrderAttack(free.unit, taunter));
    EXPECT_EQ(free.behaviour->GetCurrentStrategy(), Game::AI::kGolem);
    EXPECT_TRUE(Game::AI::ReleaseOrders(free.unit));
    EXPECT_EQ(free.behaviour->GetCurrentStrategy(), Game::AI::kEveryday);
}

}  // namespace
