// Making an extender by name finds one already attached whatever the case
// of either name, so a name with capitals is never attached twice.
#include <gtest/gtest.h>

#include "probe.h"
#include "scene/entity/entity_extenders.h"

namespace {

TEST(EntityExtenderCreateCase, TheAttachedExtenderIsFoundWithoutRegardToCase)
{
    xTest::eLog log;
    xTest::eTestEntity entity;
    xTest::eProbe* probe = entity.Probe("SoftProbe", {}, &log);
    for (const char* name : {"SoftProbe", "softprobe", "SOFTPROBE"})
        EXPECT_EQ(entity.ExtenderCreate(name), probe) << name;
    EXPECT_EQ(entity.Extenders()->Attached().size(), 1u);
    EXPECT_EQ(entity.ExtenderFind("softprobe"), nullptr);  // the exact look-up
}

}  // namespace
