// The storage's pairs as areas touch, grow, shrink and cross, the reports
// of Collide and Remove, insertion hints and the id limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "geometry/bounding_object.h"
#include "scene/spatial/internal/spatial_report_tap.h"
#include "scene/spatial/spatial_storage.h"
#include "support/throwing_handler.h"

namespace {

using xSpatial::eArea;
using xSpatial::eStorage;
using eBoxShape = xGeometry::eBoundingTemplate<xGeometry::eBox3>;

// An area around a box of its own.
struct eBlock {
    eBlock(eStorage& storage, Vec3 min, Vec3 max, uint32_t kind = 1, uint32_t mask = 1,
           uint32_t reports = eArea::AF_Begin | eArea::AF_End)
    {
        Move(min, max);
        area.Construct(&storage, &box, kind, mask);
        area.Setup(nullptr, reports);
    }
    void Move(Vec3 min, Vec3 max)
    {
        box.min = min;
        box.max = max;
    }
    eBoxShape box;
    eArea area;
};

// Reports as (self, other, kind, side).
struct eLog : xSpatial::xInternal::eReportTap {
    void Report(const xSpatial::eCollisionReport& report) override
    {
        seen.emplace_back(report.self, report.other, report.kind, report.side);
    }
    std::vector<std::tuple<const eArea*, const eArea*, int, int>> seen;
};

// The pairs of areas that are not buoys, as id pairs.
std::set<std::pair<int, int>> Pairs(const eStorage& storage)
{
    std::set<std::pair<int, int>> pairs;
    for (int32_t bucket = 0; bucket < xSpatial::eCollisionTable::kBuckets; ++bucket)
        for (xSpatial::eCollisionPair pair : storage.Pairs().Bucket(bucket))
            if (pair.Smaller() >= int(storage.Buoys().size()))
                pairs.emplace(pair.Smaller(), pair.Larger());
    return pairs;
}

class SpatialSweepTest : public testing::Test {
protected:
    SpatialSweepTest()
    {
        storage.Create({Vec2(0, 0), Vec2(100, 100)}, 2000);
        xSpatial::xInternal::SetReportTap(storage, &log);
    }
    ~SpatialSweepTest() override { xSpatial::xInternal::SetReportTap(storage, nullptr); }
    std::set<std::pair<int, int>> PairOf(const eBlock& a, const eBlock& b) const
    {
        return {{std::min(a.area.Id(), b.area.Id()), std::max(a.area.Id(), b.area.Id())}};
    }
    xTest::eThrowingHandlerGuard guard;
    eStorage storage;
    eLog log;
};

TEST_F(SpatialSweepTest, TouchingExtentsFormNoPairUntilTheyOverlap)
{
    eBlock left(storage, Vec3(10, 10, 0), Vec3(20, 20, 1)), right(storage, Vec3(20, 12, 0), Vec3(30, 18, 1));
    left.area.Insert(-1);
    right.area.Insert(-1);
    EXPECT_TRUE(Pairs(storage).empty());
    // Touching on Y while overlapping on X is no pair either.
    eBlock above(storage, Vec3(12, 20, 0), Vec3(18, 25, 1));
    above.area.Insert(left.area.Id());
    EXPECT_TRUE(Pairs(storage).empty());
    right.Move(Vec3(19.99f, 12, 0), Vec3(30, 18, 1));
    right.area.Update();
    EXPECT_EQ(Pairs(storage), PairOf(left, right));
    // Back to touching from the other side: the pair goes again.
    right.Move(Vec3(20, 12, 0), Vec3(30, 18, 1));
    right.area.Update();
    EXPECT_TRUE(Pairs(storage).empty());
    storage.CheckIntegrity();
}

TEST_F(SpatialSweepTest, GrowingOverAnotherAddsOnePairAndShrinkingEndsTheContact)
{
    eBlock small(storage, Vec3(40, 40, 0), Vec3(42, 42, 1)), grower(storage, Vec3(10, 10, 0), Vec3(12, 12, 1));
    small.area.Insert(-1);
    grower.area.Insert(-1);
    grower.Move(Vec3(10, 10, 0), Vec3(60, 60, 1));
    grower.area.Update();
    EXPECT_EQ(Pairs(storage), PairOf(small, grower));
    storage.Collide();
    ASSERT_EQ(log.seen.size(), 2u);  // begin to both
    EXPECT_EQ(std::get<2>(log.seen[0]), 0);
    log.seen.clear();
    grower.Move(Vec3(10, 10, 0), Vec3(12, 12, 1));
    grower.area.Update();  // the end is reported as the pair goes
    EXPECT_TRUE(Pairs(storage).empty());
    ASSERT_EQ(log.seen.size(), 2u);
    EXPECT_EQ(log.seen[0], std::make_tuple(&small.area, &grower.area, 2, 0));
    EXPECT_EQ(log.seen[1], std::make_tuple(&grower.area, &small.area, 2, 1));
    storage.CheckIntegrity();
}

TEST_F(SpatialSweepTest, ZeroWidthAreasPairExactlyWhenTheyOverlapStrictly)
{
    // A point as start area: a new area copying its extent must not be
    // paired with it, since a point overlaps nothing at its own value.
    eBlock point(storage, Vec3(30, 30, 0), Vec3(30, 30, 0)), wide(storage, Vec3(30, 30, 0), Vec3(30, 30, 0));
    point.area.Insert(-1);
    wide.area.Insert(point.area.Id());
    EXPECT_TRUE(Pairs(storage).empty());
    const struct {
        Vec3 min, max;
        bool paired;
    } steps[] = {
        {Vec3(30, 30, 0), Vec3(35, 35, 1), false}, {Vec3(29, 29, 0), Vec3(35, 35, 1), true},
        {Vec3(25, 25, 0), Vec3(30, 30, 1), false}, {Vec3(25, 25, 0), Vec3(30.5f, 31, 1), true},
        {Vec3(30, 29, 0), Vec3(30, 31, 1), false}, {Vec3(20, 20, 0), Vec3(40, 40, 1), true},
    };
    for (const auto& step : steps) {
        wide.Move(step.min, step.max);
        wide.area.Update();
        EXPECT_EQ(!Pairs(storage).empty(), step.paired) << step.min.x << " " << step.max.x;
        storage.CheckIntegrity();
    }
}

TEST_F(SpatialSweepTest, AreaGrowingFromALineOfNoWidthOnlyTouchesIt)
{
    // Two lines of no width on X at one place overlap on Y: growing one of
    // them sideways, or filing a third from the line, touches the line and
    // makes no pair until the line lies strictly inside.
    eBlock line(storage, Vec3(60, 60, 0), Vec3(60, 70, 1)), other(storage, Vec3(60, 60, 0), Vec3(60, 70, 1));
    line.area.Insert(-1);
    other.area.Insert(line.area.Id());
    const struct {
        Vec3 min, max;
        bool paired;
    } steps[] = {
        {Vec3(55, 60, 0), Vec3(60, 70, 1), false}, {Vec3(55, 60, 0), Vec3(60.5f, 70, 1), true},
        {Vec3(60, 60, 0), Vec3(65, 70, 1), false}, {Vec3(60, 60, 0), Vec3(60, 70, 1), false},
        {Vec3(60, 62, 0), Vec3(65, 68, 1), false}, {Vec3(59, 62, 0), Vec3(65, 68, 1), true},
        {Vec3(60, 60, 0), Vec3(60, 70, 1), false}, {Vec3(50, 60, 0), Vec3(60, 70, 1), false},
    };
    for (const auto& step : steps) {
        other.Move(step.min, step.max);
        other.area.Update();
        EXPECT_EQ(Pairs(storage).count(*PairOf(line, other).begin()) != 0, step.paired) << step.min.x << " " << step.max.x;
        storage.CheckIntegrity();
    }
    for (float x : {55.0f, 65.0f}) {
        eBlock third(storage, Vec3(std::min(x, 60.0f), 62, 0), Vec3(std::max(x, 60.0f), 66, 1));
        third.area.Insert(line.area.Id());
        EXPECT_EQ(Pairs(storage).count(*PairOf(line, third).begin()), 0u) << x;
        storage.CheckIntegrity();
        third.area.Remove();
    }
}

TEST_F(SpatialSweepTest, MovingFarAcrossManyKeepsExactlyTheOverlappingPairs)
{
    std::vector<std::unique_ptr<eBlock>> row;
    for (int i = 0; i < 12; ++i) {
        const float x = float(i) * 8;
        row.push_back(std::make_unique<eBlock>(storage, Vec3(x, 40, 0), Vec3(x + 5, 45 + float(i % 3), 1)));
        row.back()->area.Insert(-1);
    }
    eBlock runner(storage, Vec3(-10, 41, 0), Vec3(-4, 44, 1));
    runner.area.Insert(-1);
    for (float x = -10; x < 110; x += 7.5f) {
        runner.Move(Vec3(x, 41, 0), Vec3(x + 6, 44, 1));
        runner.area.Update();
        std::set<std::pair<int, int>> expected;
        for (const auto& block : row)
            if (block->box.min.x < x + 6 && x < block->box.max.x)
                expected.insert(*PairOf(*block, runner).begin());
        EXPECT_EQ(Pairs(storage), expected) << x;
        storage.CheckIntegrity();
    }
    std::vector<int32_t> partners;
    storage.Pairs().Partners(row[0]->area.Id(), partners);
    EXPECT_TRUE(partners.empty());
}

TEST_F(SpatialSweepTest, ContinueReportsAndTheSideRule)
{
    // a wants begin and continue reports, b only continue ones.
    eBlock a(storage, Vec3(10, 10, 0), Vec3(20, 20, 1), 1, 2, eArea::AF_Begin | eArea::AF_Continue),
        b(storage, Vec3(15, 15, 0), Vec3(25, 25, 1), 2, 1, eArea::AF_Continue | eArea::AF_End);
    a.area.Insert(-1);
    b.area.Insert(-1);
    storage.Collide();
    ASSERT_EQ(log.seen.size(), 2u);
    EXPECT_EQ(log.seen[0], std::make_tuple(&a.area, &b.area, 0, 0));
    EXPECT_EQ(log.seen[1], std::make_tuple(&b.area, &a.area, 1, 1));
    EXPECT_GT(storage.Visited(), 1);  // the pairs with buoys too
    EXPECT_EQ(storage.Tested(), 1);
    EXPECT_EQ(storage.Intersected(), 1);
    // Both still: the stored answer goes on as continue reports.
    log.seen.clear();
    storage.Collide();
    ASSERT_EQ(log.seen.size(), 2u);
    EXPECT_EQ(log.seen[0], std::make_tuple(&a.area, &b.area, 1, 0));
    EXPECT_EQ(log.seen[1], std::make_tuple(&b.area, &a.area, 1, 1));
    EXPECT_EQ(storage.Tested(), 0);
    // Apart on Z: still paired, no longer intersecting; b wants the end.
    log.seen.clear();
    b.Move(Vec3(15, 15, 2), Vec3(25, 25, 3));
    b.area.Update();
    storage.Collide();
    ASSERT_EQ(log.seen.size(), 1u);
    EXPECT_EQ(log.seen[0], std::make_tuple(&b.area, &a.area, 2, 1));
    log.seen.clear();
    storage.Collide();
    EXPECT_TRUE(log.seen.empty());
}

TEST_F(SpatialSweepTest, RemovingAnAreaEndsItsContactsWithTheOthersOnly)
{
    eBlock middle(storage, Vec3(10, 10, 0), Vec3(30, 30, 1)), left(storage, Vec3(5, 12, 0), Vec3(12, 14, 1)),
        right(storage, Vec3(28, 12, 0), Vec3(35, 14, 1));
    for (eBlock* block : {&middle, &left, &right}) {
        block->area.Flags(block->area.Flags() | eArea::AF_Contacts);
        block->area.Insert(-1);
    }
    storage.Collide();
    EXPECT_EQ(middle.area.Contacts().size(), 2u);
    EXPECT_EQ(left.area.Contacts().size(), 1u);
    log.seen.clear();
    middle.area.Remove();
    EXPECT_EQ(log.seen.size(), 2u);
    for (const auto& [self, other, kind, side] : log.seen) {
        EXPECT_NE(self, &middle.area);
        EXPECT_EQ(other, &middle.area);
        EXPECT_EQ(kind, 2);
        EXPECT_EQ(side, 1);
    }
    EXPECT_TRUE(left.area.Contacts().empty());
    EXPECT_TRUE(right.area.Contacts().empty());
    EXPECT_TRUE(middle.area.Contacts().empty());
    EXPECT_TRUE(Pairs(storage).empty());
    storage.CheckIntegrity();
}

// A hint is the id of an area of this storage to sweep from; any other
// value sweeps from the nearest buoy, with the same pairs.
TEST_F(SpatialSweepTest, HintsAreCheckedBeforeUse)
{
    eBlock anchor(storage, Vec3(50, 50, 0), Vec3(60, 60, 1)), gone(storage, Vec3(80, 80, 0), Vec3(81, 81, 1));
    anchor.area.Insert(-1);
    gone.area.Insert(-1);
    const int free = gone.area.Id();
    gone.area.Remove();
    eStorage other;
    other.Create({Vec2(0, 0), Vec2(100, 100)}, 10);
    eBlock foreign(other, Vec3(0, 0, 0), Vec3(1, 1, 1));
    foreign.area.Insert(-1);
    // The new area takes the free id: a hint naming it would name itself.
    for (int hint : {-1, anchor.area.Id(), free, 3, 9999, foreign.area.Id(), -5}) {
        eBlock probe(storage, Vec3(55, 55, 0), Vec3(70, 70, 1));
        EXPECT_EQ(probe.area.Insert(hint), free) << hint;
        EXPECT_EQ(Pairs(storage), PairOf(anchor, probe)) << hint;
        storage.CheckIntegrity();
        probe.area.Remove();
    }
    foreign.area.Remove();
}

TEST(SpatialLimitTest, TheStorageRefusesArea32769)
{
    // Laid out in rows from hint to hint, so that each sweep is short.
    eStorage storage;
    storage.Create({Vec2(0, 0), Vec2(800, 800)}, 2000);
    const int count = eStorage::kMaxAreas - int(storage.Buoys().size());
    std::vector<eBoxShape> boxes(size_t(count) + 1);
    std::vector<eArea> areas(size_t(count) + 1);
    for (int i = 0; i <= count; ++i) {
        const float x = float(i % 200) * 4, y = float(i / 200) * 4;
        boxes[size_t(i)].min = Vec3(x, y, 0);
        boxes[size_t(i)].max = Vec3(x + 1, y + 1, 1);
        areas[size_t(i)].Construct(&storage, &boxes[size_t(i)], 1, 1);
    }
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(areas[size_t(i)].Insert(i ? areas[size_t(i) - 1].Id() : -1), 25 + i);
    eArea& last = areas.back();
    EXPECT_EQ(xTest::ErrorTextOf([&] { last.Insert(-1); }),
              "Spatial storage is full: no more than 32768 areas, buoys included (spatial_storage, 120)\n");
    EXPECT_FALSE(last.Linked());
    EXPECT_EQ(storage.Areas().size(), size_t(eStorage::kMaxAreas));
    areas[100].Remove();
    EXPECT_EQ(last.Insert(-1), 125);
    storage.CheckIntegrity();
    for (eArea& area : areas)
        if (area.Linked())
            area.Remove();
}

// A flat circle and a solid box have no test in the tables: they never
// meet, and nothing stops.
TEST_F(SpatialSweepTest, KindsWithoutATestBetweenThemDoNotMeet)
{
    xGeometry::eBoundingTemplate<xGeometry::eCircle2> circle;
    circle.center = Vec2(15, 15);
    circle.radius = 3;
    eArea flat(storage, &circle, 1, 1);
    flat.Setup(nullptr, eArea::AF_Begin);
    eBlock solid(storage, Vec3(10, 10, 0), Vec3(20, 20, 1));
    flat.Insert(-1);
    solid.area.Insert(-1);
    storage.Collide();
    EXPECT_TRUE(log.seen.empty());
    EXPECT_EQ(storage.Tested(), 1);
    EXPECT_EQ(storage.Intersected(), 0);
    std::vector<const eArea*> found;
    flat.Intersect(found, 0);
    EXPECT_TRUE(found.empty());
    eArea probe(storage, &circle, 0, 1);
    probe.Intersect(found, 0);  // through the pyramid: the circle, not the box
    EXPECT_EQ(found, std::vector<const eArea*>{&flat});
    flat.Remove();
}

TEST_F(SpatialSweepTest, SwitchedOffAreasLeaveQueriesAtOnce)
{
    eBlock block(storage, Vec3(10, 10, 0), Vec3(20, 20, 1));
    block.area.Insert(-1);
    eBoxShape all;
    all.min = Vec3(0, 0, -1);
    all.max = Vec3(100, 100, 2);
    const eArea probe(storage, &all, 0, 1);
    std::vector<const eArea*> found;
    probe.Intersect(found, 0);
    EXPECT_EQ(found, std::vector<const eArea*>{&block.area});  // the leaf taken whole
    block.area.Activate(false);
    found.clear();
    probe.Intersect(found, 0);
    EXPECT_TRUE(found.empty());
}

// Areas filed before the storage was prepared (or over another box) are
// filed again by Create, after the buoys.
TEST(SpatialCreateTest, CreateFilesAgainWhatWasFiled)
{
    eStorage storage;
    eBlock a(storage, Vec3(10, 10, 0), Vec3(20, 20, 1)), b(storage, Vec3(15, 15, 0), Vec3(25, 25, 1));
    EXPECT_EQ(a.area.Insert(-1), 0);
    EXPECT_EQ(b.area.Insert(-1), 1);
    EXPECT_EQ(Pairs(storage).size(), 1u);
    storage.Create({Vec2(0, 0), Vec2(50, 50)}, 2000);
    EXPECT_EQ(storage.Buoys().size(), 25u);
    EXPECT_EQ(a.area.Id(), 25);
    EXPECT_EQ(b.area.Id(), 26);
    EXPECT_EQ(Pairs(storage), (std::set<std::pair<int, int>>{{25, 26}}));
    storage.CheckIntegrity();
    storage.Create({Vec2(-50, -50), Vec2(50, 50)}, 10);
    EXPECT_EQ(storage.Areas().size(), 27u);
    EXPECT_EQ(storage.Box().min.x, -50.f);
    storage.CheckIntegrity();
    storage.Destroy();
    EXPECT_TRUE(storage.Areas().empty());
    EXPECT_TRUE(storage.Buoys().empty());
    EXPECT_EQ(storage.Pairs().Count(), 0u);
    a.area.Unlink();
    b.area.Unlink();
}

}  // namespace
