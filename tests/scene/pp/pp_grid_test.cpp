// The grid search and its goals in the small world: move prices, the path
// built back from the accepted cell, enclosure, blocked starts, the console
// settings, the cell cap and a search run from inside a goal.
#include "scene/pp/pp_grider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <typeinfo>

#include "base/set.h"
#include "pp_support.h"
#include "scene/pp/internal/pp_grid_scratch.h"
#include "scene/pp/pp_goals.h"
#include "scene/pp/pp_path.h"
#include "scene/pp/pp_spatial_grid.h"
#include "support/console_capture.h"

namespace {

using xPather::eGrider;
using xPather::eHandle;
using xPather::ePath;
using xPather::xGoal::eSinglePoint;

// A console setting changed for the life of the guard.
class eSetting {
public:
    // The setting must exist under this name with the type int32_t, because the pointer is read
    // through at once to save the old value.
    eSetting(const char* name, int32_t value)
        : set_(static_cast<xSet::eSet<int32_t>*>(xSet::Search(name, &typeid(int32_t)))), saved_(*set_)
    {
        *set_ = value;
    }
    // Restores the value on every way out of the scope, including the early return of a failed
    // ASSERT, so later tests see the old setting.
    ~eSetting() { *set_ = saved_; }
    // Not copyable: a second guard would write the saved value back a second time, at its own end
    // of life.
    eSetting(const eSetting&) = delete;
    eSetting& operator=(const eSetting&) = delete;

private:
    // Members are initialised in the order of declaration, and saved_ reads through set_, so set_
    // has to stay first.
    xSet::eSet<int32_t>* set_;
    int32_t saved_;
};

class PatherGridTest : public xTest::ePatherWorld {
protected:
    // Adds a profile that differs from foot only in that class 1 ground is impassable, which lets
    // Ring build walls out of terrain without any obstacle areas.
    PatherGridTest()
    {
        auto profile = std::make_unique<xPather::eProfile>(*foot);
        profile->Name("walled");
        profile->TerrainPenalty(1) = -1;
        walled = xPather::eProfiles::Get().Add(std::move(profile));
    }
    // Impassable (class 1) ground in the ring of the two squares around c.
    void Ring(const Vec2& c, float inner, float outer)
    {
        // The large square is painted first and its middle then cleared, so the order matters.
        // Ring((50, 50), 3, 4) leaves a wall one unit thick between the squares 46 to 54 and 47 to
        // 53. Ground inside the inner square becomes class 0 whatever it was before.
        Terrain(c.x - outer, c.y - outer, c.x + outer, c.y + outer, 1);
        Terrain(c.x - inner, c.y - inner, c.x + inner, c.y + inner, 0);
    }
    ePath Plan(const eHandle& handle, const Vec2& from, const Vec2& to, int64_t* expansions = nullptr)
    {
        // The goal is given the path to fill, so the path is made first and outlives it. The
        // search writes into the path through the goal, and the path stays invalid when no route
        // is found.
        ePath path;
        eSinglePoint goal(path, handle, from, to);
        eGrider grider;
        grider.Search(goal);
        if (expansions)
            *expansions = grider.Expansions();
        return path;
    }

    // The pointer refers to an entry owned by the profile table.
    const xPather::eProfile* walled = nullptr;
};

TEST_F(PatherGridTest, TheAreaIndexGathersEachActiveAreaOfTheQuerysKindOnce)
{
    // Cells are 3.2 wide and each side has one more than the quotient: 32 / 3.2 gives 10, so 11
    // columns, and 16 / 3.2 gives 5, so 6 rows.
    xPather::eSpatialGrid index(3.2f, Vec2(0, 0), Vec2(32, 16));
    EXPECT_EQ(index.Columns(), 11);
    EXPECT_EQ(index.Rows(), 6);
    struct eShape {
        Vec2 centre;
        float radius;
        uint32_t kind;
        bool active;
    } const shapes[] = {
        {Vec2(10, 8), 5, 0x40, true},     // over many cells
        {Vec2(12, 8), 1, 0x40, false},    // switched off
        {Vec2(8, 8), 1, 0x20, true},      // of another kind
        {Vec2(-50, 8), 1, 0x40, true},    // clamped into the first column, not met
        {Vec2(14.5f, 8), 0.5f, 0x40, true},
    };
    // Both vectors get their full size up front because the areas keep the addresses of the
    // circles, and the index those of the areas; growing either vector later could move its
    // elements.
    std::vector<eCircle> circles(std::size(shapes));
    std::vector<xSpatial::eArea> areas(std::size(shapes));
    for (size_t i = 0; i < std::size(shapes); ++i) {
        circles[i].center = shapes[i].centre;
        circles[i].radius = shapes[i].radius;
        areas[i].Construct(nullptr, &circles[i], shapes[i].kind, 0);
        areas[i].Activate(shapes[i].active);
        index.Add(&areas[i]);
    }
    // The area at x = -50 lies left of the grid and is filed in column 0 rather than dropped.
    EXPECT_EQ(index.Cell(0, 2).size(), 1u);
    // Column 4 spans x from 12.8 to 16 and holds the areas at x = 10, 12 and 14.5. The inactive
    // one is among them, so it is the query that leaves it out, not the filing.
    EXPECT_EQ(index.Cell(4, 2).size(), 3u);
    // The probe reaches from x = 9 to 15. It meets the large circle at distance 2 and the small
    // one at 2.5, which is under 3 + 0.5. The area at x = 8 has kind 0x20 and fails the query's
    // mask of 0x40.
    eCircle probe;
    probe.center = Vec2(12, 8);
    probe.radius = 3;
    xSpatial::eArea query;
    query.Construct(nullptr, &probe, 0x80, 0x40);
    // The large area lies in many cells but must be returned once. Asking a second time shows that
    // whatever the first query did to avoid repeats does not hide areas from the next.
    for (int round = 0; round < 2; ++round) {
        const auto& found = index.Query(query);
        ASSERT_EQ(found.size(), 2u) << round;
        EXPECT_EQ(found[0], &areas[0]);
        EXPECT_EQ(found[1], &areas[4]);
    }
}

TEST_F(PatherGridTest, MovesArePricedByTheLandBetweenCentres)
{
    // Cells are 1.6 wide with the start at a cell centre, so the targets are themselves centres: a
    // diagonal move costs 1.6 × √2, about 2.263, and two straight moves cost 3.2.
    const struct {
        Vec2 to;
        float cost;
    } cases[] = {
        {Vec2(11.6f, 11.6f), 1.6f * std::sqrt(2.0f)},
        {Vec2(11.6f, 10), 1.6f},
        {Vec2(10, 6.8f), 2 * 1.6f},
        {Vec2(13.2f, 13.2f), 2 * 1.6f * std::sqrt(2.0f)},
    };
    for (const auto& c : cases) {
        const ePath path = Plan(eHandle(foot), Vec2(10, 10), c.to);
        ASSERT_TRUE(path.IsValid()) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(path.Cost(), c.cost, 1e-4f) << c.to.x << "," << c.to.y;
        EXPECT_EQ(path.Points().front().position, c.to);
        EXPECT_EQ(path.Points().back().position, Vec2(10, 10));
    }
    // Start and target in one cell: the target, then the start's centre.
    const ePath near = Plan(eHandle(foot), Vec2(10, 10), Vec2(10.5f, 10.3f));
    // The start's cell reaches 0.8 to each side, so a target 0.5 and 0.3 away is in the same cell.
    ASSERT_EQ(near.Points().size(), 2u);
    EXPECT_EQ(near.Points()[0].position, Vec2(10.5f, 10.3f));
    EXPECT_EQ(near.Points()[1].position, Vec2(10, 10));
    // No move between cells was made, so the cost stays 0 although the two points are apart.
    EXPECT_EQ(near.Cost(), 0);
}

TEST_F(PatherGridTest, ObstacleAreasBlockOrChargeTheMovesThatMeetThem)
{
    // The wall covers the middle of the straight line, so the route has to bend around it.
    xSpatial::eArea& wall = Obstacle(Vec2(15, 10), 2, 0, &other);
    const ePath around = Plan(eHandle(foot), Vec2(10, 10), Vec2(20, 10));
    ASSERT_TRUE(around.IsValid());
    // The straight route costs 9.6, as the last check of this test shows, so more than 11 proves a
    // detour.
    EXPECT_GT(around.Cost(), 11);
    for (const auto& point : around.Points())
        EXPECT_GT((point.position - Vec2(15, 10)).Norm(), 2 + 1) << point.position.x << "," << point.position.y;
    // An area that is not active is not gathered.
    wall.Activate(false);
    const ePath straight = Plan(eHandle(foot), Vec2(10, 10), Vec2(20, 10));
    ASSERT_EQ(straight.Points().size(), 2u);
    // What reaching the target's cell (centre 19.6) cost.
    EXPECT_NEAR(straight.Cost(), 9.6f, 1e-3f);
}

TEST_F(PatherGridTest, EveryMoveOutOfTheStartBlockedLeavesThePathInvalid)
{
    // The neighbouring centres are 1.6 away along one axis or both, inside the ring between 0.5
    // and 3, so each first move ends on impassable ground.
    Ring(Vec2(10, 10), 0.5f, 3);
    int64_t expansions = 0;
    const ePath path = Plan(eHandle(walled), Vec2(10, 10), Vec2(30, 10), &expansions);
    EXPECT_FALSE(path.IsValid());
    // The start alone was expanded.
    EXPECT_EQ(expansions, 1);
}

TEST_F(PatherGridTest, AWalledInTargetEndsTheSearchOnceAllFourSidesAreReached)
{
    const Vec2 target(50, 50);
    // The target stands in an open square 6 units wide that no route can enter.
    Ring(target, 3, 4);
    int64_t stopped = 0, exhausted = 0;
    EXPECT_FALSE(Plan(eHandle(walled), Vec2(30, 50), target, &stopped).IsValid());
    {
        ePath path;
        eSinglePoint goal(path, eHandle(walled), Vec2(30, 50), target);
        // With this off the search cannot notice that the target is closed in and goes on through
        // all the cells it can reach. That count is the measure for the early stop.
        goal.stopWhenEnclosed = false;
        eGrider grider;
        grider.Search(goal);
        exhausted = grider.Expansions();
        EXPECT_FALSE(path.IsValid());
    }
    EXPECT_LT(stopped, exhausted);
    // A floor on the count: the early stop comes only after the search has gone round the wall,
    // not straight at the beginning.
    EXPECT_GT(stopped, 100);

    // Then the nearest cell, or staying, by the approach rules.
    const struct {
        Vec2 start;
        bool always;
        bool stays;
    } cases[] = {
        {Vec2(30, 50), false, false},
        {Vec2(30, 50), true, false},
        {Vec2(44.4f, 50), false, true},
        {Vec2(44.4f, 50), true, false},
    };
    // From x = 30 both settings move closer. From x = 44.4, already 5.6 from the target, the path
    // stays at the start unless always is set.
    for (const auto& c : cases) {
        ePath path;
        xPather::xGoal::eNearestPoint goal(path, eHandle(walled), c.start, target, c.always);
        eGrider().Search(goal);
        ASSERT_TRUE(path.IsValid()) << c.start.x << " " << c.always;
        EXPECT_EQ(path.Points().back().position, c.start);
        EXPECT_EQ(path.Points().front().position == c.start, c.stays) << c.start.x << " " << c.always;
        EXPECT_EQ(path.Points().front().position, c.stays ? c.start : goal.bestPoint);
        // The wall's sides are 4 from the target, so the nearest reachable centre should lie less
        // than one cell width beyond that.
        EXPECT_LT((goal.bestPoint - target).Norm(), 4 + 1.6f);
    }
}

TEST_F(PatherGridTest, TheSettingsShapeTheGridPath)
{
    // The target's cell centre is 0.4 short of it: target, 6 centres, start.
    {
        // The inner block limits the guard, so the same plan after it runs with the path optimised
        // again and has only its two ends.
        const eSetting optimize("dbg_pathOptimize", 0);
        EXPECT_EQ(Plan(eHandle(foot), Vec2(10, 10), Vec2(20, 10)).Points().size(), 8u);
    }
    EXPECT_EQ(Plan(eHandle(foot), Vec2(10, 10), Vec2(20, 10)).Points().size(), 2u);

    Obstacle(Vec2(15, 11), 2, 0, &other);
    // Stays off to the end of the test, so the points compared are those of the grid path, changed
    // by smoothing alone.
    const eSetting optimize("dbg_pathOptimize", 0);
    ePath raw = Plan(eHandle(foot), Vec2(10, 10), Vec2(21, 14));
    ASSERT_TRUE(raw.IsValid());
    ePath once = raw;
    once.Smooth();
    ePath twice = once;
    twice.Smooth();
    // One pass and two passes must give different points, otherwise the loop below could not tell
    // a setting of 1 from a setting of 2.
    ASSERT_NE(once.Points()[1].position, twice.Points()[1].position);
    for (const auto& [passes, expected] : {std::pair{1, &once}, std::pair{2, &twice}}) {
        // The guard lives for one round, so each plan runs with exactly its own number of passes.
        const eSetting smooth("dbg_pathSmooth", passes);
        const ePath smoothed = Plan(eHandle(foot), Vec2(10, 10), Vec2(21, 14));
        ASSERT_EQ(smoothed.Points().size(), expected->Points().size()) << passes;
        for (size_t i = 0; i < smoothed.Points().size(); ++i)
            EXPECT_EQ(smoothed.Points()[i].position, expected->Points()[i].position) << passes << " " << i;
    }
}

TEST_F(PatherGridTest, TheStatisticsAndHeuristicLines)
{
    const eSetting stat("dbg_pathStat", 1), heuristic("g_pathHeuristic", 1);
    xTest::eConsoleCapture capture;
    ePath path;
    eSinglePoint goal(path, eHandle(foot), Vec2(10, 10), Vec2(13.2f, 10));
    eGrider grider;
    grider.Search(goal);
    // Asserted because the checks below index the lines.
    ASSERT_EQ(capture.Lines().size(), 3u);
    // rfind with position 0 can match only at the start, so it tests for a prefix. The distance is
    // two moves of 1.6.
    EXPECT_EQ(capture.Lines()[0].rfind("path distance = 3.2", 0), 0u) << capture.Lines()[0];
    EXPECT_NE(capture.Lines()[0].find(" heuristic = 1"), string::npos) << capture.Lines()[0];
    EXPECT_EQ(capture.Lines()[1], "nodes:        " + std::to_string(grider.cellCount) + "\n");
    // Coverage is a whole percentage, cut off by the integer division: 7 expansions in 60 cells
    // would give 11%.
    EXPECT_EQ(capture.Lines()[2],
              "map coverage: " + std::to_string(grider.Expansions() * 100 / grider.cellCount) + "%\n");
}

TEST_F(PatherGridTest, ABoxOfTooManyCellsIsNotLaidOut)
{
    auto profile = std::make_unique<xPather::eProfile>(*foot);
    profile->Name("free");
    profile->ignoreWorldBound = true;
    const eHandle free(xPather::eProfiles::Get().Add(std::move(profile)));
    // An ordinary search comes first so that the grid storage has been laid out and its size can
    // be noted.
    Plan(free, Vec2(10, 10), Vec2(30, 10));
    // Each case below has to leave this number alone, which shows that no grid was laid out for
    // it.
    const size_t held = xPather::xInternal::GridCellsHeld();
    ASSERT_GT(held, 0u);
    const struct {
        Vec2 to;
        bool valid;
    } cases[] = {
        {Vec2(20010, 10), true},    // the straight path, 20 km of open ground
        {Vec2(10, 200010), false},  // too dear even straight
        {Vec2(1e30f, 1e30f), false},
    };
    for (const auto& c : cases) {
        const ePath path = Plan(free, Vec2(10, 10), c.to);
        EXPECT_EQ(path.IsValid(), c.valid) << c.to.x;
        EXPECT_EQ(xPather::xInternal::GridCellsHeld(), held) << c.to.x;
        if (c.valid) {
            ASSERT_EQ(path.Points().size(), 2u);
            EXPECT_NEAR(path.Cost(), 20000, 1);
        }
    }
    // The cap is a setting: under a small one a near target is answered
    // straight too, and a wall across that line leaves no path.
    const eSetting cap("g_pathGridCells", 100);
    Obstacle(Vec2(20, 10), 1, 0, &other);
    EXPECT_FALSE(Plan(free, Vec2(10, 10), Vec2(30, 10)).IsValid());
    // The line to (30, 20) passes the wall's centre at about 7.07, well beyond the 2 at which wall
    // and mover meet, so the straight answer holds.
    EXPECT_EQ(Plan(free, Vec2(10, 10), Vec2(30, 20)).Points().size(), 2u);
}

// Plans another route the first time it is asked, then answers as its base.
class eNestingGoal : public eSinglePoint {
public:
    using eSinglePoint::eSinglePoint;
    // The outer search calls this while it is running, so the search started here runs in the
    // middle of it. inner is set before that search begins and stays set, so later calls go
    // straight to the base.
    bool IsReached(const Vec2& centre, float g, int32_t cell) override
    {
        if (!inner) {
            inner.emplace();
            // The inner route uses a plain eSinglePoint, which starts no further search, so the
            // nesting is one level deep.
            eSinglePoint other(*inner, handle, Vec2(80, 80), Vec2(60, 95));
            eGrider().Search(other);
        }
        return eSinglePoint::IsReached(centre, g, cell);
    }
    std::optional<ePath> inner;
};

TEST_F(PatherGridTest, ASearchStartedInsideAGoalLeavesTheOuterOneIntact)
{
    Obstacle(Vec2(30, 30), 4, 0, &other);
    // The same route planned without interruption serves as the reference for the nested run.
    const ePath plain = Plan(eHandle(foot), Vec2(20, 20), Vec2(40, 38));
    ePath path;
    eNestingGoal goal(path, eHandle(foot), Vec2(20, 20), Vec2(40, 38));
    eGrider().Search(goal);
    ASSERT_TRUE(goal.inner && goal.inner->IsValid());
    ASSERT_TRUE(path.IsValid());
    ASSERT_EQ(path.Points().size(), plain.Points().size());
    for (size_t i = 0; i < path.Points().size(); ++i)
        EXPECT_EQ(path.Points()[i].position, plain.Points()[i].position) << i;
    // Compared exactly, without a tolerance: the outer search must repeat the same arithmetic, so
    // any cell data disturbed by the inner one may show here.
    EXPECT_EQ(path.Cost(), plain.Cost());
}

TEST_F(PatherGridTest, AreaGoalsEndInsideOrOutsideTheArea)
{
    // The goals are given the address of this circle, so it has to outlive each of them.
    eCircle zone;
    zone.center = Vec2(30, 10);
    zone.radius = 3;
    {
        ePath path;
        xPather::xGoal::eSingleArea goal(path, eHandle(foot), Vec2(10, 10), &zone);
        EXPECT_EQ(goal.target, Vec2(30, 10));
        eGrider().Search(goal);
        ASSERT_TRUE(path.IsValid());
        const Vec2 end = path.Points().front().position;
        // The path ends at the first centre inside the circle. Centres lie at 10 + 1.6 × n, and
        // 27.6 is the first one on the line within 3 of x = 30, at distance 2.4.
        EXPECT_LT((end - zone.center).Norm(), 3);
        EXPECT_GT((end - zone.center).Norm(), 3 - 1.6f);
    }
    // Leaving: from the entity, from the start given without one, or not at all.
    zone.center = Vec2(10, 10);
    const struct {
        eHandle handle;
        std::optional<Vec2> start;
        bool valid;
    } cases[] = {
        {eHandle(&mover), std::nullopt, true},
        {eHandle(foot), Vec2(10, 10), true},
        {eHandle(&mover), Vec2(60, 60), true},
        {eHandle(foot), std::nullopt, false},
    };
    for (const auto& c : cases) {
        ePath path;
        xPather::xGoal::eAvoidArea goal(path, c.handle, &zone, 2, c.start);
        eGrider().Search(goal);
        ASSERT_EQ(path.IsValid(), c.valid);
        if (!c.valid)
            continue;
        // The third case gives both an entity and a start at (60, 60), and the path still begins
        // at the entity's place.
        EXPECT_EQ(path.Points().back().position, Vec2(10, 10));
        // Two cells straight out are 3.2 from the centre, just past the radius, so the path should
        // end less than one cell width beyond the edge.
        const float out = (path.Points().front().position - zone.center).Norm();
        EXPECT_GE(out, 3);
        EXPECT_LT(out, 3 + 1.6f);
    }
}

// Fixes the target at (30, 10), behind the post used below, so the search heads through the post
// and has to end by touching it.
class eTouch : public xPather::xGoal::eTouchArea {
public:
    eTouch(ePath& path, const eHandle& handle, const Vec2& start, const xGeometry::eBoundingObject* area)
        : eTouchArea(path, handle, start, Vec2(30, 10), area)
    {
    }
};

TEST_F(PatherGridTest, ManyPointsAndTouchGoals)
{
    // Closes off the third target, the only one of the three that cannot be reached.
    Ring(Vec2(30, 30), 1, 2);
    ePath first, walledIn;
    xPather::xGoal::eManyPoints::eTarget targets[3];
    targets[0].point = Vec2(15, 10);
    targets[0].path = &first;
    // This target has no path of its own; only its cost is wanted.
    targets[1].point = Vec2(5.2f, 10);
    targets[2].point = Vec2(30, 30);
    targets[2].path = &walledIn;
    xPather::xGoal::eManyPoints goal(eHandle(walled), Vec2(10, 10), 25, targets, 3);
    eGrider().Search(goal);
    // Three moves of 1.6 each. The point (15, 10) lies in the cell centred at 14.8, so its cost is
    // that of reaching the centre, while its path still ends at the point itself.
    EXPECT_NEAR(targets[0].cost, 4.8f, 1e-4f);
    EXPECT_NEAR(targets[1].cost, 4.8f, 1e-4f);
    // A target that was not reached keeps the cost 100000 and is the one still counted in left.
    EXPECT_EQ(targets[2].cost, 100000);
    EXPECT_EQ(goal.left, 1);
    ASSERT_TRUE(first.IsValid());
    EXPECT_EQ(first.Points().front().position, Vec2(15, 10));
    EXPECT_FALSE(walledIn.IsValid());

    // Touching a circle 1.4 beyond the mover's reach: one cell short of the
    // first cell whose mover circle meets it.
    eCircle post;
    post.center = Vec2(20, 10);
    post.radius = 1;
    ePath path;
    eTouch touch(path, eHandle(foot), Vec2(10, 10), &post);
    eGrider().Search(touch);
    ASSERT_TRUE(path.IsValid());
    // Post and mover both have radius 1 and meet at a distance of 2, which is x = 18. The centre
    // at 18 is the first to do so, and the path ends one cell before it, at 16.4.
    EXPECT_NEAR(path.Points().front().position.x, 16.4f, 1e-4f);
}

}  // namespace
