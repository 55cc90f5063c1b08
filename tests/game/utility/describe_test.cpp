// The small helpers of the extenders: entity descriptions, the quant
// switch and quant deadlines.
#include <gtest/gtest.h>

#include "../support/extender_scene.h"
#include "game/utility/utility_describe.h"
#include "loombase/quant.h"
#include "scene/entity/entity_extender.h"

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

}  // namespace
