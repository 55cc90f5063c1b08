// The land over a map's heightmap: the queries it answers, patches
// included and excluded with the ground rebuilt under them, and the water
// retyped by its new depth.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "io/repository.h"
#include "scene/land/land_extender.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_patch.h"
#include "scene/land/land_queries.h"
#include "scene/land/land_type.h"
#include "scene/scene/scene_manager.h"
#include "tests/scene/land/land_support.h"

using namespace xScene::xLand;

namespace {

// A stamp stores altitudes truncated to hundredths.
constexpr float kStamp = 0.011f;

// A patch that lays a flat top at a height over its box, raising the
// ground only, and counts its calls.
class eTable : public ePatch {
public:
    eTable(const xGeometry::eBox2& box, float height, bool writes = true) : box_(box), height_(height), writes_(writes)
    {
    }
    xGeometry::eBox2 Bound() const override { return box_; }
    bool Apply(const xGeometry::eBox2* clip) override
    {
        ++applied;
        clips.push_back(clip != nullptr);
        eHeightmap* map = Heightmap();
        if (!writes_ || !map || map->Empty())
            return false;
        const ePoint2Generic<int> a = map->PlainToNode(box_.min, 0), b = map->PlainToNode(box_.max, 0);
        for (int y = a.y; y <= b.y; ++y)
            for (int x = a.x; x <= b.x; ++x)
                if (map->NodeAltitude(ePoint2Generic<int>{x, y}, 0) < height_)
                    map->SetNodeAltitude(ePoint2Generic<int>{x, y}, height_, false, 0);
        return true;
    }
    int applied = 0;
    std::vector<bool> clips;

private:
    xGeometry::eBox2 box_;
    float height_;
    bool writes_;
};

xGeometry::eBox2 Box(float x0, float y0, float x1, float y1) { return {Vec2(x0, y0), Vec2(x1, y1)}; }

class LandGround : public xTest::eLandMap {};

TEST_F(LandGround, CreateFindsTheHeightmapInTheScenesFolder)
{
    Load();
    eLand* land = eLand::SE_Find();
    land->Create(false);
    EXPECT_NEAR(xScene::LandAltitude(Vec2(5, 5)), 1.0f, kStamp);
    xIo::xRepository::PushPath(xIo::eResourceName("/map/map1/"));
    land->Create(true);
    xIo::xRepository::PopPath();
    EXPECT_NEAR(xScene::LandAltitude(Vec2(5, 5)), 1.0f, kStamp);
}

TEST_F(LandGround, TheMapsLandAnswersTheQueries)
{
    Load();
    eLand* land = eLand::SE_Find();
    ASSERT_NE(land, nullptr);
    ASSERT_NE(Heightmap(), nullptr);
    EXPECT_EQ(Entity(), land->Entity());
    EXPECT_FLOAT_EQ(xScene::WaterAltitude(), 1.5f);
    // 0.1 per node of 0.5 along x: 0.2 per unit.
    EXPECT_NEAR(xScene::LandAltitude(Vec2(5, 5)), 1.0f, kStamp);
    EXPECT_NEAR(xScene::LandAltitude(Vec2(2.25f, 3)), 0.45f, kStamp);
    EXPECT_NEAR(xScene::LandDirectAltitude(Vec2(2.25f, 3)), 0.4f, kStamp);
    const Vec3 up = xScene::LandNormal(Vec2(5, 5));
    EXPECT_NEAR(up.x, -0.2f / std::sqrt(1.04f), kStamp);
    EXPECT_GE(land->Boundary().max.x, 10.0f - kStamp);
    Vec3 hit;
    EXPECT_TRUE(xScene::LandIntersecting(Vec3(5, 5, 10), Vec3(5, 5, -10), &hit));
    EXPECT_NEAR(hit.z, 1.0f, 0.05f);

    // Water where x < 2 (nodes 0 to 3); the ground below the surface.
    EXPECT_TRUE(TypeByPos(Vec2(1, 5)).Water());
    Vec3 p(1, 5, -3);
    EXPECT_TRUE(xScene::Waterize(p));
    EXPECT_FLOAT_EQ(p.z, 1.5f);
    Vec3 dry(8, 5, -3);
    EXPECT_FALSE(xScene::Waterize(dry));
    EXPECT_EQ(dry.z, -3.0f);
}

TEST_F(LandGround, PatchesRaiseTheGroundAndExcludingRestoresIt)
{
    Load();
    eLand* land = eLand::SE_Find();
    const Vec2 inside(7, 7), outside(2.5f, 7);
    const float ground = xScene::LandAltitude(inside);
    eTable high(Box(6, 6, 8, 8), 5), low(Box(6.5f, 6.5f, 9, 9), 3), idle(Box(0, 0, 1, 1), 9, false);
    land->Include(&high);
    land->Include(&low);
    land->Include(&idle);
    EXPECT_NEAR(xScene::LandAltitude(inside), 5, kStamp);
    // A patch that writes nothing stays listed.
    ASSERT_EQ(land->Patches().size(), 3u);
    EXPECT_TRUE(land->Patched());
    EXPECT_EQ(idle.applied, 1);

    const int lowBefore = low.applied, idleBefore = idle.applied;
    land->Exclude(&high);
    // The ground under the bound is the original again, with every other
    // patch touching it laid on once more, limited to the bound.
    EXPECT_NEAR(xScene::LandAltitude(inside), 3, kStamp);
    EXPECT_NEAR(xScene::LandAltitude(Vec2(5, 5)), 1.0f, kStamp);
    EXPECT_EQ(low.applied, lowBefore + 1);
    EXPECT_TRUE(low.clips.back());
    EXPECT_EQ(idle.applied, idleBefore);
    EXPECT_NEAR(xScene::LandAltitude(outside), 0.5f, kStamp);
    // Excluding a patch that is not listed changes nothing in the list.
    land->Exclude(&high);
    ASSERT_EQ(land->Patches().size(), 2u);

    land->Rebuild();
    ASSERT_EQ(land->Patches().size(), 2u);
    EXPECT_EQ(land->Patches()[0], &low);
    EXPECT_EQ(land->Patches()[1], &idle);
    EXPECT_NEAR(xScene::LandAltitude(inside), 3, kStamp);
    land->Exclude(&low);
    land->Exclude(&idle);
    EXPECT_NEAR(xScene::LandAltitude(inside), ground, kStamp);
}

TEST_F(LandGround, WaterUnderAPatchIsRetypedByItsNewDepth)
{
    Load();
    eLand* land = eLand::SE_Find();
    // Water 1.5: a floor at 1.2 is shallow (0.3 deep, every threshold 0
    // here: deep); one above the surface is no water, so ground.
    eTable shallow(Box(0, 0, 1, 4), 1.2f), dry(Box(0, 6, 1, 9), 2.0f);
    land->Include(&shallow);
    land->Include(&dry);
    const eCell& wet = Heightmap()->LandData(Heightmap()->PlainToNode(Vec2(0.5f, 2), 0), 0);
    EXPECT_EQ(wet.PPClass(), 5);
    EXPECT_EQ(wet.IIClass(), 6);
    const eCell& raised = Heightmap()->LandData(Heightmap()->PlainToNode(Vec2(0.5f, 7), 0), 0);
    EXPECT_EQ(raised.PPClass(), 1);
    EXPECT_EQ(raised.IIClass(), 1);
    land->Exclude(&shallow);
    land->Exclude(&dry);
}

TEST_F(LandGround, AWaterNodeOnGroundAboveTheSurfaceTakesItsNeighboursType)
{
    Load();
    eLand* land = eLand::SE_Find();
    // Nodes 0 to 3 along x are water, at 0 to 0.3; the surface at 0.15.
    land->WaterAltitude(0.15f);
    struct eCase {
        float x;
        eType type;
    };
    for (const eCase& c : {eCase{0.25f, eType(PP_Water, II_Water)},   // under the surface: as marked
                           eCase{1.25f, eType()},                     // node 2: its neighbours are water too
                           eCase{1.75f, eType(PP_Ground, II_Ground)},  // node 3: node 4 is ground
                           eCase{5.0f, eType(PP_Ground, II_Ground)}})
        EXPECT_EQ(TypeByPos(Vec2(c.x, 5)), c.type) << c.x;
    EXPECT_TRUE(Water(Vec3(0.25f, 5, 0.1f)));
    EXPECT_FALSE(Water(Vec3(1.25f, 5, 0.1f)));
}

TEST_F(LandGround, GameModeBuildsTheCoarserLevels)
{
    Load();
    EXPECT_EQ(Heightmap()->LODCount(), 1);
    Load(xScene::eManager::M_GAME_MODE);
    // Coarser levels above the standard cells (how many follows from the
    // extent the stamp gave the working heightmap).
    EXPECT_GT(Heightmap()->LODCount(), 1);
    EXPECT_FLOAT_EQ(Heightmap()->LOD(1).cellSize, 1.0f);
    Vec3 hit;
    EXPECT_TRUE(xScene::LandIntersecting(Vec3(5, 5, 10), Vec3(5, 5, -10), &hit));
    EXPECT_NEAR(hit.z, 1.0f, 0.05f);
}

}  // namespace
