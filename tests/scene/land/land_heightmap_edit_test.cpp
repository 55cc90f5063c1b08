/*
 * Exercises the operations that change a heightmap's grid: stamping one heightmap into another
 * with Include, and Fill, GrowMove and Clip. Small grids with 0.5 unit cells are made from height
 * functions, edited and read back node by node, so a plain coordinate divided by 0.5 gives the
 * expected column or row. The first stamp into an empty heightmap creates the grid and copies;
 * later ones merge into it, which is why several tests stamp a flat base first. A refused stamp
 * must leave its target untouched, so cells are copied before the call and compared after it.
 */
#include "scene/land/land_heightmap_edit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../entity/probe.h"
#include "land_heightmap_support.h"
#include "support/throwing_handler.h"

namespace {

using namespace xLandTest;
using xScene::xLand::eCell;

class LandHeightmapEdit : public eWithLandTypes {};

const Matrix33 identity(xMath::xMatrix::ID);

// Every node of the grid, for comparisons of whole grids.
std::vector<eCell> Cells(const eHeightmap& map)
{
    // Returns a copy, so a snapshot taken before an edit keeps the old cells when Include rewrites
    // or regrows the grid.
    return std::vector<eCell>(map.LOD(0).cells.begin(), map.LOD(0).cells.end());
}

TEST_F(LandHeightmapEdit, TheFillCells)
{
    EXPECT_EQ(xScene::xLand::defaultCell.Value(), 0);
    EXPECT_EQ(xScene::xLand::defaultCell.PPClass(), 1);
    EXPECT_EQ(xScene::xLand::defaultCell.IIClass(), 1);
    EXPECT_EQ(xScene::xLand::defaultCell.SlopeClass(), 0);
    EXPECT_FALSE(xScene::xLand::defaultCell.NoNormals());
    // Values count hundredths, so this is a height of -50. The type word is 0 where the default
    // cell has classes of 1: the two fills differ in type as well as in height.
    EXPECT_EQ(xScene::xLand::emptyCell.Value(), -5000);
    EXPECT_EQ(xScene::xLand::emptyCell.TypeWord(), 0);
}

TEST_F(LandHeightmapEdit, AFirstStampCopiesAllButTheLastColumnAndRow)
{
    // 6 x 4 nodes, 3 x 2 units, stamped with its origin at (10, 20), 1 up.
    eHeld source(Grid(6, 4, [](int x, int y) { return float(x) + 0.1f * float(y); }));
    // Classes other than the default 1, so a stamp that copied heights alone would fail below.
    source->DirectAccess({2, 1}).SetPPClass(4);
    source->DirectAccess({2, 1}).SetIIClass(9);
    eHeld map(new eHeightmap);
    map->Include(source.map, Vec3(10, 20, 1), identity, nullptr);
    ASSERT_EQ(map->Size().x, 6);
    ASSERT_EQ(map->Size().y, 4);
    // An offset is the negated plain position of node (0, 0): the node at (10, 20) gives -10 and
    // -20.
    EXPECT_FLOAT_EQ(map->OffsetX(), -10.0f);
    EXPECT_FLOAT_EQ(map->OffsetY(), -20.0f);
    EXPECT_FLOAT_EQ(map->WorldWidth(), 3.0f);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const eCell& cell = map->DirectAccess({x, y});
            if (x == 5 || y == 3) {
                EXPECT_EQ(cell.Value(), 0) << x << "," << y;  // the default cell
                EXPECT_EQ(cell.PPClass(), 1);
                continue;
            }
            // Stored as trunc(z × 100): a hundredth may go.
            EXPECT_NEAR(cell.Value(), source->DirectAccess({x, y}).Value() + 100, 1) << x << "," << y;
            EXPECT_EQ(cell.PPClass(), source->DirectAccess({x, y}).PPClass());
            EXPECT_EQ(cell.IIClass(), source->DirectAccess({x, y}).IIClass());
        }
    EXPECT_EQ(map->DirectAccess({2, 1}).IIClass(), 9);
    // Column (11 - 10) / 0.5 = 2 and row (20.5 - 20) / 0.5 = 1, where the source holds 2.1; raised
    // by 1 that is 3.1.
    EXPECT_NEAR(map->Altitude(Vec2(11.0f, 20.5f), 0), 3.1f, 0.011f);
    // The highest node copied is (4, 2) with 4.2 + 1. The source's peak of 5.3 at (5, 3) lies in
    // the column and row left out and must not count.
    EXPECT_NEAR(map->MaxHeight(), 5.2f, 0.011f);
    // The lowest node copied is 0 + 1 = 1, yet the minimum stays 0, the height of the default
    // cells along the edge.
    EXPECT_FLOAT_EQ(map->MinHeight(), 0.0f);
}

// The grid is as large as the source however far the source's nodes lie
// from its origin (the last three), and no larger.
TEST_F(LandHeightmapEdit, AFirstStampAlignsTheGridToTheSourceNodes)
{
    // Node (0, 0) lands at the position minus the offset, often off the multiples of 0.5: the
    // first case puts it at (-0.3, -0.1), the second at (5.2 + 0.8, -3.1 - 1.3) = (6, -4.4). A
    // grid laid out in whole cells from the origin would miss these nodes.
    const struct {
        float offsetX, offsetY;
        Vec3 position;
    } cases[] = {{0.3f, 0.1f, Vec3(0, 0, 0)},    {-0.8f, 1.3f, Vec3(5.2f, -3.1f, 0)}, {0.25f, 0.75f, Vec3(1, 1, 2)},
                 {-100.0f, 0.0f, Vec3(0, 0, 0)}, {8000.0f, -8000.0f, Vec3(3, 4, 0)},  {-2.5f, 3.5f, Vec3(52, -31, 0)}};
    for (const auto& c : cases) {
        eFile file;
        file.offsetX = c.offsetX;
        file.offsetY = c.offsetY;
        eHeld source(new eHeightmap);
        LoadBytes(*source, file.Bytes());
        eHeld map(new eHeightmap);
        map->Include(source.map, c.position, identity, nullptr);
        EXPECT_EQ(map->Size().x, 3) << c.offsetX;
        EXPECT_EQ(map->Size().y, 2) << c.offsetX;
        // Every source node but the last column and row lies on a node of
        // the grid, with its altitude and classes.
        for (int y = 0; y + 1 < source->Size().y; ++y)
            for (int x = 0; x + 1 < source->Size().x; ++x) {
                const Vec2 p = source->NodeToPlain({x, y}, 0) + Vec2(c.position.x, c.position.y);
                // Rounds to the nearest node, since p carries float error and cutting off the
                // fraction could pick the node before.
                const Node n = map->PlainToNodeRound(p, 0);
                ASSERT_TRUE(map->IsValidCell(n)) << c.offsetX;
                // Going back from the node proves that it lies at p and is not just the nearest
                // one. Near 8000 neighbouring floats are about 0.0005 apart, so there 1e-4 asks
                // for an exact match.
                const Vec2 q = map->NodeToPlain(n, 0);
                EXPECT_NEAR(q.x, p.x, 1e-4f) << c.offsetX;
                EXPECT_NEAR(q.y, p.y, 1e-4f) << c.offsetX;
                EXPECT_NEAR(map->DirectAccess(n).Altitude(), source->DirectAccess({x, y}).Altitude() + c.position.z,
                            0.011f);
                EXPECT_EQ(map->DirectAccess(n).PPClass(), source->DirectAccess({x, y}).PPClass());
                EXPECT_EQ(map->DirectAccess(n).IIClass(), source->DirectAccess({x, y}).IIClass());
            }
    }
}

// A stamp that would grow the grid past the world, or by more than any turn
// of the source needs (a stretching or broken placement), is refused and the
// grid stays as it was.
TEST_F(LandHeightmapEdit, AStampOutsideTheWorldIsRefused)
{
    const float nan = std::nanf("");
    Matrix33 stretched;
    stretched.SetScale(Vec3(40, 40, 1));
    // The refusals have different grounds. The far stamp would need 20000 / 0.5 = 40000 columns,
    // more than the 32767 nodes a grid may span. The stretched one would need only about 3 x 40 /
    // 0.5 = 240, but that is far more than a source of 6 x 4 nodes covers at any turn.
    const struct {
        const char* what;
        // True stamps into an empty heightmap, false into an 8 x 8 grid: making a grid and growing
        // one both have to refuse.
        bool first;
        Vec3 position;
        Matrix33 orientation;
        std::string text;
    } cases[] = {
        {"not a number", true, Vec3(nan, 0, 0), identity, "A heightmap stamped at (nan, 0) does not fit the world"},
        {"stretched", true, Vec3(1, 2, 0), stretched, "A heightmap stamped at (1, 2) does not fit the world"},
        {"far from the grid", false, Vec3(-20000, 0, 0), identity,
         "A heightmap stamped at (-20000, 0) does not fit the world"},
        {"infinitely far", false, Vec3(0, HUGE_VALF, 0), identity,
         "A heightmap stamped at (0, inf) does not fit the world"},
    };
    eHeld source(Grid(6, 4, [](int x, int) { return float(x); }));
    for (const auto& c : cases) {
        eHeld map(c.first ? new eHeightmap : Grid(8, 8, [](int, int) { return 0.5f; }));
        // An empty heightmap has no level 0 to copy, so its snapshot stays empty and Empty() is
        // checked instead.
        const std::vector<eCell> before = c.first ? std::vector<eCell>() : Cells(*map);
        EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf(
                      [&] { map->Include(source.map, c.position, c.orientation, nullptr); })),
                  c.text + " (land_heightmap, 531)")
            << c.what;
        if (c.first)
            EXPECT_TRUE(map->Empty()) << c.what;
        else
            EXPECT_EQ(Cells(*map), before) << c.what;
    }
}

// A clipped stamp remakes nodes of the grid there is: beyond the grid it
// grows nothing, wherever its footprint lies.
TEST_F(LandHeightmapEdit, AClippedStampWritesInsideTheGridOnly)
{
    eHeld map(Grid(10, 10, [](int, int) { return 0.0f; }));
    eHeld high(Grid(20, 20, [](int, int) { return 4.0f; }));
    // At 0.5 a cell, x from 3 to 9 is columns 6 to 18 and y from 1 to 2 is rows 2 to 4. A margin
    // of one node widens both, and the grid's edge cuts the columns.
    const xGeometry::eBox2 clip{Vec2(3.0f, 1.0f), Vec2(9.0f, 2.0f)};
    // Just the first position overlaps the grid. The other two are of a kind that is refused
    // without a clip box; here they must neither fail nor write, so the cells below show the first
    // stamp alone.
    for (const Vec3 at : {Vec3(2.0f, 0, 0), Vec3(-30000, 0, 0), Vec3(std::nanf(""), 0, 0)})
        map->Include(high.map, at, identity, &clip);
    ASSERT_EQ(map->Size().x, 10);
    ASSERT_EQ(map->Size().y, 10);
    EXPECT_FLOAT_EQ(map->OffsetX(), 0.0f);
    // The box's node rectangle (5..9 by 1..5, the last column never
    // written) where the footprint (from column 4) covers it.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(map->DirectAccess({x, y}).Value(), x >= 5 && x < 9 && y >= 1 && y < 5 ? 400 : 0)
                << x << "," << y;
}

TEST_F(LandHeightmapEdit, LaterStampsOnlyRaiseTheLand)
{
    eHeld base(Grid(10, 10, [](int, int) { return 2.0f; }));
    eHeld map(new eHeightmap);
    // Gives the map heights of 2 to compare with, except in its last column and row, which hold
    // default cells.
    map->Include(base.map, Vec3(0, 0, 0), identity, nullptr);
    const std::vector<eCell> before = Cells(*map);

    // Lower everywhere: nothing changes.
    eHeld low(Grid(4, 4, [](int, int) { return 1.0f; }));
    map->Include(low.map, Vec3(1, 1, 0), identity, nullptr);
    EXPECT_EQ(Cells(*map), before);

    // A bump: higher nodes take its altitude, and its type where it has one.
    eHeld bump(Grid(4, 4, [](int x, int) { return x < 2 ? 1.0f : 3.0f; }));
    // Class 0 counts as no type. Clearing all nodes and then typing only (2, 1) lets one stamp
    // show both outcomes: a raised node that takes new classes, and raised nodes that keep those
    // of the land.
    for (eCell& c : bump->LOD(0).cells) {
        c.SetPPClass(0);
        c.SetIIClass(0);
    }
    bump->DirectAccess({2, 1}).SetPPClass(2);
    bump->DirectAccess({2, 1}).SetIIClass(7);
    map->Include(bump.map, Vec3(1, 1, 0), identity, nullptr);
    // Bump node (i, j) lies on node (i + 2, j + 2).
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const eCell& cell = map->DirectAccess({i + 2, j + 2});
            // The snapshot runs row by row, ten cells to a row: bump node (2, 1) is grid node (4,
            // 3), index 3 * 10 + 4 = 34.
            const eCell& old = before[size_t((j + 2) * 10 + i + 2)];
            // Columns 0 and 1 of the bump are 1 high, under the land's 2; column 2 is 3 high and
            // wins. The loops stop before 3 because the bump's last column and row are not
            // stamped.
            if (i < 2) {
                // Left as it was (its slope class follows its raised neighbours).
                EXPECT_EQ(cell.Value(), old.Value()) << i << "," << j;
                EXPECT_EQ(cell.PPClass(), old.PPClass()) << i << "," << j;
                EXPECT_EQ(cell.IIClass(), old.IIClass()) << i << "," << j;
            } else {
                EXPECT_EQ(cell.Value(), 300) << i << "," << j;
                const bool typed = i == 2 && j == 1;
                EXPECT_EQ(cell.PPClass(), typed ? 2 : 1) << i << "," << j;
                EXPECT_EQ(cell.IIClass(), typed ? 7 : 1) << i << "," << j;
            }
        }
    EXPECT_FLOAT_EQ(map->MaxHeight(), 3.0f);
    EXPECT_EQ(map->Size().x, 10);  // the bump lay inside: no growth
}

TEST_F(LandHeightmapEdit, AStampBeyondTheGridGrowsItKeepingTheLand)
{
    eHeld base(Grid(8, 8, [](int x, int y) { return float(x + y) * 0.1f; }));
    eHeld map(new eHeightmap);
    map->Include(base.map, Vec3(0, 0, 0), identity, nullptr);
    const float before = map->Altitude(Vec2(1.5f, 2.0f), 0);
    eHeld far(Grid(4, 4, [](int, int) { return 5.0f; }));
    map->Include(far.map, Vec3(-3, 2.5f, 0), identity, nullptr);
    EXPECT_EQ(map->Size().x, 14);  // six columns in front of the old ones
    EXPECT_FLOAT_EQ(map->OffsetX(), 3.0f);
    // Old node (3, 4) is now node (9, 4). The same plain point still finds it only because the
    // offset grew by 6 x 0.5 = 3 together with the columns.
    EXPECT_FLOAT_EQ(map->Altitude(Vec2(1.5f, 2.0f), 0), before);
    // Column (-2.5 + 3) / 0.5 = 1 and row 3 / 0.5 = 6, which is node (1, 1) of the far stamp.
    EXPECT_FLOAT_EQ(map->Altitude(Vec2(-2.5f, 3.0f), 0), 5.0f);
}

TEST_F(LandHeightmapEdit, ATurnedStampReadsTheSourceInItsOwnPlane)
{
    // A ramp along the source's x, turned a quarter: it rises along y.
    eHeld base(Grid(20, 20, [](int, int) { return 0.0f; }));
    eHeld map(new eHeightmap);
    map->Include(base.map, Vec3(0, 0, 0), identity, nullptr);
    eHeld ramp(Grid(8, 8, [](int x, int) { return 1.0f + float(x); }));
    Matrix33 turn;
    turn.SetRotateZ(float(M_PI / 2));
    map->Include(ramp.map, Vec3(6, 2, 0), turn, nullptr);
    // The matrix itself tells where the ramp's point (1.5, 1) goes, so the test does not depend on
    // the sense of the turn. The ramp is 1 + 1.5 / 0.5 = 4 high there.
    const Vec2 along = turn.Xform(Vec3(1.5f, 1.0f, 0));
    EXPECT_NEAR(map->Altitude(Vec2(6 + along.x, 2 + along.y), 0), ramp->Altitude(Vec2(1.5f, 1.0f), 0), 1e-2f);
}

TEST_F(LandHeightmapEdit, AClipBoxLimitsTheWrittenNodes)
{
    eHeld base(Grid(20, 20, [](int, int) { return 0.0f; }));
    eHeld map(new eHeightmap);
    map->Include(base.map, Vec3(0, 0, 0), identity, nullptr);
    eHeld high(Grid(20, 20, [](int, int) { return 4.0f; }));
    // Columns run from 2 / 0.5 - 1 = 3 to 4 / 0.5 + 1 = 9, rows from 6 - 1 = 5 to 8 + 1 = 9; the
    // upper ends are one past the last node written.
    const xGeometry::eBox2 clip{Vec2(2.0f, 3.0f), Vec2(4.0f, 4.0f)};
    map->Include(high.map, Vec3(0, 0, 0), identity, &clip);
    // The box's node rectangle with its margin: columns 3..8, rows 5..8.
    const eRect r = map->PlainToNode(clip, map->LOD(0));
    ASSERT_EQ(r, (eRect{3, 5, 9, 9}));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(map->DirectAccess({x, y}).Value(), x >= 3 && x < 9 && y >= 5 && y < 9 ? 400 : 0)
                << x << "," << y;
}

TEST_F(LandHeightmapEdit, DifferentCellSizesAreReported)
{
    eFile file;
    // The cell size counts hundredths of a unit: 0.6 here against the 0.5 of Grid, so the nodes of
    // the two could not coincide.
    file.cell = 60;
    eHeld wide(new eHeightmap);
    LoadBytes(*wide, file.Bytes());
    eHeld map(Grid(6, 6, [](int, int) { return 1.0f; }));
    const std::vector<eCell> before = Cells(*map);
    EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([&] { map->Include(wide.map, Vec3(0, 0, 0), identity, nullptr); })),
              "Different grid cell sizes! (land_heightmap, 526)");
    EXPECT_EQ(Cells(*map), before);
    // Also into an empty heightmap, which would take standard cells.
    eHeld empty(new eHeightmap);
    EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([&] { empty->Include(wide.map, Vec3(0, 0, 0), identity, nullptr); })),
              "Different grid cell sizes! (land_heightmap, 526)");
    EXPECT_TRUE(empty->Empty());
    // A source without a grid stamps nothing.
    eHeld none(new eHeightmap);
    map->Include(none.map, Vec3(0, 0, 0), identity, nullptr);
    EXPECT_EQ(Cells(*map), before);
}

TEST_F(LandHeightmapEdit, FillWritesTheBoxRectangle)
{
    eHeld map(Grid(10, 10, [](int, int) { return 1.0f; }));
    // Unlike a stamp, Fill writes a lower cell over higher land. Here x from 1 to 2 is columns 2
    // to 4, widened by one node to 1 up to but not including 5.
    map->Fill({Vec2(1.0f, 1.0f), Vec2(2.0f, 1.5f)}, xScene::xLand::emptyCell);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(map->DirectAccess({x, y}) == xScene::xLand::emptyCell, x >= 1 && x < 5 && y >= 1 && y < 4)
                << x << "," << y;
}

TEST_F(LandHeightmapEdit, GrowMoveKeepsEveryNodeAtItsPlace)
{
    eHeld map(Grid(6, 4, [](int x, int y) { return float(x * y) * 0.25f; }));
    // The points lie between nodes, so a single misplaced node can change an altitude. 2.4 / 0.5 =
    // 4.8 falls in the last old cell, right beside the columns added behind.
    const Vec2 points[] = {Vec2(0.3f, 0.4f), Vec2(1.9f, 1.2f), Vec2(2.4f, 0.1f)};
    float before[3];
    for (int i = 0; i < 3; ++i)
        before[i] = map->Altitude(points[i], 0);
    // Adds four columns and moves the old nodes by two, which leaves two new columns in front and
    // two behind. The offset has to grow by 2 x 0.5 = 1 to make up for the move.
    map->GrowMove({4, 0}, {2, 0}, false);
    EXPECT_EQ(map->Size().x, 10);
    EXPECT_EQ(map->Size().y, 4);
    EXPECT_FLOAT_EQ(map->OffsetX(), 1.0f);
    EXPECT_FLOAT_EQ(map->WorldWidth(), 5.0f);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(map->Altitude(points[i], 0), before[i]);
    // The new columns are default cells.
    EXPECT_EQ(map->DirectAccess({0, 2}), xScene::xLand::defaultCell);
    EXPECT_EQ(map->DirectAccess({9, 2}), xScene::xLand::defaultCell);
}

TEST_F(LandHeightmapEdit, ClipKeepsTheNodesUnderTheBox)
{
    eHeld map(Grid(10, 8, [](int, int) { return 0.0f; }));
    // Each node gets a value that tells its place, such as 32 for (2, 3), so a shifted or
    // transposed copy shows.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            map->DirectAccess({x, y}).SetValue(int16_t(x + 10 * y));
    // Clip adds no margin: columns 1 / 0.5 = 2 to 3 / 0.5 = 6 and rows 3 to 5 stay, both ends
    // included.
    map->Clip({Vec2(1.0f, 1.5f), Vec2(3.0f, 2.5f)});
    // Nodes (2, 3) to (6, 5) remain, node (2, 3) now node (0, 0).
    ASSERT_EQ(map->Size().x, 5);
    ASSERT_EQ(map->Size().y, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(map->DirectAccess({x, y}).Value(), (x + 2) + 10 * (y + 3)) << x << "," << y;
    EXPECT_FLOAT_EQ(map->OffsetX(), -1.0f);
    EXPECT_FLOAT_EQ(map->OffsetY(), -1.5f);
    // After Clip the extent is the distance between the first and last node kept, 4 x 0.5 = 2.
    // After a stamp or GrowMove it counts a full cell for every column, as 10 columns gave 5.
    EXPECT_FLOAT_EQ(map->WorldWidth(), 2.0f);
    EXPECT_FLOAT_EQ(map->WorldHeight(), 1.0f);
    const Vec2 p = map->NodeToPlain({0, 0}, 0);
    EXPECT_FLOAT_EQ(p.x, 1.0f);
    EXPECT_FLOAT_EQ(p.y, 1.5f);
}

}  // namespace
