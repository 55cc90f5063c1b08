/*
 * Paints small heightmaps on a headless device and checks the recorded segments: their number,
 * ends, colours and layer. A test builds a grid, calls Paint, then reads the segments through
 * Lines(), which gathers them in one growing list, or through At(), which turns a node and a line
 * number into an index in that list. At() therefore fits only the first paint of a one-block grid;
 * a test that paints repeatedly compares list sizes or expects an empty list.
 */
#include <gtest/gtest.h>

#include "base/color.h"
#include "base/set.h"
#include "render/context/camera.h"
#include "render/context/operation_id.h"
#include "render/device/render_device.h"
#include "scene/land/land_heightmap_edit.h"
#include "land_heightmap_support.h"
#include "tests/support/drawn_lines.h"
#include "tests/support/setting_guard.h"

namespace {

using namespace xLandTest;
using Line = xTest::eSegment;

using xTest::eSetting;

uint32_t Argb(const eRGBAColor& c) { return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

// A camera looking straight down at the origin, on the headless device.
class LandHeightmapPaint : public eWithLandTypes {
protected:
    static void Look(const Vec3& at) { eLookDown::Look(at); }

    // Every segment drawn so far in the test.
    const std::vector<Line>& Lines()
    {
        // The recorder has to hand over each segment once, or counts would grow with every call.
        // Appending may move the vector's storage, so a Line reference from an earlier call holds
        // only while nothing more has been drawn.
        const std::vector<Line> more = drawn();
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    }
    // The line from node (x, y) in the drawing order of a one-block grid of
    // `drawn` nodes per row (two lines a node).
    const Line& At(int x, int y, int drawn, int which) { return Lines()[size_t(((y * drawn) + x) * 2 + which)]; }

    eLookDown camera{Vec3(0, 0, 0)};
    xRender::eHeadlessDevice headless;
    // Takes the device from headless, so it has to stay declared after it: members are constructed
    // in declaration order.
    xTest::eDrawnLines drawn{headless.Device()};
    std::vector<Line> lines;
};

TEST_F(LandHeightmapPaint, GetLodStepByDistance)
{
    xRender::eCamera& camera = *xRender::cameraPerspective;
    // Each limit belongs to the farther band: 49.9 gives step 1 and 50 gives 2. Step 0, from 400
    // on, means that nothing is drawn.
    const struct {
        float distance;
        int step;
    } cases[] = {{0, 1}, {49.9f, 1}, {50, 2}, {99.9f, 2}, {100, 5}, {199, 5}, {200, 10}, {399, 10}, {400, 0}, {401, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(xScene::xLand::GetLodStep(camera, Vec3(c.distance, 0, 0)), c.step) << c.distance;
}

TEST_F(LandHeightmapPaint, HeightsFollowTheTerrainOnTheGroundLayer)
{
    eHeld map(Grid(10, 10, [](int x, int y) { return float(x + y) * 0.25f; }));
    map->MinHeight(0);
    map->MaxHeight(4.5f);
    map->Paint(Vec3(1, 2, 0.5f), xScene::xLand::ePaintHeights);
    // Nodes with a step on both sides before the last node: 8 x 8, two lines each.
    ASSERT_EQ(Lines().size(), 8u * 8u * 2u);
    for (const Line& line : Lines())
        EXPECT_EQ(line.layer, xRender::L_GROUND.Description()->index);
    // Node (3, 2) has altitude 5 · 0.25 = 1.25, and its neighbours (4, 2) and (3, 3) have 1.5. Its
    // lines start at index (2 · 8 + 3) · 2 = 38.
    const Line& along = At(3, 2, 8, 0);
    EXPECT_FLOAT_EQ(along.from[0], 1 + 1.5f);
    EXPECT_FLOAT_EQ(along.from[1], 2 + 1.0f);
    // The node's altitude, the z of the painted position, and a lift of 0.075 above the terrain.
    EXPECT_FLOAT_EQ(along.from[2], 1.25f + 0.5f + 0.075f);
    EXPECT_FLOAT_EQ(along.to[0], 1 + 2.0f);
    EXPECT_FLOAT_EQ(along.to[2], 1.5f + 0.5f + 0.075f);
    const Line& up = At(3, 2, 8, 1);
    EXPECT_FLOAT_EQ(up.to[1], 2 + 1.5f);
    EXPECT_FLOAT_EQ(up.to[2], 1.5f + 0.5f + 0.075f);
    // The ramp: t = (1.25 + 0.5) / 4.5, red t·255, blue (1 − t)·255.
    const float t = 1.75f / 4.5f;
    // The casts truncate: t is about 0.389, so red is 99 and blue 155.
    EXPECT_EQ(along.color, Argb(eRGBAColor(uint8_t(t * 255), 0, uint8_t((1 - t) * 255), 255)));
    EXPECT_EQ(up.color, along.color);
    // The block's first row and column are white.
    EXPECT_EQ(At(3, 0, 8, 0).color, Argb(xColors::WHITE));
    // Only the line running along the edge is white, not the one leading inward from the same
    // node.
    EXPECT_NE(At(3, 0, 8, 1).color, Argb(xColors::WHITE));
    EXPECT_EQ(At(0, 4, 8, 1).color, Argb(xColors::WHITE));
    EXPECT_NE(At(0, 4, 8, 0).color, Argb(xColors::WHITE));
}

TEST_F(LandHeightmapPaint, SlopeLevelShowsSteepNodesBlue)
{
    const eSetting<int32_t> level("v_heightmapSlopeLevel", 3);
    // Flat up to node 6, then 0.5 up per node of 0.5 units: 45 degrees, slope class 8.
    eHeld map(Grid(12, 12, [](int x, int) { return x < 6 ? 0.0f : float(x - 6) * 0.5f; }));
    map->Paint(Vec3(0, 0, 0), xScene::xLand::ePaintHeights);
    ASSERT_EQ(Lines().size(), 10u * 10u * 2u);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // The class is read from the map because the plane fit spreads the crease at x = 6
            // over nearby nodes. Row 0 is compared too, so the white edge does not apply in this
            // mode.
            const bool steep = map->DirectAccess({x, y}).SlopeClass() >= 3;
            EXPECT_EQ(At(x, y, 10, 0).color, Argb(steep ? xColors::BLUE : xColors::GRAY)) << x << "," << y;
        }
    EXPECT_EQ(At(0, 5, 10, 0).color, Argb(xColors::GRAY));
    EXPECT_EQ(At(9, 5, 10, 0).color, Argb(xColors::BLUE));
}

TEST_F(LandHeightmapPaint, TheExtendedFormIsAFlatPlus)
{
    const eSetting<bool> plus("v_heightmapEx", true);
    eHeld map(Grid(10, 10, [](int x, int) { return float(x) * 0.5f; }));
    map->Paint(Vec3(0, 0, 0), xScene::xLand::ePaintHeights);
    ASSERT_EQ(Lines().size(), 8u * 8u * 2u);
    // Node (2, 3) is at (1, 1.5) with altitude 1. The plus is centred in its cell at (1.25, 1.75)
    // and keeps that one altitude at its ends, although the next node along x is at 1.5.
    const Line& across = At(2, 3, 8, 0);
    EXPECT_FLOAT_EQ(across.from[0], 1.0f);
    EXPECT_FLOAT_EQ(across.from[1], 1.75f);
    EXPECT_FLOAT_EQ(across.to[0], 1.5f);
    EXPECT_FLOAT_EQ(across.to[1], 1.75f);
    EXPECT_FLOAT_EQ(across.from[2], 1.075f);
    EXPECT_FLOAT_EQ(across.to[2], 1.075f);
    const Line& down = At(2, 3, 8, 1);
    EXPECT_FLOAT_EQ(down.from[0], 1.25f);
    EXPECT_FLOAT_EQ(down.from[1], 1.5f);
    EXPECT_FLOAT_EQ(down.to[1], 2.0f);
    EXPECT_FLOAT_EQ(down.to[2], 1.075f);
}

TEST_F(LandHeightmapPaint, LandTypesDrawACrossAndTheGrid)
{
    eHeld map(Grid(6, 6, [](int x, int y) { return float(x * y) * 0.1f; }));
    map->Paint(Vec3(0, 0, 0), xScene::xLand::ePaintLandTypes);
    // Four lines a node: the cross, then the grid.
    ASSERT_EQ(Lines().size(), 4u * 4u * 4u);
    const Line* node = &Lines()[size_t((1 * 4 + 2) * 4)];  // node (2, 1)
    // Node (2, 1) lies at (1, 0.5). The cross is drawn in from the cell's corners by a quarter
    // cell, 0.125, yet its ends take the corner nodes' altitudes unchanged.
    EXPECT_FLOAT_EQ(node[0].from[0], 1.0f + 0.125f);
    EXPECT_FLOAT_EQ(node[0].from[1], 0.5f + 0.125f);
    EXPECT_FLOAT_EQ(node[0].from[2], map->NodeAltitude({2, 1}) + 0.075f);
    EXPECT_FLOAT_EQ(node[0].to[0], 1.0f + 0.375f);
    EXPECT_FLOAT_EQ(node[0].to[2], map->NodeAltitude({3, 2}) + 0.075f);
    EXPECT_FLOAT_EQ(node[1].from[1], 0.5f + 0.375f);
    EXPECT_FLOAT_EQ(node[1].from[2], map->NodeAltitude({2, 2}) + 0.075f);
    EXPECT_FLOAT_EQ(node[1].to[2], map->NodeAltitude({3, 1}) + 0.075f);
    EXPECT_FLOAT_EQ(node[2].to[0], 1.5f);
    // Classes without a "color" parameter are drawn (96, 96, 96).
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(node[i].color, Argb(eRGBAColor(96, 96, 96, 255)));
}

TEST_F(LandHeightmapPaint, FarOrUnseenBlocksAndEmptyMapsDrawNothing)
{
    eHeld empty(new eHeightmap);
    empty->Paint(Vec3(0, 0, 0), xScene::xLand::ePaintHeights);
    EXPECT_TRUE(Lines().empty());
    eHeld map(Grid(10, 10, [](int, int) { return 0.0f; }));
    map->Paint(Vec3(500, 0, 0), xScene::xLand::ePaintHeights);  // 500 away: step 0
    EXPECT_TRUE(Lines().empty());
    Look(Vec3(150, 150, 0));  // near enough for steps, but the grid is out of sight
    map->Paint(Vec3(0, 0, 0), xScene::xLand::ePaintHeights);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(LandHeightmapPaint, BlocksOfTwentyNodesAndSteps)
{
    // 45 x 45 nodes: blocks of 20 from the last row and column down.
    eHeld map(Grid(45, 45, [](int, int) { return 0.0f; }));
    // Every block corner between 50 and 100 from the camera: step 2.
    map->Paint(Vec3(40, 40, 0), xScene::xLand::ePaintHeights);
    // Nodes 0, 2, ..., 40 of each axis with x + 2 < 44: 21 per axis.
    EXPECT_EQ(Lines().size(), 21u * 21u * 2u);
    ASSERT_FALSE(Lines().empty());
    EXPECT_FLOAT_EQ(Lines().front().from[0], 60.0f);  // block (2, 2) first
    EXPECT_FLOAT_EQ(Lines().front().from[1], 60.0f);
    EXPECT_FLOAT_EQ(Lines().front().to[0], 61.0f);
}

TEST_F(LandHeightmapPaint, TheDrawnLevelIsTheSetting)
{
    // Game mode has to be on before BuildLODData, or only one level is made.
    eGameScene game;
    eHeld map(Grid(40, 40, [](int, int) { return 0.0f; }));
    map->BuildLODData({0, 0}, {0, 0});
    ASSERT_EQ(map->LODCount(), 5);
    // A level of n nodes per axis draws n - 2 of them: 40, 20, 10 and 3 give 38, 18, 8 and 1.
    // Settings beyond the levels are held to the nearest, so -3 draws level 0 and 99 level 4.
    const struct {
        int setting;
        size_t lines;
    } cases[] = {{-3, 38 * 38 * 2}, {0, 38 * 38 * 2}, {1, 18 * 18 * 2}, {2, 8 * 8 * 2}, {99, 1 * 1 * 2}};
    for (const auto& c : cases) {
        const eSetting<int32_t> lod("v_heightmapLod", c.setting);
        const size_t before = Lines().size();
        map->Paint(Vec3(0, 0, 0), xScene::xLand::ePaintHeights);
        EXPECT_EQ(Lines().size() - before, c.lines) << c.setting;
    }
}

}  // namespace
