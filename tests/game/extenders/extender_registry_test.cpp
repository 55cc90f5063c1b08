// The game's extenders by their registration names: made by name without
// regard to case, found again by the exact name, each with its own fast id.
#include <gtest/gtest.h>

#include <set>

#include "../support/extender_scene.h"
#include "scene/entity/entity_extender.h"

namespace {

TEST(ExtenderRegistryTest, EachNameMakesAnExtenderFoundByItAndItsFastId)
{
    ExtenderScene scene;
    std::set<int> ids;
    for (const char* name : {"SoftDeleter", "health", "mana", "level"}) {
        xEntity::eEntity* entity = scene.Entity({});
        xEntity::eExtender* made = entity->ExtenderCreate(name);
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(entity->ExtenderFind(name), made) << name;
        EXPECT_STREQ(made->Name(), name);
        EXPECT_STREQ(made->FullName(), name);
        EXPECT_EQ(entity->ExtenderFind(made->GetFastId()), made) << name;
        EXPECT_TRUE(ids.insert(made->GetFastId()).second) << name;
        EXPECT_EQ(entity->ExtenderCreate(name), made) << name;  // one of a kind
    }
    std::unique_ptr<xEntity::eExtender> upper(xEntity::eExtender::Create("HEALTH"));
    ASSERT_NE(upper, nullptr);
    EXPECT_STREQ(upper->Name(), "health");
}

}  // namespace
