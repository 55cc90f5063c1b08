/*
 * Tests the scene's two spatial storages, first through the queries that search the main one, then
 * through the events and the quant that lay them out, collide and empty them. The fixture files
 * four small spheres at x = 0 to 3, and a query filters them by shape, by kind against its mask
 * and by an excluded owner. MainStorage goes through the current extenders, so these are made
 * current first, and the areas leave before the extenders are deleted.
 */
#include "scene/spatial/spatial_extender.h"
#include "scene/spatial/spatial_near_queries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geometry/bounding_object.h"
#include "geometry/obb2.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene_fixture.h"

namespace {

using xSpatial::eArea;
using eSphere = xGeometry::eBoundingTemplate<xGeometry::eSphere3>;

eSphere Sphere(Vec3 center, float radius)
{
    eSphere sphere;
    sphere.center = center;
    sphere.radius = radius;
    return sphere;
}

// A scene whose main storage holds two areas of one entity, one of
// another and one of none, along the x axis.
class SpatialExtenderTest : public testing::Test {
protected:
    void SetUp() override
    {
        xScene::SetCurrent(&extenders, nullptr);
        extenders.Init();
        xSpatial::eStorage* main = xSpatial::MainStorage();
        ASSERT_NE(main, nullptr);
        xEntity::eEntity* owners[] = {&unit, &unit, &house, nullptr};
        for (int i = 0; i < 4; ++i) {
            shapes[i] = Sphere(Vec3(float(i), 0, 0), 0.25f);
            // The area keeps the pointer to its shape, not a copy, so the shape has to stay in
            // place while filed, and a moved one needs Update.
            areas[i].Construct(main, &shapes[i], i == 2 ? 2 : 1, 0);
            areas[i].Setup(owners[i], 0);
            areas[i].Insert(-1);
        }
    }
    void TearDown() override
    {
        for (eArea& area : areas)
            area.Remove();
        extenders.Delete();
        xScene::SetCurrent(nullptr, nullptr);
    }

    xScene::eExtenders extenders;
    xEntity::eEntity unit, house;
    eSphere shapes[4];
    eArea areas[4];
};

TEST_F(SpatialExtenderTest, TheKindIsMadeWithTheSceneAndQuantedLastBeforeTheEntities)
{
    EXPECT_EQ(xSpatial::eSpatialExtender::static_info.id, 36);
    auto* spatial = xSpatial::eSpatialExtender::SE_Find();
    ASSERT_NE(spatial, nullptr);
    EXPECT_EQ(spatial->QuantInfo().order, xScene::ESQO_BeforeEntities);
    EXPECT_EQ(spatial->QuantInfo().priority, -100000);
    EXPECT_EQ(xSpatial::MainStorage(), &spatial->Main());
    EXPECT_EQ(xSpatial::PathStorage(), &spatial->Path());
    EXPECT_EQ(spatial->Main().StorageClass(), xSpatial::eStorage::SC_Main);
    EXPECT_EQ(spatial->Path().StorageClass(), xSpatial::eStorage::SC_Path);
}

// The mask is tested against each area's kind: 3 finds kinds 1 and 2, 4 finds nothing. A null
// exclude leaves nothing out, not even area 3, whose owner is null as well.
TEST_F(SpatialExtenderTest, MainQueryLeavesOutTheExcludedEntity)
{
    const eSphere all = Sphere(Vec3(1.5f, 0, 0), 3);
    const struct {
        uint32_t mask;
        const xEntity::eEntity* exclude;
        std::vector<int> found;
    } cases[] = {
        {1, nullptr, {0, 1, 3}},
        {3, nullptr, {0, 1, 2, 3}},
        {2, nullptr, {2}},
        {4, nullptr, {}},
        {3, &unit, {2, 3}},
        {3, &house, {0, 1, 3}},
    };
    for (const auto& test : cases) {
        std::vector<const eArea*> expected;
        for (int i : test.found)
            expected.push_back(&areas[i]);
        EXPECT_EQ(xSpatial::_IntersectMain(&all, test.mask, test.exclude), expected) << test.mask;
    }
    EXPECT_TRUE(xSpatial::_IntersectMain(nullptr, 3, nullptr).empty());
}

// A run of near queries answers as the plain query does: inside its region,
// beyond it, for another mask, and after an area moves into a leaf that was
// empty when the run gathered its leaves.
TEST_F(SpatialExtenderTest, NearQueriesAnswerAsThePlainQuery)
{
    // Over a ground of many leaves.
    for (eArea& area : areas)
        area.Remove();
    xSpatial::MainStorage()->Create({Vec2(-500, -500), Vec2(500, 500)}, 2000);
    for (eArea& area : areas)
        area.Insert(-1);
    const Vec3 far(300, 0, 0);
    xSpatial::eNearQueries near(1000);
    std::vector<const eArea*> found;
    // Compares the order of the areas too, and reuses found, so each call has to replace the
    // previous result.
    const auto same = [&](const eSphere& shape, uint32_t mask, const xEntity::eEntity* exclude) -> void {
        near.IntersectMain(&shape, mask, exclude, found);
        EXPECT_EQ(found, xSpatial::_IntersectMain(&shape, mask, exclude)) << shape.center.x << " " << mask;
    };
    same(Sphere(Vec3(1.5f, 0, 0), 3), 3, nullptr);
    same(Sphere(Vec3(0, 0, 0), 0.5f), 1, nullptr);
    same(Sphere(Vec3(1.5f, 0, 0), 3), 3, &unit);
    same(Sphere(Vec3(2, 0, 0), 0.5f), 2, nullptr);
    same(Sphere(far, 1), 3, nullptr);
    EXPECT_TRUE(found.empty());
    shapes[3].center = far;
    // Update files area 3 in the leaf under its new centre. The next near query must find it
    // there, although that leaf was empty when the same sphere was asked for just before.
    areas[3].Update();
    same(Sphere(far, 1), 3, nullptr);
    EXPECT_EQ(found, std::vector<const eArea*>{&areas[3]});
    same(Sphere(Vec3(1.5f, 0, 0), 3), 3, nullptr);
    // Until now found holds areas 0 to 2, so an empty result shows that a null shape clears it.
    near.IntersectMain(nullptr, 3, nullptr, found);
    EXPECT_TRUE(found.empty());
}

// A caller may query again while it walks a result: each call has its own.
TEST_F(SpatialExtenderTest, EachQueryHasItsOwnResult)
{
    const eSphere left = Sphere(Vec3(0, 0, 0), 0.5f), right = Sphere(Vec3(3, 0, 0), 0.5f);
    const std::vector<const eArea*> outer = xSpatial::_IntersectMain(&left, 1, nullptr);
    std::vector<const eArea*> inner;
    for (const eArea* area : outer) {
        EXPECT_EQ(area, &areas[0]);
        // Were the results one shared buffer, this call would put areas[3] into outer during its
        // own loop. The left query reaches x = 0.5 and area 1 begins at 0.75, so outer has one
        // area.
        inner = xSpatial::_IntersectMain(&right, 1, nullptr);
    }
    EXPECT_EQ(outer, std::vector<const eArea*>{&areas[0]});
    EXPECT_EQ(inner, std::vector<const eArea*>{&areas[3]});
}

// The entity unit owns areas 0 and 1 but is given once, at its first place, and area 3 without an
// owner adds no null entry.
TEST_F(SpatialExtenderTest, EntityQueryGivesEachOwnerOnce)
{
    const eSphere all = Sphere(Vec3(1.5f, 0, 0), 3);
    EXPECT_EQ(xSpatial::IntersectMain(&all, 3, nullptr), (std::vector<xEntity::eEntity*>{&unit, &house}));
    EXPECT_EQ(xSpatial::IntersectMain(&all, 3, &unit), std::vector<xEntity::eEntity*>{&house});
}

// Entity bounds (special boxes, which meet any shape their extent does)
// beside a box query's edge, in one leaf with areas inside the box: only
// the extents inside are answered.
TEST_F(SpatialExtenderTest, ABoxQueryAnswersOnlyTheBoundsInsideIt)
{
    using eSpecial = xGeometry::eBoundingTemplate<xGeometry::eBox3Special>;
    const float xs[] = {2.9f, 3.1f, -2.9f, -3.1f};
    eSpecial bounds[4];
    eArea boundAreas[4];
    xSpatial::eStorage* main = xSpatial::MainStorage();
    for (int i = 0; i < 4; ++i) {
        // Each bound is a single point, so it is wholly in or out: the box spans x from -3 to 3,
        // which takes 2.9 and -2.9 and leaves 3.1 and -3.1. Its y runs from 7 to 13, out of reach
        // of the fixture's spheres at y = 0.
        bounds[i].min = bounds[i].max = Vec3(xs[i], 10, 0);
        boundAreas[i].Construct(main, &bounds[i], 1, 0);
        boundAreas[i].Setup(&unit, 0);
        boundAreas[i].Insert(-1);
    }
    const xGeometry::eBoundingTemplate<xGeometry::eObb2> box(
        xGeometry::eObb2{Vec2(0, 10), Vec2(1, 0), Vec2(3, 3)});
    EXPECT_THAT(xSpatial::_IntersectMain(&box, 1, nullptr), testing::UnorderedElementsAre(&boundAreas[0], &boundAreas[2]));
    // TearDown takes out only the fixture's own areas, so these leave here, before their bounds go
    // out of scope.
    for (eArea& area : boundAreas)
        area.Remove();
}

TEST(SpatialOutsideASceneTest, NoStorageAndNothingFound)
{
    // Holds only if the tests run before this one put the current extenders back to null, as
    // TearDown does.
    ASSERT_EQ(xScene::CurrentExtenders(), nullptr);
    const eSphere all = Sphere(Vec3(0, 0, 0), 100);
    EXPECT_EQ(xSpatial::MainStorage(), nullptr);
    EXPECT_EQ(xSpatial::PathStorage(), nullptr);
    EXPECT_TRUE(xSpatial::_IntersectMain(&all, ~0u, nullptr).empty());
    EXPECT_TRUE(xSpatial::IntersectMain(&all, ~0u, nullptr).empty());
}

// The storages follow the scene: prepared over the world when its
// initialisation begins (keeping what is filed), collided each quant,
// emptied when it is destroyed.
TEST(SpatialSceneTest, StoragesFollowTheSceneEventsAndTheQuant)
{
    xTest::eSceneFixture scene;
    auto* clippers = xScene::eClipperManager::Get();
    // A size of 200 x 300 gives a world centred on the origin, from (-100, -150) to (100, 150). It
    // is set before the event, which lays the storages over the bounds of that moment.
    static_cast<xScene::eClipperItem*>(clippers->Item(0))->clipper.Init(Vec2(200, 300));
    clippers->Update();
    xSpatial::eStorage* main = xSpatial::MainStorage();
    EXPECT_EQ(main->Buoys().size(), 25u);  // made with the scene
    eSphere shapes[2] = {Sphere(Vec3(0, 0, 0), 1), Sphere(Vec3(1, 0, 0), 1)};
    eArea areas[2];
    for (int i = 0; i < 2; ++i) {
        areas[i].Construct(main, &shapes[i], 1, 1);
        areas[i].Setup(nullptr, eArea::AF_Begin | eArea::AF_End);
        // Comes after Construct, which would clear the contact-list bit. The spheres are 1 apart
        // with radius 1, and kind 1 meets mask 1, so one quant gives each area one contact.
        areas[i].Flags(areas[i].Flags() | eArea::AF_Contacts);
        areas[i].Insert(-1);
    }
    eEvent init(xScene::EVENT_INIT_BEGIN);
    scene.router.Process(init);
    for (xSpatial::eStorage* storage : {main, xSpatial::PathStorage()}) {
        EXPECT_EQ(storage->Box().min.x, -100.f);
        EXPECT_EQ(storage->Box().max.y, 150.f);
        EXPECT_EQ(storage->Capacity(), 2000);
    }
    EXPECT_TRUE(areas[0].Linked() && areas[1].Linked());
    xSpatial::eSpatialExtender::Get()->Quant();
    EXPECT_EQ(areas[0].Contacts().size(), 1u);
    EXPECT_EQ(areas[1].Contacts().size(), 1u);
    for (eArea& area : areas)
        area.Remove();
    // The event empties the storage but leaves the object itself, so main can still be read below.
    eEvent destroyed(xScene::EVENT_DESTROYED);
    scene.router.Process(destroyed);
    EXPECT_TRUE(main->Buoys().empty());
    EXPECT_TRUE(main->Areas().empty());
}

}  // namespace
