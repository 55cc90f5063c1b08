// The small helpers of the extenders: entity descriptions, the quant
// switch and quant deadlines.
#include <gtest/gtest.h>

#include <limits>

#include "../support/extender_scene.h"
#include "game/utility/utility_deadline.h"
#include "game/utility/utility_describe.h"
#include "loombase/quant.h"
#include "scene/entity/entity_extender.h"
#include "support/sdl_text.h"

namespace {

TEST(DescribeTest, AnEntityIsDescribedByNameAndIds)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({});
    const std::string text = Utility::DescribeEntity(unit);
    EXPECT_EQ(text.rfind("entity{name = '", 0), 0u) << text;
    EXPECT_NE(text.find("', entity_id = '" + std::to_string(unsigned(unit->Id())) + "'}"), std::string::npos) << text;
    EXPECT_EQ(Utility::DescribeEntity(nullptr), "entity{name = 'NULL', id = 'NULL'}");
}

TEST(DescribeTest, AQuantTimerExpiresOnceAtItsDeadline)
{
    ExtenderScene scene;
    Utility::QuantTimer timer;
    EXPECT_FALSE(timer.Expired());
    EXPECT_EQ(timer.Left(), -1.0f);
    Utility::QuantTimer::Start(timer, 1.0009f);  // truncated to 1000 ms
    EXPECT_EQ(timer.deadline, eQuantImpl::current + 1000);
    scene.Step(999);
    EXPECT_FALSE(timer.Expired());
    EXPECT_FLOAT_EQ(timer.Left(), 0.001f);
    scene.Step(1);
    EXPECT_TRUE(timer.Expired());
    EXPECT_FALSE(timer.IsSet());
    EXPECT_FALSE(timer.Expired());
    // A deadline across the clock's wrap.
    eQuantImpl::current = 0xFFFFFF00u;
    Utility::QuantTimer::Start(timer, 1.0f);
    EXPECT_FALSE(timer.Expired());
    eQuantImpl::current += 1000;
    EXPECT_TRUE(timer.Expired());
    timer.FromLeft(0.0f);
    EXPECT_TRUE(timer.Expired());  // a stored 0: due at once
    timer.FromLeft(-1.0f);
    EXPECT_FALSE(timer.IsSet());
}

TEST(DescribeTest, IsExpiredCountsAStoppedTimerAsExpired)
{
    ExtenderScene scene;
    Utility::QuantTimer timer;
    EXPECT_TRUE(timer.IsExpired());
    Utility::QuantTimer::Start(timer, 0.5f);
    scene.Step(499);
    EXPECT_FALSE(timer.IsExpired());
    EXPECT_TRUE(timer.IsSet());
    scene.Step(1);
    EXPECT_TRUE(timer.IsExpired());
    EXPECT_FALSE(timer.IsSet());
    EXPECT_TRUE(timer.IsExpired());
}

// Stored seconds, as a save holds them: loaded, stored, loaded and stored
// again give one text and one deadline; within the clock's reach the
// deadline is the value to the millisecond, beyond it the bound.
TEST(DescribeTest, StoredTimersLoadBackToTheSameMillisecondsAndText)
{
    ExtenderScene scene;
    eQuantImpl::current = 0xFFFFF000u;  // stored times cross the clock's wrap
    const struct {
        const char* stored;
        int64_t ms;  // the deadline from now
    } cases[] = {
        {"1000000", 1000000000},   {"3000000.7", 2147483500}, {"2147483.5", 2147483500}, {"1e30", 2147483500},
        {"16777.217", 16777217},   {"8388.609", 8388609},     {"0.251", 251},            {"0.001", 1},
        {"2.5", 2500},             {"1234567.8", 1234567750}, {"0.0004", 0},             {"0", 0},
    };
    for (const auto& c : cases) {
        xTest::eTextReader in(c.stored);
        const float seconds = in.reader.GetFloat();
        Utility::QuantTimer timer;
        timer.FromLeft(seconds);
        Utility::Deadline deadline;
        deadline.FromSecondsLeft(seconds);
        EXPECT_EQ(int64_t(uint32_t(timer.deadline - eQuantImpl::current)), c.ms) << c.stored;
        if (seconds != 0.0f) {
            EXPECT_EQ(int64_t(uint32_t(deadline.at - eQuantImpl::current)), c.ms) << c.stored;
        }
        const std::string once = xTest::Written([&](auto& w) { w << timer.Left(); });
        xTest::eTextReader again(once);
        Utility::QuantTimer reloaded;
        reloaded.FromLeft(again.reader.GetFloat());
        EXPECT_EQ(reloaded.deadline, timer.deadline) << c.stored;
        EXPECT_EQ(xTest::Written([&](auto& w) { w << reloaded.Left(); }), once) << c.stored;
        EXPECT_EQ(Utility::StoredMilliseconds(Utility::StoredSeconds(int32_t(c.ms))), c.ms) << c.stored;
    }
    // Past times (the attack's black-out stores them) keep their sign.
    EXPECT_EQ(Utility::StoredMilliseconds(-3000000.7f), -2147483500);
    EXPECT_EQ(Utility::StoredMilliseconds(-2.5f), -2500);
    EXPECT_EQ(Utility::StoredSeconds(-2500), -2.5f);
    EXPECT_EQ(Utility::StoredMilliseconds(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
