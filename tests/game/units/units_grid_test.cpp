// The flat grid of a list's units: what a near look-up finds after
// insertions, moves within and between cells, removals and a list entry
// erased; places outside the rectangle or no number; cells grown past
// their room, a crowd growing its own cell alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "game/units/internal/units_units_grid.h"

namespace {

using Game::UnitsGrid;
using Entry = UnitsGrid::Entry;

// The slots near p, sorted, with their entries.
std::vector<Entry> NearSorted(const UnitsGrid& grid, const Vec2& p, float r)
{
    std::vector<Entry> found;
    grid.Near(p, r, [&](const Entry& entry) { found.push_back(entry); });
    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) { return a.slot < b.slot; });
    return found;
}

std::vector<uint32_t> SlotsOf(const std::vector<Entry>& entries)
{
    std::vector<uint32_t> slots;
    for (const Entry& entry : entries)
        slots.push_back(entry.slot);
    return slots;
}

// 4 x 4 cells of 25 m over 0 .. 100.
class UnitsGridTest : public testing::Test {
protected:
    void SetUp() override { grid.Reset(4, Vec2(0, 0), Vec2(100, 100), 2); }
    UnitsGrid grid;
};

TEST_F(UnitsGridTest, FindsWhatIsNearerThanTheRadiusOnly)
{
    grid.Insert({Vec2(30, 40), 1.0f, 0, 0, true});
    grid.Insert({Vec2(34, 40), 2.0f, 1, 1, false});
    grid.Insert({Vec2(60, 40), 3.0f, 2, 2, true});
    // 4 m away is not nearer than 4 m; across a cell border all the same.
    EXPECT_EQ(SlotsOf(NearSorted(grid, Vec2(30, 40), 4.0f)), (std::vector<uint32_t>{0}));
    EXPECT_EQ(SlotsOf(NearSorted(grid, Vec2(30, 40), 4.01f)), (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(SlotsOf(NearSorted(grid, Vec2(50, 40), 11.0f)), (std::vector<uint32_t>{2}));
    EXPECT_EQ(SlotsOf(NearSorted(grid, Vec2(50, 50), 1000.0f)), (std::vector<uint32_t>{0, 1, 2}));
    const std::vector<Entry> found = NearSorted(grid, Vec2(32, 40), 3.0f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1].height, 2.0f);
    EXPECT_EQ(found[1].index, 1u);
    EXPECT_FALSE(found[1].living);
}

TEST_F(UnitsGridTest, AMovedEntryIsFoundAtItsNewPlaceOnly)
{
    grid.Insert({Vec2(10, 10), 0.0f, 0, 5, true});
    grid.Insert({Vec2(12, 10), 0.0f, 1, 6, true});
    // Within its cell, with a new height.
    grid.Move(5, Vec2(10, 10), Vec2(11, 11), 4.0f);
    std::vector<Entry> found = NearSorted(grid, Vec2(11, 11), 0.5f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].slot, 5u);
    EXPECT_EQ(found[0].height, 4.0f);
    // Into a cell far away: gone from the old one, the other left there.
    grid.Move(5, Vec2(11, 11), Vec2(90, 90), 1.0f);
    EXPECT_EQ(SlotsOf(NearSorted(grid, Vec2(10, 10), 5.0f)), (std::vector<uint32_t>{6}));
    found = NearSorted(grid, Vec2(90, 90), 1.0f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].slot, 5u);
    EXPECT_EQ(found[0].index, 0u);
    EXPECT_TRUE(found[0].living);
    ASSERT_NE(grid.Find(5, Vec2(90, 90)), nullptr);
    EXPECT_EQ(grid.Find(5, Vec2(11, 11)), nullptr);
    // A slot not where it is said to be stays where it is.
    grid.Move(6, Vec2(90, 90), Vec2(50, 50), 0.0f);
    EXPECT_EQ(SlotsOf(NearSorted(grid, Vec2(12, 10), 0.5f)), (std::vector<uint32_t>{6}));
}

TEST_F(UnitsGridTest, ARemovedEntryIsGoneAndTheOthersStay)
{
    for (uint32_t s = 0; s < 3; ++s)
        grid.Insert({Vec2(10.0f + float(s), 10), 0.0f, s, s, true});
    grid.Remove(0, Vec2(10, 10));
    EXPECT_EQ(SlotsOf(NearSorted(grid, Vec2(11, 10), 5.0f)), (std::vector<uint32_t>{1, 2}));
    // Looked for in another cell, nothing goes.
    grid.Remove(1, Vec2(80, 80));
    EXPECT_EQ(SlotsOf(NearSorted(grid, Vec2(11, 10), 5.0f)), (std::vector<uint32_t>{1, 2}));
    grid.Clear();
    EXPECT_TRUE(NearSorted(grid, Vec2(50, 50), 1000.0f).empty());
}

TEST_F(UnitsGridTest, AnErasedListEntryRenumbersTheLaterOnes)
{
    const Vec2 places[] = {Vec2(10, 10), Vec2(90, 10), Vec2(10, 90), Vec2(90, 90)};
    for (uint32_t s = 0; s < 4; ++s)
        grid.Insert({places[s], 0.0f, s, s, true});
    grid.Remove(1, places[1]);
    grid.Erased(1);
    const std::vector<Entry> found = NearSorted(grid, Vec2(50, 50), 1000.0f);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].index, 0u);
    EXPECT_EQ(found[1].index, 1u);
    EXPECT_EQ(found[2].index, 2u);
}

TEST_F(UnitsGridTest, CellsGrownPastTheirRoomKeepEveryEntry)
{
    // Room for 2 a cell: ten in one cell and one in each corner.
    for (uint32_t s = 0; s < 10; ++s)
        grid.Insert({Vec2(5.0f + float(s), 5), float(s), s, s, s % 2 == 0});
    grid.Insert({Vec2(95, 5), 0.0f, 10, 10, true});
    grid.Insert({Vec2(5, 95), 0.0f, 11, 11, true});
    grid.Insert({Vec2(95, 95), 0.0f, 12, 12, true});
    const std::vector<Entry> found = NearSorted(grid, Vec2(50, 50), 1000.0f);
    ASSERT_EQ(found.size(), 13u);
    for (uint32_t s = 0; s < 10; ++s) {
        EXPECT_EQ(found[s].slot, s);
        EXPECT_EQ(found[s].height, float(s));
        EXPECT_EQ(found[s].living, s % 2 == 0);
    }
    EXPECT_EQ(SlotsOf(NearSorted(grid, Vec2(95, 95), 1.0f)), (std::vector<uint32_t>{12}));
}

TEST_F(UnitsGridTest, UnitsCrowdingIntoOneCellGrowThatCellAlone)
{
    // A thousand in one cell of sixteen with room for 2 each: the array
    // stays within twice what the cells hold and their first room, and the
    // crowd moves on into another cell whole.
    constexpr uint32_t kCrowd = 1000;
    for (uint32_t s = 0; s < kCrowd; ++s)
        grid.Insert({Vec2(5.0f + float(s % 10), 5.0f + float(s / 100)), 0.0f, s, s, true});
    EXPECT_LE(grid.Capacity(), 2 * size_t(kCrowd) + 16 * 2);
    EXPECT_EQ(NearSorted(grid, Vec2(10, 10), 20.0f).size(), size_t(kCrowd));
    for (uint32_t s = 0; s < kCrowd; ++s)
        grid.Move(s, Vec2(5.0f + float(s % 10), 5.0f + float(s / 100)), Vec2(80.0f + float(s % 10), 80), 1.0f);
    EXPECT_LE(grid.Capacity(), 4 * size_t(kCrowd) + 16 * 2);
    EXPECT_TRUE(NearSorted(grid, Vec2(10, 10), 20.0f).empty());
    const std::vector<Entry> moved = NearSorted(grid, Vec2(85, 80), 10.0f);
    ASSERT_EQ(moved.size(), size_t(kCrowd));
    for (uint32_t s = 0; s < kCrowd; ++s) {
        EXPECT_EQ(moved[s].slot, s);
        EXPECT_EQ(moved[s].height, 1.0f);
    }
}

TEST_F(UnitsGridTest, PlacesOutsideFallIntoBorderCellsAndNoNumberIsNeverFound)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    grid.Insert({Vec2(-50, 50), 0.0f, 0, 0, true});
    grid.Insert({Vec2(250, -30), 0.0f, 1, 1, true});
    grid.Insert({Vec2(nan, 10), 0.0f, 2, 2, true});
    grid.Insert({Vec2(inf, 10), 0.0f, 3, 3, true});
    EXPECT_EQ(SlotsOf(NearSorted(grid, Vec2(-48, 50), 3.0f)), (std::vector<uint32_t>{0}));
    EXPECT_EQ(SlotsOf(NearSorted(grid, Vec2(250, -30), 0.1f)), (std::vector<uint32_t>{1}));
    EXPECT_EQ(SlotsOf(NearSorted(grid, Vec2(50, 50), 1.0e6f)), (std::vector<uint32_t>{0, 1}));
    // What is no number is still found by its slot, to be moved or removed.
    EXPECT_NE(grid.Find(2, Vec2(nan, 10)), nullptr);
    grid.Move(2, Vec2(nan, 10), Vec2(20, 20), 0.0f);
    EXPECT_EQ(SlotsOf(NearSorted(grid, Vec2(20, 20), 1.0f)), (std::vector<uint32_t>{2}));
}

TEST(UnitsGridShapeTest, AGridOfNoWidthFindsEveryEntryNearEnough)
{
    UnitsGrid grid;
    EXPECT_TRUE(NearSorted(grid, Vec2(0, 0), 10.0f).empty());
    grid.Reset(4, Vec2(5, 5), Vec2(5, 5), 4);
    grid.Insert({Vec2(5, 5), 0.0f, 0, 0, true});
    grid.Insert({Vec2(7, 5), 0.0f, 1, 1, true});
    EXPECT_EQ(SlotsOf(NearSorted(grid, Vec2(5, 5), 2.5f)), (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(SlotsOf(NearSorted(grid, Vec2(5, 5), 1.0f)), (std::vector<uint32_t>{0}));
}

}  // namespace
