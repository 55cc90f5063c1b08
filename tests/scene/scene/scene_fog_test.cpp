#include "scene/scene/scene_fog.h"
#include "scene/scene/scene_fog_area.h"

#include <gtest/gtest.h>

#include "geometry/vec3.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"

namespace {

using xScene::xFog::eFog;

// A game's fog: everything is fogged, the entity it names is hidden, used
// fogged and fogable; it counts the changes of its switch.
class eStrictFog : public eFog {
public:
    bool PositionFogged(const Vec3&) const override { return true; }
    bool UsingFog(const xEntity::eEntity* entity) const override { return entity == hidden; }
    bool Fogable(const xEntity::eEntity* entity) const override { return entity == hidden; }
    bool Visible(const xEntity::eEntity* entity) const override { return entity != hidden; }
    void OnEnabled() override { ++changes; }

    const xEntity::eEntity* hidden = nullptr;
    int changes = 0;
};

// A collection made current for one test.
class FogTest : public testing::Test {
protected:
    void SetUp() override { xScene::SetCurrent(&extenders, nullptr); }
    void TearDown() override
    {
        extenders.Delete();
        xScene::SetCurrent(nullptr, nullptr);
    }

    xScene::eExtenders extenders;
    xEntity::eEntity seen, hidden;
};

TEST_F(FogTest, WithoutAFogEveryAnswerIsNeutralAndNoFogIsMade)
{
    EXPECT_FALSE(xScene::FogEnabled());
    EXPECT_TRUE(xScene::VisibleByUser(&seen));
    EXPECT_FALSE(xScene::VisibleByUser(nullptr));
    EXPECT_FALSE(xScene::UsingFog(&seen));
    EXPECT_FALSE(xScene::Fogable(&seen));
    EXPECT_EQ(eFog::SE_Find(), nullptr);
}

TEST_F(FogTest, OutsideASceneEveryAnswerIsNeutral)
{
    xScene::SetCurrent(nullptr, nullptr);
    EXPECT_FALSE(xScene::FogEnabled());
    EXPECT_TRUE(xScene::VisibleByUser(&seen));
    EXPECT_FALSE(xScene::VisibleByUser(nullptr));
    EXPECT_FALSE(xScene::UsingFog(&seen));
}

TEST_F(FogTest, TheBaseFogFogsNothingAndShowsEveryEntity)
{
    eFog* fog = eFog::Get();
    ASSERT_NE(fog, nullptr);
    EXPECT_FALSE(fog->Enabled());
    EXPECT_FALSE(fog->PositionFogged(Vec3(1, 2, 3)));
    fog->Enabled(true);
    EXPECT_TRUE(xScene::FogEnabled());
    EXPECT_TRUE(xScene::VisibleByUser(&seen));
    EXPECT_FALSE(xScene::UsingFog(&seen));
    EXPECT_FALSE(xScene::Fogable(&seen));
}

TEST_F(FogTest, AGamesFogAnswersThroughTheFreeQuestions)
{
    auto* fog = eFog::E_SafeCreateObject([] { return new eStrictFog; });
    fog->hidden = &hidden;
    extenders.E_Add(fog);
    EXPECT_EQ(eFog::Get(), fog);
    const struct {
        const xEntity::eEntity* entity;
        bool visible, usingFog, fogable;
    } cases[] = {
        {&seen, true, false, false},
        {&hidden, false, true, true},
        {nullptr, false, false, false},  // null is never visible, used or fogable
    };
    for (const auto& test : cases) {
        EXPECT_EQ(xScene::VisibleByUser(test.entity), test.visible) << test.entity;
        EXPECT_EQ(xScene::UsingFog(test.entity), test.usingFog) << test.entity;
        EXPECT_EQ(xScene::Fogable(test.entity), test.fogable) << test.entity;
    }
    // Only a change of the switch is told.
    fog->Enabled(false);
    fog->Enabled(true);
    fog->Enabled(true);
    EXPECT_EQ(fog->changes, 1);
    EXPECT_TRUE(xScene::FogEnabled());
}

TEST(FogAreaTest, KeepsItsOwner)
{
    xScene::xFog::eAreaCircle area(Vec3(0, 0, 0), 1);
    EXPECT_EQ(area.Owner(), nullptr);
    int creator = 0;
    area.Owner(&creator);
    EXPECT_EQ(area.Owner(), &creator);
}

}  // namespace
