// The build ground: the land mesh and heightmap under and around a build
// area, the events, the grass, and the stamp that makes it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/event.h"
#include "game/buildings/buildings_build_ground.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/internal/buildings_ground_shaping.h"
#include "game/extenders/extenders_extender.h"
#include "geometry/bounding_object.h"
#include "geometry/obb2.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_raw.h"
#include "scene/entity/entity_zones.h"
#include "scene/land/land_grass.h"
#include "scene/land/land_patch_kinds.h"
#include "scene/view/view_big_mesh.h"
#include "support/sdl_text.h"
#include "tests/game/support/event_recorder.h"
#include "tests/game/support/extender_scene.h"
#include "tests/scene/land/land_heightmap_support.h"

namespace {

using xGeometry::eObb2;

// A mesh of 21 x 21 vertices one unit apart over the world's (0..20,
// 0..20), every vertex at height 1, stored with y turned round.
void Ground(xBigMesh::eBigMesh& mesh)
{
    mesh.GrowVertexBuffer(21 * 21, false);
    for (int j = 0; j <= 20; ++j)
        for (int i = 0; i <= 20; ++i)
            mesh.Position(j * 21 + i, Vec3(float(i), -float(j), 1.0f));
    for (uint32_t j = 0; j < 20; ++j)
        for (uint32_t i = 0; i < 20; ++i) {
            const uint32_t a = j * 21 + i, b = a + 1, c = a + 21, d = a + 22;
            for (uint32_t v : {a, b, d, a, d, c})
                mesh.Indices().push_back(v);
        }
}
float HeightAt(const xBigMesh::eBigMesh& mesh, int x, int y) { return mesh.Position(y * 21 + x).z; }

// Half extents 2 x 2 about (10, 10): the falloff is 3.
const eObb2 kArea{Vec2(10, 10), Vec2(1, 0), Vec2(2, 2)};

TEST(BuildGroundShape, InsideAndOnTheEdgeGoToTheHeightAndTheFalloffBlends)
{
    xBigMesh::eBigMesh mesh(12);
    Ground(mesh);
    EXPECT_TRUE(Game::ShapeGround(mesh, nullptr, kArea, 4.0f));
    struct Case {
        int x, y;
        float z;
    };
    const Case cases[] = {
        {10, 10, 4.0f},  // inside
        {11, 11, 4.0f},
        {12, 10, 4.0f},  // on the edge: outside, no way into the falloff
        {12, 12, 4.0f},  // on the corner
        {13, 10, 3.0f},  // a third of the falloff: 2/3 h + 1/3 z
        {14, 10, 2.0f},
        {15, 10, 1.0f},  // one falloff away: kept
        {20, 20, 1.0f},
        {10, 6, 2.0f},   // the other side, along the second axis
    };
    for (const Case& c : cases)
        EXPECT_NEAR(HeightAt(mesh, c.x, c.y), c.z, 1e-5f) << c.x << ", " << c.y;
    EXPECT_EQ(mesh.Dirty().verticesChanged, 1);

    // An area far from every vertex changes nothing; an index past the
    // vertices is passed over.
    xBigMesh::eBigMesh far(12);
    Ground(far);
    far.Indices().push_back(100000);
    EXPECT_FALSE(Game::ShapeGround(far, nullptr, eObb2{Vec2(500, 500), Vec2(1, 0), Vec2(2, 2)}, 4.0f));
    EXPECT_EQ(far.Dirty().verticesChanged, 0);
}

TEST(BuildGroundShape, TheHeightmapTakesTheTrianglesUpToOneAndAFifthFalloffs)
{
    xBigMesh::eBigMesh mesh(12);
    Ground(mesh);
    // 0.5 apart over (0..25, 0..25), all at 1.
    xLandTest::eHeld map(xLandTest::Grid(51, 51, [](int, int) { return 1.0f; }));
    Game::ShapeGround(mesh, map.map, kArea, 4.0f);
    const auto node = [&](float x, float y) { return map->NodeAltitude(map->PlainToNode(Vec2(x, y))); };
    EXPECT_NEAR(node(10, 10), 4.0f, 0.011f);
    EXPECT_NEAR(node(13.5f, 10), 2.5f, 0.011f);  // between 3 and 2 on the blended slope
    EXPECT_NEAR(node(14.5f, 10), 1.5f, 0.011f);  // a triangle ending 1.17 falloffs out
    EXPECT_NEAR(node(18, 10), 1.0f, 0.011f);
    EXPECT_NEAR(node(10, 19), 1.0f, 0.011f);
}

TEST(BuildGroundShape, AnUprightTriangleTakesItsHighestCornerAndAltitudesStayInTheWord)
{
    xLandTest::eHeld map(xLandTest::Grid(21, 21, [](int, int) { return 0.0f; }));
    // Flat in the plane: every node in it takes the plane's height, clamped.
    Game::FlattenUnderTriangle(*map, Vec3(0, 0, 1000), Vec3(8, 0, 1000), Vec3(0, 8, 1000));
    EXPECT_NEAR(map->NodeAltitude({2, 2}), 327.66f, 0.011f);
    Game::FlattenUnderTriangle(*map, Vec3(0, 0, -1000), Vec3(8, 0, -1000), Vec3(0, 8, -1000));
    EXPECT_NEAR(map->NodeAltitude({2, 2}), -327.67f, 0.011f);
    // Degenerate (a line seen from above): the normal is straight up, the
    // nodes on the line take the plane through the first corner.
    Game::FlattenUnderTriangle(*map, Vec3(1, 1, 2), Vec3(1, 1, 5), Vec3(1, 1, 3));
    EXPECT_NEAR(map->NodeAltitude({2, 2}), 2.0f, 0.011f);
    // Outside the triangle nothing moves.
    EXPECT_NEAR(map->NodeAltitude({19, 19}), 0.0f, 0.011f);
}

// The land-change events' rectangles.
class LandChanges : public eEventable {
public:
    LandChanges() { SetHandler(xScene::xLand::EVENT_LAND_CHANGED); }
    void HandleEvent(eEvent& event) override
    {
        const auto* data = static_cast<const xScene::xLand::eLandChanged*>(event.Data());
        boxes.push_back(*data->area);
    }
    std::vector<xGeometry::eBox2> boxes;
};

class BuildGroundTest : public testing::Test {
protected:
    ~BuildGroundTest() override
    {
        Game::BuildGround::grassRemoveAreaScale = 0.5f;
        Game::BuildGround::grassRemoveProb = 30.0f;
    }

    // An entity with zones whose build area is the text's shape.
    static void Area(xEntity::eEntity* entity, const char* obb)
    {
        auto* zones = static_cast<xEntity::eZones*>(entity->ExtenderCreate("zones"));
        xTest::eTextReader r((string("{area \"build_area\" {static} {obb2 ") + obb + "}}").c_str());
        for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
            zones->LoadLocal(it);
    }

    ExtenderScene scene;
    EventRecorder<xEntity::eEntityEventData> done{Game::EVENT_BUILD_GROUND_DONE};
    LandChanges changes;
};

TEST_F(BuildGroundTest, WithoutABuildAreaTheLandStaysAndTheGroundIsStillDone)
{
    xEntity::eEntity* dummy = scene.Entity({"buildground"});
    ASSERT_EQ(done.records.size(), 1u);  // applied when spawned
    EXPECT_EQ(done.records[0].entity, dummy);
    EXPECT_TRUE(changes.boxes.empty());
}

TEST_F(BuildGroundTest, TheChangedRectangleIsTheAreaHalfAsLargeAgainAndMore)
{
    xEntity::eEntity* dummy = scene.Entity({}, false);
    Area(dummy, "{center 10 10} {axis 1 0} {extent 2 4}");
    dummy->ExtenderCreate("buildground");
    dummy->Spawn();
    ASSERT_EQ(changes.boxes.size(), 1u);
    EXPECT_EQ(changes.boxes[0].min, Vec2(5.5f, 2.5f));
    EXPECT_EQ(changes.boxes[0].max, Vec2(14.5f, 17.5f));
    ASSERT_EQ(done.records.size(), 1u);
}

TEST_F(BuildGroundTest, GrassGoesInsideAndThinsAroundDrawnFromTheFreeGenerator)
{
    auto* grass = xScene::xLand::xGrass::eManager::Get();
    grass->Resize({Vec2(0, 0), Vec2(20, 20)});
    const xGeometry::eBoundingTemplate<eObb2> area(kArea);
    const auto has = [&](int x, int y) { return grass->Cells().At(x, y).Grass(); };
    xRnd::eRandomizer* previous = xRnd::randomizer;
    xRnd::randomizer = &xRnd::synced;
    // Inner (8..12)², outer (6..14)²: the 48 cells of the ring draw once
    // each. With odds 0 the ring keeps its grass, with 200 it loses it.
    for (const float odds : {0.0f, 200.0f}) {
        SCOPED_TRACE(odds);
        for (auto& cell : grass->Cells().All())
            cell.word = xScene::xLand::xGrass::eManager::eCell::Make(1, 0, 0);
        Game::BuildGround::grassRemoveProb = odds;
        const uint32_t gameDraws = xRnd::synced.count, freeDraws = xRnd::std.count;
        Game::BuildGround::RemoveGrass(&area);
        EXPECT_EQ(xRnd::synced.count, gameDraws);
        EXPECT_EQ(xRnd::std.count, freeDraws + 48);
        int ring = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool inner = x >= 8 && x < 12 && y >= 8 && y < 12;
                const bool outer = x >= 6 && x < 14 && y >= 6 && y < 14;
                if (inner)
                    EXPECT_FALSE(has(x, y)) << x << ", " << y;
                else if (!outer)
                    EXPECT_TRUE(has(x, y)) << x << ", " << y;
                else
                    ring += has(x, y);
            }
        EXPECT_EQ(ring, odds == 0.0f ? 48 : 0);
    }
    xRnd::randomizer = previous;
    const uint32_t freeDraws = xRnd::std.count;
    Game::BuildGround::RemoveGrass(nullptr);
    // Without a ring nothing is drawn.
    Game::BuildGround::grassRemoveAreaScale = 0.0f;
    Game::BuildGround::RemoveGrass(&area);
    EXPECT_EQ(xRnd::std.count, freeDraws);
}

TEST_F(BuildGroundTest, ABuildingStampsOnceAndItsDummyCarriesItsArea)
{
    auto* prototype = new xEntity::eEntity;
    prototype->RawId(xEntity::xRaw::eId("vhdummy"));
    xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId("vhdummy")].prototype = prototype;
    xEntity::eEntity* house = scene.Entity({"building"}, false);
    Area(house, "{center 1 2} {axis 1 0} {extent 3 4}");
    house->Spawn();
    auto* building = Game::Extender<Game::Building>(house);
    EXPECT_TRUE(building->stampset);
    EXPECT_EQ(building->stampEntity.Get(), nullptr);  // no stamp raw id
    ASSERT_EQ(done.records.size(), 1u);
    xEntity::eEntity* dummy = done.records[0].entity;
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->RawId().Text(), "vhdummy");
    const auto* zones = static_cast<const xEntity::eZones*>(dummy->ExtenderFind(xEntity::eZones::FastId()));
    ASSERT_NE(zones, nullptr);
    EXPECT_NE(zones->GetArea(eTag("build_area")), nullptr);
    EXPECT_TRUE(zones->DisableObstacles());
    EXPECT_NE(dummy->ExtenderFind(Game::BuildGround::FastId()), nullptr);
    EXPECT_EQ(changes.boxes.size(), 1u);
    building->SetupStamp();
    EXPECT_EQ(done.records.size(), 1u);
}

}  // namespace
