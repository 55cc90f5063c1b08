// The live scene's ground revision: every change to what placing an entity
// reads of the scene (land, water, clippers, scene extenders, game mode)
// moves it on; the queries themselves leave it; a stand-in land hides it.
#include <gtest/gtest.h>

#include <functional>

#include "scene/land/land_extender.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_clippers.h"
#include "tests/scene/land/land_heightmap_support.h"

namespace {

using xScene::GroundRevision;
using xScene::eClipper;
using xScene::eClipperManager;
using xScene::xLand::eHeightmap;

// Holds a live scene and a 4 by 4 heightmap whose altitudes are x + y, so the ground has a slope
// to change and to query.
class GroundRevisionTest : public testing::Test {
protected:
    // Both members exist before this body runs, so the heightmap is already held when the scene is
    // created. At the end the scene is destroyed first and the map let go afterwards.
    GroundRevisionTest() { scene.Create(); }
    ~GroundRevisionTest() override { scene.Destroy(); }

    xScene::eScene scene;
    xLandTest::eHeld map{xLandTest::Grid(4, 4, [](int x, int y) { return float(x + y); })};
};

TEST_F(GroundRevisionTest, EveryChangeMovesItOnAndNoQueryDoes)
{
    const xLandTest::Node node{1, 1};
    // The changes run in this order on the same map and scene, each starting from what the one
    // before left. Every entry must really alter something, or at least count as a change, for the
    // revision to move.
    const struct {
        const char* change;
        std::function<void(eHeightmap&)> act;
    } changes[] = {
        {"node altitude", [node](eHeightmap& m) { m.SetNodeAltitude(node, 3, false); }},
        {"cell written", [node](eHeightmap& m) { m.DirectAccess(node).SetAltitude(5); }},
        {"fill", [](eHeightmap& m) { m.Fill({Vec2(0, 0), Vec2(1, 1)}, m.LandData({0, 0})); }},
        {"grid grown", [](eHeightmap& m) { m.GrowMove({1, 1}, {0, 0}, false); }},
        {"lowest height", [](eHeightmap& m) { m.MinHeight(1); }},
        {"heightmap made and let go", [](eHeightmap&) { const xLandTest::eHeld made(new eHeightmap); }},
        {"water", [](eHeightmap&) { xScene::xLand::eLand::Get()->WaterAltitude(2); }},
        {"clipper rectangle", [](eHeightmap&) {
             static_cast<xScene::eClipperItem*>(eClipperManager::Get()->Item_Get("north"))
                 ->clipper.Rect(eClipper::BOUND_WORLD) = Vec4(-1, -1, 1, 1);
         }},
        {"clipper chosen", [](eHeightmap&) { eClipperManager::Get()->Set(eTag("north"), xScene::ePlayerId(2)); }},
        {"clippers updated", [](eHeightmap&) { eClipperManager::Get()->Update(); }},
        {"game mode", [this](eHeightmap&) { scene.GameMode(!scene.GameMode()); }},
    };
    for (const auto& c : changes) {
        const uint32_t before = GroundRevision();
        // 0 is kept for a revision that is not known, so it may not turn up while the live scene
        // answers.
        ASSERT_NE(before, 0u) << c.change;
        c.act(*map);
        // Only a difference is asked for, not a larger number, so the test does not depend on how
        // the revision counts.
        EXPECT_NE(GroundRevision(), before) << c.change;
    }

    // What a placement asks leaves the revision where it is.
    const uint32_t before = GroundRevision();
    // Reading through a const reference picks the const members; a non-const access may count as a
    // change, as the cell written through DirectAccess above does.
    const eHeightmap& seen = *map;
    Vec3 point(0.5f, 0.5f, 0);
    EXPECT_GE(seen.Altitude(Vec2(0.5f, 0.5f)), 0.0f);
    (void)seen.LandData(node);
    (void)xScene::LandAltitude(Vec2(point.x, point.y));
    (void)xScene::xLand::TypeByPos(Vec2(point.x, point.y));
    (void)xScene::xLand::Water(point);
    (void)xScene::Clipper(nullptr).Clipped(point, 0);
    EXPECT_EQ(GroundRevision(), before);
}

// Answers with constants whatever the position, which is enough to take the place of the live
// land.
class FlatStandIn : public xScene::xLand::xInternal::eStandIn {
public:
    float Altitude(const Vec2&) const override { return 1; }
    Vec3 Normal(const Vec2&) const override { return Vec3::K; }
    float WaterAltitude() const override { return 0; }
    xScene::xLand::eType TypeByPos(const Vec2&) const override { return {}; }
};

TEST_F(GroundRevisionTest, IsNotKnownWhileAStandInAnswers)
{
    EXPECT_NE(GroundRevision(), 0u);
    const FlatStandIn standIn;
    const auto* previous = xScene::xLand::xInternal::SetStandIn(&standIn);
    EXPECT_EQ(GroundRevision(), 0u);
    xScene::xLand::xInternal::SetStandIn(previous);
    EXPECT_NE(GroundRevision(), 0u);
}

}  // namespace
