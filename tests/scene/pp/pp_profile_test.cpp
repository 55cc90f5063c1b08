#include "scene/pp/pp_profile.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "scene/pp/pp_obstacles.h"

namespace {

using xPather::eObstacleId;
using xPather::eProfile;
using xScene::xLand::eCell;

// A cell of the given slope and path-planning classes over noisy altitude,
// II class and no-normals bits, so that a wrong shift or mask shows.
eCell Cell(uint32_t slope, uint32_t pp) { return eCell(0x8000ABCDu | 0x07F00000u | slope << 27 | pp << 16); }

// A profile whose entry i is i + offset in both tables.
eProfile Numbered()
{
    eProfile profile("foot");
    for (int i = 0; i < eProfile::ClassCount; ++i) {
        profile.SlopePenalty(i) = float(i) + 0.25f;
        profile.TerrainPenalty(i) = float(i) + 0.5f;
    }
    return profile;
}

TEST(PatherProfileTest, PenaltiesComeFromTheCellsOwnClass)
{
    const eProfile profile = Numbered();
    const struct {
        uint32_t slope, pp;
    } cases[] = {{0, 0}, {15, 0}, {0, 15}, {7, 3}, {3, 7}, {15, 15}};
    for (const auto& c : cases) {
        const eCell cell = Cell(c.slope, c.pp);
        EXPECT_EQ(profile.SlopePenalty(cell), float(c.slope) + 0.25f) << c.slope << " " << c.pp;
        EXPECT_EQ(profile.TerrainPenalty(cell), float(c.pp) + 0.5f) << c.slope << " " << c.pp;
    }
}

TEST(PatherProfileTest, NewProfileCrossesNoGroundAndPaysNoSlope)
{
    const eProfile profile("wheel");
    EXPECT_EQ(profile.Name(), "wheel");
    for (int i = 0; i < eProfile::ClassCount; ++i) {
        EXPECT_EQ(profile.SlopePenalty(i), 0.0f) << i;
        EXPECT_EQ(profile.TerrainPenalty(i), -1.0f) << i;
    }
    EXPECT_EQ(profile.NetworkSlot(), -1);
}

TEST(PatherProfileTest, IndexOutsideTheTablesIsRefused)
{
    const eProfile profile = Numbered();
    for (int index : {-1, 16, -2147483647 - 1}) {
        EXPECT_THROW(profile.SlopePenalty(index), std::out_of_range) << index;
        EXPECT_THROW(profile.TerrainPenalty(index), std::out_of_range) << index;
    }
}

TEST(PatherProfileTest, ObstacleCostBeyondTheTableIsImpassable)
{
    eProfile profile("foot");
    profile.ObstacleCosts() = {5.0f, 0.0f, 7.5f};
    const struct {
        eObstacleId id;
        float cost;
    } cases[] = {
        {eObstacleId(0), 5.0f},   {eObstacleId(1), 0.0f},      {eObstacleId(2), 7.5f},
        {eObstacleId(3), 100000}, {eObstacleId(254), 100000}, {eObstacleId(), 100000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(profile.ObstacleCost(c.id), c.cost) << int(c.id.Get());
    EXPECT_EQ(eProfile().ObstacleCost(eObstacleId(0)), 100000);
}

}  // namespace
