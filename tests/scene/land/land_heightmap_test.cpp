/*
 * Checks the land's cells, cell grids and heightmaps without drawing. The heightmap tests build
 * small grids through Grid(), which sets altitudes node by node and computes slope classes, then
 * run an operation and compare the nodes. Nodes lie 0.5 units apart, so plane coordinates are
 * doubled to get node numbers. BuildLODData makes coarser levels only in game mode, so tests of
 * those levels create an eGameScene first.
 */
#include "scene/land/land_heightmap.h"

#include <gtest/gtest.h>

#include <cmath>

#include "land_heightmap_support.h"

namespace {

using namespace xLandTest;
using xScene::xLand::eCell;
using xScene::xLand::eCellGrid;

// The fields share 32 bits: altitude value in bits 0-15, PP class in 16-19, II class in 20-26,
// slope class in 27-30 and the no-normals flag in 31. 15 and 127 fill the PP and II fields
// completely, so a mask that is too narrow would show.
TEST(LandCell, FieldsKeepTheirBits)
{
    eCell cell;
    cell.SetValue(-1234);
    cell.SetPPClass(15);
    cell.SetIIClass(127);
    cell.SetSlopeClass(9);
    cell.SetNoNormals(true);
    EXPECT_EQ(cell.Value(), -1234);
    EXPECT_FLOAT_EQ(cell.Altitude(), -12.34f);
    EXPECT_EQ(cell.PPClass(), 15);
    EXPECT_EQ(cell.IIClass(), 127);
    EXPECT_EQ(cell.SlopeClass(), 9);
    EXPECT_TRUE(cell.NoNormals());
    // The cast to uint16_t keeps the sign of -1234 out of the upper half; the low word is 0xFB2E.
    EXPECT_EQ(cell.Bits(), (1u << 31) | (9u << 27) | (127u << 20) | (15u << 16) | uint16_t(int16_t(-1234)));
    // The type word: slope class in bits 11-14, the no-normals flag in 15.
    EXPECT_EQ(cell.TypeWord(), (1u << 15) | (9u << 11) | (127u << 4) | 15u);
    // Going from 15 to 3 shows that the setter clears the old bits; or-ing the new value in would
    // leave 15.
    cell.SetPPClass(3);
    EXPECT_EQ(cell.IIClass(), 127);
    EXPECT_EQ(cell.PPClass(), 3);
    cell.SetAltitude(1.5f);
    EXPECT_EQ(cell.TypeWord(), (1u << 15) | (9u << 11) | (127u << 4) | 3u);
}

TEST(LandCell, AltitudesBeyondTheFieldAreHeldToIt)
{
    // Altitudes are cut toward zero to whole hundredths, so -0.019 gives -1 and not -2, and are
    // held to the int16_t range. Infinities and NaN need handling before the conversion, since
    // casting them to an integer is undefined in C++.
    const struct {
        float altitude;
        int16_t value;
    } cases[] = {{12.349f, 1234}, {-0.019f, -1}, {327.67f, 32767}, {1000.0f, 32767}, {-1000.0f, -32768},
                 {-INFINITY, -32768}, {NAN, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(eCell::ValueOf(c.altitude), c.value) << c.altitude;
}

TEST(LandCellGrid, ResizeMovesOldNodesAndFillsTheRest)
{
    eCellGrid grid;
    const eCell fill(int16_t(7), uint16_t(0));
    // A grid with no cells, resized with fill, is all fill.
    grid.Resize(3, 2, true, fill, {5, 5});
    for (const eCell& c : grid)
        EXPECT_EQ(c, fill);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            grid.At(x, y).SetValue(int16_t(10 * y + x));
    // The offset says where old node (0, 0) lands. The 3 x 2 nodes shifted by (1, 1) just fit into
    // 4 x 3: old (2, 1), value 12, ends up at (3, 2).
    grid.Resize(4, 3, true, fill, {1, 1});
    ASSERT_EQ(grid.Width(), 4);
    ASSERT_EQ(grid.Height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool old = x >= 1 && y >= 1;
            EXPECT_EQ(grid.At(x, y).Value(), old ? 10 * (y - 1) + (x - 1) : 7) << x << "," << y;
        }
    // A negative offset drops what falls off the low edges.
    grid.Resize(2, 2, false, fill, {-2, -1});
    // This was (2, 1) a moment ago, and (1, 0) in the first grid, hence value 1.
    EXPECT_EQ(grid.At(0, 0).Value(), 1);
    EXPECT_EQ(grid.At(1, 0).Value(), 2);
    EXPECT_EQ(grid.At(0, 1).Value(), 11);
    EXPECT_EQ(grid.At(1, 1).Value(), 12);
}

TEST(LandHeightmap, CoordinatesTruncateRoundAndConvertBack)
{
    eHeld map(Grid(10, 8, [](int, int) { return 0.0f; }));
    map->GrowMove({2, 0}, {2, 0}, false);  // 12 x 8, offsetX 1
    EXPECT_FLOAT_EQ(map->OffsetX(), 1.0f);
    // A node number is 2 · (p + offset), with offset 1 along x and 0 along y. Truncation goes
    // toward zero: x = -1.3 is node -0.6 and becomes 0, while rounding gives -1. A truncated 0
    // therefore does not prove that the point is on the grid. The half at y = 0.25, node 0.5,
    // rounds to 1.
    const struct {
        Vec2 p;
        Node trunc;
        Node round;
    } cases[] = {{Vec2(0.2f, 0.7f), {2, 1}, {2, 1}},      {Vec2(0.3f, 0.8f), {2, 1}, {3, 2}},
                 {Vec2(-1.2f, -0.7f), {0, -1}, {0, -1}},  {Vec2(-1.3f, -0.8f), {0, -1}, {-1, -2}},
                 {Vec2(-2.2f, 0.25f), {-2, 0}, {-2, 1}}};
    for (const auto& c : cases) {
        const Node t = map->PlainToNode(c.p, 0), r = map->PlainToNodeRound(c.p, 0);
        EXPECT_EQ(t.x, c.trunc.x) << c.p.x;
        EXPECT_EQ(t.y, c.trunc.y) << c.p.y;
        EXPECT_EQ(r.x, c.round.x) << c.p.x;
        EXPECT_EQ(r.y, c.round.y) << c.p.y;
        EXPECT_EQ(map->CellX(c.p.x), c.trunc.x);
        EXPECT_EQ(map->CellY(c.p.y), c.trunc.y);
    }
    const Vec2 plain = map->NodeToPlain({3, 4}, 0);
    EXPECT_FLOAT_EQ(plain.x, 0.5f);
    EXPECT_FLOAT_EQ(plain.y, 2.0f);
    EXPECT_FLOAT_EQ(map->PlainX(3), 0.5f);
    EXPECT_FLOAT_EQ(map->PlainY(4), 2.0f);
    EXPECT_TRUE(map->IsValidCell({11, 7}));
    EXPECT_FALSE(map->IsValidCell({12, 0}));
    EXPECT_FALSE(map->IsValidCell({0, -1}));
}

TEST(LandHeightmap, BoxRectangleHasAMarginAndStopsBeforeTheLastNode)
{
    eHeld map(Grid(10, 8, [](int, int) { return 0.0f; }));
    // The first box covers nodes 2 to 4 by 2 to 3 and gets one more on each side: 1 to 5 by 1 to
    // 4. The result is held between 0 and the last node, which is 9 by 7 in a 10 x 8 grid.
    const struct {
        xGeometry::eBox2 box;
        eRect rect;
    } cases[] = {
        {{Vec2(1.0f, 1.0f), Vec2(2.0f, 1.5f)}, {1, 1, 5, 4}},
        {{Vec2(-5.0f, -5.0f), Vec2(50.0f, 50.0f)}, {0, 0, 9, 7}},
        {{Vec2(0.1f, 0.1f), Vec2(0.1f, 0.1f)}, {0, 0, 1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map->PlainToNode(c.box, map->LOD(0)), c.rect) << c.box.min.x;
}

TEST(LandHeightmap, NodeAccessIsClamped)
{
    eHeld map(Grid(4, 3, [](int x, int y) { return float(x + 10 * y); }));
    EXPECT_FLOAT_EQ(map->NodeAltitude({-5, -5}), 0.0f);
    EXPECT_FLOAT_EQ(map->NodeAltitude({9, 9}), 23.0f);
    // Equal addresses show that LandData returns the clamped cell itself and not a copy.
    EXPECT_EQ(&map->LandData({9, 1}), &map->DirectAccess({3, 1}));
    // Set beforehand to show that SetNodeAltitude leaves the classes alone. Its last argument
    // becomes the no-normals flag, so passing false later clears it.
    map->DirectAccess({1, 1}).SetSlopeClass(5);
    map->SetNodeAltitude({1, 1}, 2.349f, true);
    EXPECT_EQ(map->DirectAccess({1, 1}).Value(), 234);
    EXPECT_TRUE(map->DirectAccess({1, 1}).NoNormals());
    EXPECT_EQ(map->DirectAccess({1, 1}).SlopeClass(), 5);
    EXPECT_EQ(map->DirectAccess({1, 1}).PPClass(), 1);
    map->SetNodeAltitude({1, 1}, 1.0f, false);
    EXPECT_FALSE(map->DirectAccess({1, 1}).NoNormals());
    EXPECT_FLOAT_EQ(map->DirectAltitude(Vec2(0.74f, 0.3f)), 1.0f);
}

TEST(LandHeightmap, AltitudeIsBilinearInsideAndExtrapolatedOutside)
{
    // Node (x, y) at the plane point (x / 2, y / 2) with altitude x·y + x.
    eHeld map(Grid(4, 3, [](int x, int y) { return float(x * y + x); }));
    // For (2.25, 1.5) the corners are 4 and 6 in row 1, and 6 and 9 in row 2. The rows give 4.5
    // and 6.75 at x 2.25, with mean 5.625. The two edges differ: half a cell before the low one
    // continues the slope, half a cell past the high one takes the edge node.
    const struct {
        Vec2 p;
        float altitude;
    } cases[] = {
        {Vec2(0.5f, 0.5f), 2.0f},      // at node (1, 1)
        {Vec2(0.25f, 0.5f), 1.0f},     // halfway between two nodes: their mean
        {Vec2(0.25f, 0.25f), 0.75f},   // the cell's centre: (0 + 1 + 0 + 2) / 4
        {Vec2(1.125f, 0.75f), 5.625f}, // (2.25, 1.5) in nodes: bilinear, not planar
        {Vec2(-0.25f, 0.0f), -0.5f},   // half a cell beyond the low edge: extrapolated
        {Vec2(-0.25f, 0.5f), -1.0f},
        {Vec2(-10.0f, 0.5f), 0.0f},    // far outside: the edge node
        {Vec2(1.75f, 0.5f), 6.0f},     // beyond the high edge: the edge node
        {Vec2(50.0f, 50.0f), 9.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(map->Altitude(c.p, 0), c.altitude, 1e-5f) << c.p.x << "," << c.p.y;
}

TEST(LandHeightmap, NormalIsUpOverFlatLandAndLeansAgainstASlope)
{
    eHeld flat(Grid(6, 6, [](int, int) { return 3.0f; }));
    const Vec3 up = flat->Normal(Vec2(1.2f, 1.3f), 0);
    EXPECT_EQ(up.x, 0.0f);
    EXPECT_EQ(up.y, 0.0f);
    EXPECT_EQ(up.z, 1.0f);
    // One unit up per node, that is 2 per unit: (−1, 0, 0.5) normalised.
    eHeld slope(Grid(6, 6, [](int x, int) { return float(x); }));
    const Vec3 n = slope->Normal(Vec2(1.2f, 1.3f), 0);
    EXPECT_NEAR(n.x, -2.0f / std::sqrt(5.0f), 1e-5f);
    EXPECT_NEAR(n.y, 0.0f, 1e-6f);
    EXPECT_NEAR(n.z, 1.0f / std::sqrt(5.0f), 1e-5f);
    // Rising along −y by 0.5 per node.
    eHeld other(Grid(6, 6, [](int, int y) { return 5.0f - 0.5f * float(y); }));
    const Vec3 m = other->Normal(Vec2(1.2f, 1.3f), 0);
    EXPECT_NEAR(m.y, 1.0f / std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(m.z, 1.0f / std::sqrt(2.0f), 1e-5f);
}

TEST(LandHeightmap, SlopeClassesFollowTheFittedPlane)
{
    // Altitude per node k: the plane z = (k / 0.5)·x in node units, its
    // angle atan(2k) in steps of 90/16 degrees.
    const struct {
        float perNode;
        int slope;
    } cases[] = {{0.0f, 0}, {0.02f, 0}, {0.05f, 1}, {0.1f, 2}, {0.25f, 4}, {1.0f, 11}, {10.0f, 15}, {-1.0f, 11}};
    for (const auto& c : cases) {
        eHeld map(Grid(12, 12, [&](int x, int) { return c.perNode * float(x); }));
        // Nodes are 0.5 apart, hence the 2. The factor 32 / pi cuts a right angle into 16 steps:
        // 1.0 per node gives atan(2) = 1.107, then 11.28, so class 11. The limit of 15 is the
        // largest value the four-bit field holds.
        const int expected = std::min(15, int(std::atan(2 * std::fabs(c.perNode)) * 32 / M_PI));
        EXPECT_EQ(expected, c.slope) << c.perNode;
        EXPECT_EQ(map->DirectAccess({6, 6}).SlopeClass(), c.slope) << c.perNode;
    }
}

TEST(LandHeightmap, NoNormalsNodesAreFlatAndLeftOutOfTheirNeighboursFits)
{
    const auto spiked = [](bool flagged) {
        auto* map = Grid(12, 12, [](int x, int y) { return x == 6 && y == 6 ? 20.0f : 1.0f; });
        map->DirectAccess({6, 6}).SetNoNormals(flagged);
        // Grid() has already built the classes with the flag unset, so they have to be built
        // again.
        map->BuildNormals({0, 0}, map->Size());
        return map;
    };
    eHeld plain(spiked(false));
    eHeld flagged(spiked(true));
    // Three nodes off to the side, the spike still tilts the fitted plane.
    EXPECT_GT(plain->DirectAccess({6, 3}).SlopeClass(), 0);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(flagged->DirectAccess({x, y}).SlopeClass(), 0) << x << "," << y;
}

TEST(LandHeightmap, BuildNormalsReachesThreeNodesAroundItsRectangle)
{
    eHeld map(Grid(20, 20, [](int x, int) { return float(x); }));
    // The land slopes everywhere, so a class that is still zero afterwards marks a node
    // BuildNormals did not update.
    for (eCell& c : map->LOD(0).cells)
        c.SetSlopeClass(0);
    map->BuildNormals({8, 8}, {9, 9});
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // Both corners count, so the rectangle is 8 to 9, and three nodes more on each side
            // give 5 to 12.
            const bool inside = x >= 5 && x <= 12 && y >= 5 && y <= 12;
            EXPECT_EQ(map->DirectAccess({x, y}).SlopeClass() != 0, inside) << x << "," << y;
        }
}

TEST(LandHeightmap, TheEditorKeepsOneLevel)
{
    eHeld map(Grid(40, 40, [](int, int) { return 1.0f; }));
    // No game scene is alive here; a grid of the same size gets five levels in game mode.
    map->BuildLODData({0, 0}, {0, 0});
    EXPECT_EQ(map->LODCount(), 1);
}

TEST(LandHeightmap, GameModeBuildsLevelsOfTheHighestNodes)
{
    eGameScene game;
    // 40 x 40 nodes, 20 units a side: cell sizes 1, 2, 4 and 8.
    eHeld map(Grid(40, 40, [](int x, int y) { return float((x * 7 + y * 3) % 5) * 0.25f; }));
    map->DirectAccess({5, 7}).SetAltitude(9.0f);
    map->BuildLODData({0, 0}, {0, 0});
    ASSERT_EQ(map->LODCount(), 5);
    const struct {
        float cellSize;
        int size;
    } levels[] = {{0.5f, 40}, {1.0f, 20}, {2.0f, 10}, {4.0f, 5}, {8.0f, 3}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_FLOAT_EQ(map->LOD(k).cellSize, levels[k].cellSize);
        EXPECT_FLOAT_EQ(map->LOD(k).halfCell, levels[k].cellSize / 2);
        EXPECT_EQ(map->LOD(k).cells.Width(), levels[k].size);
        EXPECT_EQ(map->LOD(k).cells.Height(), levels[k].size);
    }
    // Every node of a level is the highest of the four under it.
    for (int k = 1; k < 5; ++k) {
        const eCellGrid& below = map->LOD(k - 1).cells;
        const eCellGrid& level = map->LOD(k).cells;
        for (int y = 0; y < level.Height(); ++y)
            for (int x = 0; x < level.Width(); ++x) {
                // -50.0 in hundredths, below every altitude in this grid.
                int highest = -5000;
                // At an odd size the last node lacks a partner: on level 4, x = 2 covers nodes 4
                // and 5 of a five-node row, and 5 is held to 4.
                for (int j = 0; j < 2; ++j)
                    for (int i = 0; i < 2; ++i)
                        highest = std::max<int>(highest, below.At(std::min(2 * x + i, below.Width() - 1),
                                                                  std::min(2 * y + j, below.Height() - 1))
                                                             .Value());
                EXPECT_EQ(level.At(x, y).Value(), highest) << k << ":" << x << "," << y;
            }
    }
    // Indices halve from level to level: (5, 7) goes to (2, 3), (1, 1), (0, 0) and again (0, 0).
    EXPECT_FLOAT_EQ(map->LOD(1).cells.At(2, 3).Altitude(), 9.0f);
    EXPECT_FLOAT_EQ(map->LOD(4).cells.At(0, 0).Altitude(), 9.0f);

    // A region update refreshes only what lies over the region.
    map->DirectAccess({30, 30}).SetAltitude(12.0f);
    // Lowered on the finest level but outside the rebuilt region, so level 1 still holds 9.0
    // below. An edit reaches the coarser levels only when its own region is rebuilt.
    map->DirectAccess({5, 7}).SetAltitude(0.0f);
    map->BuildLODData({30, 30}, {30, 30});
    EXPECT_FLOAT_EQ(map->LOD(1).cells.At(15, 15).Altitude(), 12.0f);
    EXPECT_FLOAT_EQ(map->LOD(4).cells.At(1, 1).Altitude(), 12.0f);
    EXPECT_FLOAT_EQ(map->LOD(1).cells.At(2, 3).Altitude(), 9.0f);  // outside the region: as it was
}

TEST(LandHeightmap, SmallGridsGetFewerLevels)
{
    eGameScene game;
    // Halving rounds up and stops once two nodes are left: 6, 3, 2 makes three levels, and 2 stays
    // at one. 33 goes through 17, 9 and 5 to 3 and ends there, at five levels.
    const struct {
        int nodes;
        int levels;
    } cases[] = {{8, 3}, {6, 3}, {4, 2}, {2, 1}, {33, 5}};
    for (const auto& c : cases) {
        eHeld map(Grid(c.nodes, c.nodes, [](int, int) { return 0.0f; }));
        map->BuildLODData({0, 0}, {0, 0});
        EXPECT_EQ(map->LODCount(), c.levels) << c.nodes;
    }
}

TEST(LandHeightmap, LowNodesRiseToTheLowestLand)
{
    eHeld map(Grid(4, 4, [](int x, int) { return x == 0 ? -50.0f : 2.0f; }));
    // Has to be set before the build. The corners (0, 0) and (0, 0) do not limit the work to one
    // node: (0, 2) rises from -50 to 1.5 as well.
    map->MinHeight(1.5f);
    map->BuildLODData({0, 0}, {0, 0});
    EXPECT_FLOAT_EQ(map->NodeAltitude({0, 2}), 1.5f);
    EXPECT_FLOAT_EQ(map->NodeAltitude({1, 2}), 2.0f);
}

TEST(LandHeightmap, CopiesAreDeep)
{
    eGameScene game;
    eHeld map(Grid(40, 40, [](int x, int) { return float(x) * 0.1f; }));
    map->GrowMove({0, 0}, {1, 3}, true);
    map->MinHeight(-1.0f);
    map->MaxHeight(4.0f);
    map->Name("Land");
    eHeld copy(new eHeightmap);
    *copy = *map;
    EXPECT_EQ(copy->Name(), "Land");
    EXPECT_EQ(copy->LODCount(), map->LODCount());
    EXPECT_FLOAT_EQ(copy->OffsetX(), map->OffsetX());
    EXPECT_FLOAT_EQ(copy->OffsetY(), map->OffsetY());
    EXPECT_FLOAT_EQ(copy->MinHeight(), -1.0f);
    EXPECT_FLOAT_EQ(copy->MaxHeight(), 4.0f);
    EXPECT_FLOAT_EQ(copy->WorldWidth(), map->WorldWidth());
    // Changed after the assignment: cells shared with the source would now read 700 in the copy
    // too.
    map->DirectAccess({3, 3}).SetAltitude(7.0f);
    EXPECT_NE(copy->DirectAccess({3, 3}).Value(), 700);
    for (int k = 0; k < map->LODCount(); ++k)
        EXPECT_NE(&copy->LOD(k).cells.At(0, 0), &map->LOD(k).cells.At(0, 0));
}

}  // namespace
