// The free position near a point: the start kept when free, the rings
// searched around it on a small obstacle field.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "entity_support.h"
#include "geometry/bounding_object.h"
#include "scene/entity/entity_api_position.h"
#include "scene/entity/internal/entity_free_rings.h"
#include "scene/scene_fixture.h"
#include "scene/spatial/spatial_extender.h"

using namespace xEntity;

namespace {

using eCircle = xGeometry::eBoundingTemplate<xGeometry::eCircle2>;

// A scene whose main storage holds round areas of the given kinds.
class FreePosition : public ::testing::Test {
protected:
    ~FreePosition() override
    {
        for (auto& area : areas)
            area->Remove();
    }
    void Obstacle(Vec2 center, float radius, uint32_t kind = 1)
    {
        auto& shape = shapes.emplace_back(std::make_unique<eCircle>());
        shape->center = center;
        shape->radius = radius;
        areas.push_back(std::make_unique<xSpatial::eArea>(*xSpatial::MainStorage(), shape.get(), kind, 0));
        areas.back()->Insert(-1);
    }

    xTest::eSceneFixture scene;
    std::vector<std::unique_ptr<eCircle>> shapes;
    std::vector<std::unique_ptr<xSpatial::eArea>> areas;
    xTest::eOpenEntity entity;  // radius 0.5 without a zones extender
};

TEST_F(FreePosition, AFreeStartIsKeptWithItsHeight)
{
    Obstacle(Vec2(3, 0), 1);
    Vec3 position(0, 0, 7);
    EXPECT_TRUE(GetFreePosition(&entity, position, 0, 0));
    EXPECT_EQ(position, Vec3(0, 0, 7));
    // An area of another kind takes no place.
    Obstacle(Vec2(0, 0), 1, 2);
    EXPECT_TRUE(GetFreePosition(&entity, position, 0, 0));
    EXPECT_EQ(position, Vec3(0, 0, 7));
    EXPECT_FALSE(GetFreePosition(nullptr, position, 0, 0));
}

TEST_F(FreePosition, TheFirstFreePointOfTheRingsAroundAnObstacle)
{
    Obstacle(Vec2(0, 0), 1.2f);
    Obstacle(Vec2(-1.5f, 1), 0.1f, 2);  // not in the way
    struct eCase {
        float keepAway;
        Vec3 found;
    };
    // Rings half a unit apart; the probe is a circle of radius 0.5.
    for (const eCase& c : {eCase{0, Vec3(-1.5f, 1, 0)}, eCase{3, Vec3(-2, 3, 0)}}) {
        Vec3 position(0, 0, 7);
        EXPECT_TRUE(GetFreePosition(&entity, position, 0, c.keepAway)) << c.keepAway;
        EXPECT_TRUE(position.IsEqual(c.found, 1e-5f)) << c.keepAway << ": " << position.x << " " << position.y << " " << position.z;
    }
    // Keeping away also moves off a free start.
    Vec3 position(10, 0, 7);
    EXPECT_TRUE(GetFreePosition(&entity, position, 0, 0.5f));
    EXPECT_EQ(position.z, 0.0f);
    EXPECT_GT(Vec2(position.x - 10, position.y).Norm(), 1.0f);
}

TEST_F(FreePosition, ASearchThatFindsNothingEndsAfterFiftyRings)
{
    Obstacle(Vec2(0, 0), 100);
    Vec3 position(0, 0, 7);
    EXPECT_FALSE(GetFreePosition(&entity, position, 0, 0));
    // The last point tested: the top right corner of the fiftieth ring.
    EXPECT_TRUE(position.IsEqual(Vec3(25, 25, 0), 1e-4f)) << position.x << " " << position.y;
}

TEST(FreeRings, EachRingIsTestedColumnsFirstThenRows)
{
    std::vector<Vec2> tested;
    Vec2 found;
    EXPECT_FALSE(xInternal::SearchRings(Vec2(10, 20), 1, [&](const Vec2& p) {
        tested.push_back(p);
        return false;
    }, found));
    // Ring k tests 2k column points and 2(k + 2) row points.
    EXPECT_EQ(tested.size(), 10200u);
    const std::vector<Vec2> first{{9, 20},  {11, 20}, {9, 19},  {9, 21},  {10, 19}, {10, 21}, {11, 19}, {11, 21},
                                  {8, 20},  {12, 20}, {8, 21},  {12, 21}, {8, 22},  {12, 22}, {8, 18},  {8, 22}};
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(tested[i], first[i]) << i;
    EXPECT_EQ(found, Vec2(60, 70));

    tested.clear();
    EXPECT_TRUE(xInternal::SearchRings(Vec2(0, 0), 2, [&](const Vec2& p) {
        tested.push_back(p);
        return p == Vec2(2, -2);
    }, found));
    EXPECT_EQ(found, Vec2(2, -2));
    EXPECT_EQ(tested.size(), 7u);
}

TEST(FreeRings, OutsideASceneEveryPointIsFree)
{
    xTest::eOpenEntity entity;
    Vec3 position(1, 2, 3);
    EXPECT_TRUE(GetFreePosition(&entity, position, 0, 0));
    EXPECT_EQ(position, Vec3(1, 2, 3));
}

}  // namespace
