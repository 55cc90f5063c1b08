// A unit action's cool-down on the quant clock: ready again exactly at its
// end, also when the clock wraps on the way, and never for a cool-down of 0.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/inventoryitems/inventoryitems_unit_action.h"
#include "loombase/quant.h"

namespace {

using Game::UnitActions::ActionStaticData;
using Game::UnitActions::UnitAction;

class UnitActionCooldownTest : public ::testing::Test {
protected:
    ~UnitActionCooldownTest() override { eQuantImpl::current = saved; }
    const uint32_t saved = eQuantImpl::current;
};

TEST_F(UnitActionCooldownTest, ReadyAgainAtItsEndAcrossAWrappingClock)
{
    ActionStaticData record;
    record.coolDown = 2.5f;
    const struct {
        uint32_t start;
    } cases[] = {{10000u}, {0xFFFFFC00u}};
    for (const auto& c : cases) {
        UnitAction action(&record);
        eQuantImpl::current = c.start;
        action.StartCooldown();
        EXPECT_EQ(action.CoolDownEnd(), c.start + 2500u) << c.start;
        eQuantImpl::current = c.start + 2499u;
        EXPECT_TRUE(action.IsCoolingDown()) << c.start;
        EXPECT_FLOAT_EQ(action.CooldownLeft(), 0.001f) << c.start;
        eQuantImpl::current = c.start + 2500u;
        EXPECT_FALSE(action.IsCoolingDown()) << c.start;
        EXPECT_EQ(action.CoolDownEnd(), 0u) << c.start;
        EXPECT_EQ(action.CooldownLeft(), 0.0f) << c.start;
    }

    // An end not cleared yet counts past it.
    UnitAction late(&record);
    eQuantImpl::current = 1000;
    late.StartCooldown();
    eQuantImpl::current = 4000;
    EXPECT_FLOAT_EQ(late.CooldownLeft(), -0.5f);
}

TEST_F(UnitActionCooldownTest, NoCoolDownLeavesTheActionReady)
{
    ActionStaticData record;
    UnitAction action(&record);
    eQuantImpl::current = 5000;
    action.StartCooldown();
    EXPECT_EQ(action.CoolDownEnd(), 0u);
    EXPECT_FALSE(action.IsCoolingDown());
}

}  // namespace
