#include "scene/spatial/spatial_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "scene/spatial/spatial_area_pyramid.h"
#include "scene/spatial/spatial_point_pyramid.h"

namespace {

using xSpatial::ePointPyramid;
using eIndex = ePointPyramid::eIndex;

// A created tree owns its arrays: a copy would free them twice.
static_assert(!std::is_copy_constructible_v<ePointPyramid>);
static_assert(!std::is_copy_assignable_v<ePointPyramid>);
static_assert(!std::is_copy_constructible_v<xSpatial::xArea::ePyramid>);

TEST(SpatialTemplateTest, LeafIndexTruncatesAndClampsToTheBorderCells)
{
    ePointPyramid tree;
    tree.Create(3, Vec2(-4, 0), Vec2(4, 16));  // 4 x 4 leaves of 2 x 4
    const struct {
        Vec2 p;
        int x, y;
    } cases[] = {
        {Vec2(-4, 0), 0, 0},    {Vec2(-2.01f, 3.9f), 0, 0}, {Vec2(-2, 4), 1, 1},  {Vec2(3.9f, 15.9f), 3, 3},
        {Vec2(4, 16), 3, 3},    {Vec2(-50, -1), 0, 0},       {Vec2(50, 99), 3, 3}, {Vec2(-4.5f, 8), 0, 2},
        {Vec2(0.5f, -0.1f), 2, 0},
    };
    for (const auto& test : cases) {
        eIndex index;
        tree.GetLeafIndex(index, test.p);
        EXPECT_EQ(index.level, 2);
        EXPECT_EQ(index.x, test.x) << test.p.x << " " << test.p.y;
        EXPECT_EQ(index.y, test.y) << test.p.x << " " << test.p.y;
    }
    // No width: a border cell by side, the first cell at the origin itself.
    ePointPyramid flat;
    flat.Create(3, Vec2(5, 5), Vec2(5, 5));
    eIndex index;
    flat.GetLeafIndex(index, Vec2(9, 1));
    EXPECT_EQ(index.x, 3);
    EXPECT_EQ(index.y, 0);
    flat.GetLeafIndex(index, Vec2(5, 5));
    EXPECT_EQ(index.x + index.y, 0);
}

TEST(SpatialTemplateTest, PositionIsTheCellCentreAndLevelsAreInRowOrder)
{
    ePointPyramid tree;
    tree.Create(3, Vec2(-4, 0), Vec2(4, 16));
    const Vec2 root = tree.GetPosition({0, 0, 0});
    EXPECT_EQ(root.x, 0.f);
    EXPECT_EQ(root.y, 8.f);
    const Vec2 cell = tree.GetPosition({3, 1, 2});
    EXPECT_EQ(cell.x, 3.f);
    EXPECT_EQ(cell.y, 6.f);
    EXPECT_EQ(ePointPyramid::GetIndex({3, 1, 2}), 7);
    xSpatial::Point::eNode* nodes = nullptr;
    int32_t count = -1;
    tree.GetNodes(1, nodes, count);
    EXPECT_NE(nodes, nullptr);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(&tree.GetNode({1, 1, 1}), nodes + 3);
    tree.GetNodes(3, nodes, count);  // the depth itself
    EXPECT_EQ(nodes, nullptr);
    EXPECT_EQ(count, 0);
    tree.GetNodes(-1, nodes, count);
    EXPECT_EQ(nodes, nullptr);
    tree.Destroy();
    EXPECT_FALSE(tree.Valid());
    tree.GetNodes(0, nodes, count);
    EXPECT_EQ(count, 0);
}

std::vector<int32_t> Ids(const std::vector<xSpatial::Point::eItem>& items)
{
    std::vector<int32_t> ids;
    for (const auto& item : items)
        ids.push_back(item.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Points on a 64 x 64 ground; the radius bounds every point under a node.
class PointPyramidTest : public testing::Test {
protected:
    PointPyramidTest() { points.Create(4, Vec2(0, 0), Vec2(64, 64)); }
    std::vector<int32_t> Find(Vec2 p, float r) const
    {
        std::vector<xSpatial::Point::eItem> found;
        points.Find(found, p, r);
        return Ids(found);
    }
    ePointPyramid points;
};

TEST_F(PointPyramidTest, FindsThePointsCloserThanTheRadiusOnly)
{
    points.Insert(1, Vec2(10, 10));
    points.Insert(2, Vec2(13, 14));  // 5 from the first
    points.Insert(3, Vec2(60, 3));
    points.Insert(4, Vec2(-20, 70));  // outside: the corner leaf
    EXPECT_EQ(Find(Vec2(10, 10), 5), std::vector<int32_t>{1});  // exactly 5 is not closer
    EXPECT_EQ(Find(Vec2(10, 10), 5.001f), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Find(Vec2(61, 3), 1.5f), std::vector<int32_t>{3});
    EXPECT_EQ(Find(Vec2(-20, 69), 2), std::vector<int32_t>{4});
    EXPECT_EQ(Find(Vec2(35, 35), 100), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(Find(Vec2(35, 35), 0).empty());
}

TEST_F(PointPyramidTest, RadiiBoundTheirPointsAndFollowDeletion)
{
    points.Insert(7, Vec2(1, 1));
    points.Insert(7, Vec2(2, 1));
    points.Insert(8, Vec2(3, 3));
    eIndex leaf;
    points.GetLeafIndex(leaf, Vec2(1, 1));
    const Vec2 centre = points.GetPosition(leaf);  // (4, 4) of a leaf 8 wide
    EXPECT_EQ(centre.x, 4.f);
    EXPECT_FLOAT_EQ(points.GetNode(leaf).radius, std::sqrt(18.f));
    // A parent's bound is never below the distance to its children's
    // centres plus their own bounds, empty children included.
    EXPECT_FLOAT_EQ(points.GetNode({0, 0, 2}).radius, std::sqrt(32.f) + std::sqrt(18.f));
    EXPECT_FLOAT_EQ(points.GetNode({0, 0, 1}).radius, std::sqrt(128.f) + std::sqrt(32.f) + std::sqrt(18.f));
    EXPECT_GE(points.GetNode({0, 0, 0}).radius, std::sqrt(2.f) * 31);
    // The first item of the id goes; an absent id leaves the leaf as it was.
    points.Delete(7, Vec2(1.5f, 1.5f));
    EXPECT_EQ(points.GetLeaf(leaf).items.size(), 2u);
    EXPECT_EQ(points.GetLeaf(leaf).items[0].position.x, 2.f);
    EXPECT_FLOAT_EQ(points.GetNode(leaf).radius, std::sqrt(13.f));
    points.GetNode(leaf).radius = 100;  // stale: the next delete refreshes it
    points.Delete(99, Vec2(1, 1));
    EXPECT_EQ(points.GetLeaf(leaf).items.size(), 2u);
    EXPECT_FLOAT_EQ(points.GetNode(leaf).radius, std::sqrt(13.f));
    points.Delete(7, Vec2(2, 1));
    points.Delete(8, Vec2(3, 3));
    EXPECT_EQ(points.GetNode(leaf).radius, 0.f);
    EXPECT_EQ(Find(centre, 50), std::vector<int32_t>{});
}

}  // namespace
