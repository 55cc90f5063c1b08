// The texture modifier's values and the shared default.
#include "scene/view/view_texmod.h"

#include <gtest/gtest.h>

#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_of.h"

namespace {

using xEntity::eTexModder;
using xView::xTexMod::eIds;
using xView::xTexMod::eValue;

TEST(TexModder, EntitiesWithoutOneShareTheDefaultThatNothingChanges)
{
    xEntity::eEntity entity;
    eTexModder* mods = xEntity::Extender<eTexModder>(&entity);
    ASSERT_EQ(mods, eTexModder::Default());
    EXPECT_STREQ(mods->Name(), "texmod");
    EXPECT_EQ(mods->GetFastId(), eTexModder::FastId());
    mods->Single(eTag("red"));
    mods->Multi({{false, eTag("blue"), nullptr}});
    EXPECT_TRUE(mods->Multi().empty());
    EXPECT_TRUE(mods->IsSingle());
    EXPECT_TRUE(mods->Single().empty());
}

// Two textures: the banner has red and blue, the coat only red.
class TexModderValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        banner.base = "banner";
        banner.variants = {eTag(), eTag("red"), eTag("blue")};
        coat.base = "coat";
        coat.variants = {eTag(), eTag("red")};
        mods.Textures() = {&banner, &coat};
    }
    eIds banner, coat;
    eTexModder mods;
};

TEST_F(TexModderValues, SingleGivesEveryTextureThatHasTheVariant)
{
    mods.Single(eTag("red"));
    ASSERT_EQ(mods.Multi().size(), 2u);
    EXPECT_TRUE(mods.IsSingle());
    EXPECT_EQ(mods.Single(), eTag("red"));

    mods.Single(eTag("blue"));  // the coat has no blue and keeps nothing
    ASSERT_EQ(mods.Multi().size(), 1u);
    EXPECT_EQ(mods.Multi()[0], (eValue{true, eTag("blue"), &banner}));
    EXPECT_FALSE(mods.IsSingle());

    mods.Single(eTag());  // the default: no values
    EXPECT_TRUE(mods.Multi().empty());
    EXPECT_TRUE(mods.IsSingle());
}

TEST_F(TexModderValues, MultiAppliesEachValueInOrder)
{
    mods.Multi({{false, eTag("red"), nullptr}, {true, eTag("blue"), &banner}});
    ASSERT_EQ(mods.Multi().size(), 2u);
    EXPECT_EQ(mods.Multi()[0], (eValue{true, eTag("blue"), &banner}));
    EXPECT_EQ(mods.Multi()[1], (eValue{true, eTag("red"), &coat}));
    EXPECT_FALSE(mods.IsSingle());
    // Its own values again: the copy is taken before they are cleared.
    const xView::xTexMod::eValues same = mods.Multi();
    mods.Multi(mods.Multi());
    EXPECT_EQ(mods.Multi(), same);
    mods.Multi({});
    EXPECT_TRUE(mods.Multi().empty());
}

}  // namespace
