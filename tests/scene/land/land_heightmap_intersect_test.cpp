#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "land_heightmap_support.h"

namespace {

using namespace xLandTest;

// Rolling land, 64 x 64 nodes (32 units a side), between 0.5 and 3.5.
eHeightmap* Rolling()
{
    return Grid(64, 64, [](int x, int y) {
        return 2.0f + 1.5f * std::sin(float(x) * 0.2f) * std::cos(float(y) * 0.14f);
    });
}

// The brute-force answer: the first of many small steps along the segment
// that lies below the level 0 ground.
bool March(const eHeightmap& map, const Vec3& from, const Vec3& to, Vec3* hit)
{
    constexpr int steps = 20000;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / steps;
        const Vec3 p(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t);
        if (p.z < map.Altitude(Vec2(p.x, p.y), 0)) {
            *hit = p;
            return true;
        }
    }
    return false;
}

TEST(LandIntersecting, ASegmentIntoTheGroundHitsBetweenItsEnds)
{
    eHeld map(Grid(20, 20, [](int, int) { return 1.0f; }));
    Vec3 hit(9, 9, 9);
    ASSERT_TRUE(map->Intersecting(Vec3(2, 2, 5), Vec3(6, 4, -3), &hit));
    // z falls by 8 over the segment: ground height 1 is reached at t = 0.5.
    EXPECT_NEAR(hit.x, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.y, 3.0f, 1e-3f);
    EXPECT_NEAR(hit.z, 1.0f, 1e-3f);
    EXPECT_TRUE(map->Intersecting(Vec3(2, 2, 5), Vec3(6, 4, -3), nullptr));
}

TEST(LandIntersecting, EdgeCases)
{
    eHeld map(Grid(20, 20, [](int, int) { return 1.0f; }));
    const struct {
        const char* what;
        Vec3 from;
        Vec3 to;
        bool hits;
        Vec3 hit;
    } cases[] = {
        {"above", Vec3(1, 1, 3), Vec3(8, 7, 1.5f), false, Vec3()},
        {"starts below: at its start", Vec3(1, 1, 0.5f), Vec3(8, 7, 5), true, Vec3(1, 1, 0.5f)},
        {"no length", Vec3(1, 1, 0.5f), Vec3(1, 1, 0.5f), false, Vec3()},
        {"almost no length", Vec3(1, 1, 0.5f), Vec3(1, 1, 0.5f + 1e-6f), false, Vec3()},
        {"straight down", Vec3(3, 3, 4), Vec3(3, 3, -4), true, Vec3(3, 3, 1)},
    };
    for (const auto& c : cases) {
        Vec3 hit(-7, -7, -7);
        EXPECT_EQ(map->Intersecting(c.from, c.to, &hit), c.hits) << c.what;
        if (c.hits) {
            EXPECT_NEAR(hit.x, c.hit.x, 1e-3f) << c.what;
            EXPECT_NEAR(hit.y, c.hit.y, 1e-3f) << c.what;
            EXPECT_NEAR(hit.z, c.hit.z, 1e-3f) << c.what;
        } else {
            EXPECT_EQ(hit.x, -7.0f) << c.what;
        }
    }
    // Without levels an empty heightmap is never hit.
    eHeld empty(new eHeightmap);
    EXPECT_FALSE(empty->Intersecting(Vec3(0, 0, 1), Vec3(0, 0, -1), nullptr));
}

// Rays from above the land to below it, against the brute-force march.
void CompareWithMarch(const eHeightmap& map)
{
    std::mt19937 random(42);
    std::uniform_real_distribution<float> plane(-4.0f, 36.0f), high(4.0f, 12.0f), low(-2.0f, 0.4f);
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        const Vec3 from(plane(random), plane(random), high(random));
        const Vec3 to(plane(random), plane(random), low(random));
        Vec3 expected, hit;
        ASSERT_TRUE(March(map, from, to, &expected));
        ASSERT_TRUE(map.Intersecting(from, to, &hit)) << i;
        // Within a level 0 step of the true crossing, and on the ground.
        const Vec3 d = hit - expected;
        EXPECT_LT(d.Norm(), 0.5f) << i;
        EXPECT_NEAR(hit.z, map.Altitude(Vec2(hit.x, hit.y), 0), 0.05f) << i;
        ++hits;
    }
    EXPECT_EQ(hits, 300);
    // Rays that stay above the land hit nothing on them; the last sample of
    // the coarsest level may lie up to one of its steps beyond the end.
    const float beyond = map.LOD(map.LODCount() - 1).cellSize;
    for (int i = 0; i < 100; ++i) {
        const Vec3 from(plane(random), plane(random), high(random));
        const Vec3 to(plane(random), plane(random), 3.6f);
        Vec3 hit, marched;
        if (!map.Intersecting(from, to, &hit))
            continue;
        const float along = (hit - from).Norm(), len = (to - from).Norm();
        EXPECT_GT(along, len) << i;
        EXPECT_LE(along, len + 2 * beyond) << i;
        EXPECT_FALSE(March(map, from, to, &marched)) << i;
    }
}

TEST(LandIntersecting, LevelZeroAgreesWithABruteForceMarch)
{
    eHeld map(Rolling());
    ASSERT_EQ(map->LODCount(), 1);
    CompareWithMarch(*map);
}

TEST(LandIntersecting, CoarseToFineAgreesWithABruteForceMarch)
{
    eGameScene game;
    eHeld map(Rolling());
    map->BuildLODData({0, 0}, {0, 0});
    ASSERT_EQ(map->LODCount(), 5);
    CompareWithMarch(*map);
}

TEST(LandIntersecting, AThinWallBetweenCoarseNodesIsHit)
{
    eGameScene game;
    // A wall one node thick at x = 20.5 on flat land. The level 1 nodes at
    // x = 20 and 21 hold 6 and 0, so the level 1 ground at x = 20.5 is 3,
    // below a ray at height 4 whose samples fall there.
    eHeld map(Grid(64, 64, [](int x, int y) { return x == 41 && y >= 18 && y <= 26 ? 6.0f : 0.0f; }));
    map->BuildLODData({0, 0}, {0, 0});
    Vec3 hit;
    ASSERT_TRUE(map->Intersecting(Vec3(0.5f, 11.0f, 4.0f), Vec3(31.5f, 11.0f, 4.0f), &hit));
    // Between the level 0 samples at 20 (ground 0) and 20.5 (ground 6).
    EXPECT_NEAR(hit.x, 20.0f + 0.5f * 4.0f / 6.0f, 1e-3f);
    EXPECT_NEAR(hit.y, 11.0f, 1e-4f);
    EXPECT_NEAR(hit.z, 4.0f, 1e-4f);
    // Over the wall or beside it nothing is hit.
    EXPECT_FALSE(map->Intersecting(Vec3(0.5f, 11.0f, 6.5f), Vec3(31.5f, 11.0f, 6.5f), &hit));
    EXPECT_FALSE(map->Intersecting(Vec3(0.5f, 5.0f, 4.0f), Vec3(31.5f, 5.0f, 4.0f), &hit));
}

}  // namespace
