// The point pyramid's look-up leaf by leaf, its moves and its clearing: the
// same points as the tree's own search, for points inside and outside its
// rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "scene/spatial/spatial_point_pyramid.h"

namespace {

using xSpatial::ePointPyramid;
using xSpatial::Point::eItem;

std::vector<int32_t> Ids(std::vector<eItem> items)
{
    std::vector<int32_t> ids;
    for (const eItem& item : items)
        ids.push_back(item.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<int32_t> Found(const ePointPyramid& points, const Vec2& p, float r)
{
    std::vector<eItem> found;
    points.Find(found, p, r);
    return Ids(found);
}

std::vector<int32_t> FoundInLeaves(const ePointPyramid& points, const Vec2& p, float r)
{
    std::vector<eItem> found;
    points.FindInLeaves(found, p, r);
    return Ids(found);
}

// A spread of points over and around the rectangle (0, 0) - (64, 64),
// moved about, looked up from a table of places and radii.
TEST(PointPyramidLeavesTest, TheLeafLookUpFindsWhatTheTreeFindsThroughMovesAndClears)
{
    ePointPyramid points;
    points.Create(4, Vec2(0, 0), Vec2(64, 64));
    std::vector<Vec2> at;
    uint32_t seed = 7;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24) * 96.0f - 16.0f;
    };
    for (int32_t id = 0; id < 300; ++id) {
        at.emplace_back(next(), next());
        points.Insert(id, at.back());
    }
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        Vec2 p;
        float r;
    } queries[] = {{{32, 32}, 10}, {{0, 0}, 5}, {{-10, 70}, 12}, {{63.9f, 0.1f}, 3}, {{32, 32}, 0},
                   {{32, 32}, 1000}, {{32, 32}, inf}, {{200, 200}, 1}};
    const auto check = [&](const char* when) {
        for (const auto& q : queries)
            EXPECT_EQ(FoundInLeaves(points, q.p, q.r), Found(points, q.p, q.r))
                << when << " at (" << q.p.x << ", " << q.p.y << ") r " << q.r;
    };
    check("filed");
    // Moves within a leaf, across leaves and off the rectangle.
    for (int32_t id = 0; id < 300; id += 2) {
        const Vec2 to(at[size_t(id)].x + (id % 3 == 0 ? 1.0f : next() / 2), at[size_t(id)].y + next() / 4);
        points.Move(id, at[size_t(id)], to);
        at[size_t(id)] = to;
    }
    check("moved");
    EXPECT_EQ(Found(points, Vec2(32, 32), inf).size(), 300u);
    points.Clear();
    EXPECT_TRUE(Found(points, Vec2(32, 32), inf).empty());
    points.Insert(5, Vec2(10, 10));
    EXPECT_EQ(FoundInLeaves(points, Vec2(11, 10), 2), std::vector<int32_t>{5});
    EXPECT_EQ(Found(points, Vec2(11, 10), 2), std::vector<int32_t>{5});
}

}  // namespace
