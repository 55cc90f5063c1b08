// Network searches and goals over the pather test world: paths within one
// node, around blocked ground, straightened along a line, the stamp reset,
// the flood up to a limit, nested searches and unusable points.
#include "scene/pp/pp_network_goals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "pp_route_support.h"
#include "scene/pp/internal/pp_network_scratch.h"
#include "scene/pp/pp_path.h"
#include "scene/pp/pp_task.h"
#include "support/setting_guard.h"

namespace {

using namespace xPather::xNetwork;
using xPather::ePath;

// Plans routes over a test network and checks both the path found and the marks the search leaves
// on the nodes. A goal takes the mover's handle, start and target; GetPath then runs the search
// and, for goals given a path, fills it from the target back to the start, so the front point is
// where the mover ends. Nodes carry the stamp of the search that last touched them in the upper
// bits of searchState, and the network holds the current stamp. Marks from earlier searches
// therefore go stale without being wiped, and g means something only on nodes with the current
// stamp.
class NetworkSearchTest : public xTest::eRouteWorld {
protected:
    // Shifting drops the flag bits below the stamp, such as the closed mark, so a node counts as
    // touched whether it is still open or done.
    static bool Current(const eNetwork& network, const eNode& node)
    {
        return int(node.searchState >> xPather::xInternal::kStampShift) == network.searchStamp;
    }
};

TEST_F(NetworkSearchTest, StartAndTargetInOneNodeGiveTargetThenStart)
{
    Build();
    const Vec2 from(52, 52), to(57, 56);
    for (bool exact : {true, false}) {
        ePath path;
        if (exact) {
            xGoal::ePointExact goal(Handle(), path, from, to);
            goal.GetPath();
        } else {
            xGoal::ePoint goal(Handle(), path, from, to, true);
            goal.GetPath();
        }
        ASSERT_TRUE(path.IsValid()) << exact;
        ASSERT_EQ(path.Points().size(), 2u);
        EXPECT_EQ(path.Points()[0].position, to);
        EXPECT_EQ(path.Points()[1].position, from);
        // Inside one node the way is the straight line: 5 across and 4 up cost about 6.40.
        EXPECT_NEAR(path.Cost(), (to - from).Norm(), 1e-4f);
    }
}

TEST_F(NetworkSearchTest, AWalledTargetEndsAtTheCentreOfTheNearestReachedNode)
{
    eNetwork& network = Build();
    // A ring of wall around (50, 50); its inside cannot be reached.
    Wall(network, 30, 30, 70, 33);
    Wall(network, 30, 67, 70, 70);
    Wall(network, 30, 30, 33, 70);
    Wall(network, 67, 30, 70, 70);
    ePath path;
    xGoal::ePoint goal(Handle(), path, Vec2(10, 50), Vec2(50, 50), false);
    goal.GetPath();
    ASSERT_TRUE(path.IsValid());
    const Vec2 end = path.Points()[0].position;
    // The expected end is worked out from the nodes themselves: among those this search priced
    // below kBlocked, the least squared distance to the target. This has to happen before another
    // search changes the stamp.
    float nearest = 1e38f;
    for (const eNode& node : network.nodes)
        if (!node.Released() && Current(network, node) && node.g < kBlocked)
            nearest = std::min(nearest, (node.center - Vec2(50, 50)).Norm2());
    EXPECT_FLOAT_EQ((end - Vec2(50, 50)).Norm2(), nearest);
    const eNode* at = network.GetNode(end);
    ASSERT_NE(at, nullptr);
    // The path ends at the node's centre, not at the point of the node closest to the target.
    EXPECT_EQ(at->center, end);
    EXPECT_FALSE(end.x > 33 && end.x < 67 && end.y > 33 && end.y < 67);
    EXPECT_EQ(path.Points().back().position, Vec2(10, 50));
}

TEST_F(NetworkSearchTest, AnUnreachableNearTargetWithAcceptNearestStaysOrApproaches)
{
    eNetwork& network = Build();
    // A small walled square around (50, 50).
    Wall(network, 44, 44, 56, 45.5f);
    Wall(network, 44, 54.5f, 56, 56);
    Wall(network, 44, 44, 45.5f, 56);
    Wall(network, 54.5f, 44, 56, 56);
    const Vec2 target(50, 50);
    // Already about as close as the approach point: the mover stays.
    const Vec2 near(41.5f, 50);
    ePath stay;
    xGoal::ePoint(Handle(), stay, near, target, true).GetPath();
    ASSERT_TRUE(stay.IsValid());
    ASSERT_EQ(stay.Points().size(), 2u);
    EXPECT_EQ(stay.Points()[0].position, near);
    EXPECT_EQ(stay.Points()[1].position, near);
    // From afar the path ends at the approach point, outside the walls.
    const Vec2 far(10, 50);
    ePath approach;
    xGoal::ePoint(Handle(), approach, far, target, true).GetPath();
    ASSERT_TRUE(approach.IsValid());
    const Vec2 end = approach.Points()[0].position;
    EXPECT_LT((end - target).Norm(), 10);
    EXPECT_FALSE(end.x > 44 && end.x < 56 && end.y > 44 && end.y < 56);
    EXPECT_EQ(approach.Points().back().position, far);
}

TEST_F(NetworkSearchTest, CrossingsOnOneLineLeaveTheTwoEnds)
{
    Build();
    // Both ends have y = 55, so the crossings between nodes can lie on one line and be dropped
    // without changing the way.
    const Vec2 from(12, 55), to(88, 55);
    struct eCase {
        int optimizeSetting;
        bool taskOptimize;
        bool straightened;
    };
    // Straightening needs both the setting and the task to allow it; either one alone leaves the
    // crossings in. The cost is 88 - 12 = 76 in all three cases, as dropping points on a line
    // saves no distance.
    for (const eCase& c : {eCase{1, true, true}, eCase{0, true, false}, eCase{1, false, false}}) {
        xTest::eSetting<int32_t> optimize("dbg_pathOptimize", c.optimizeSetting);
        xPather::xTask::ePointExact task(to);
        task.optimize = c.taskOptimize;
        ePath path;
        xGoal::ePointExact goal(Handle(), path, from, to);
        goal.task = &task;
        goal.GetPath();
        ASSERT_TRUE(path.IsValid());
        EXPECT_EQ(path.Points().size() == 2, c.straightened) << path.Points().size();
        EXPECT_EQ(path.Points().front().position, to);
        EXPECT_EQ(path.Points().back().position, from);
        EXPECT_NEAR(path.Cost(), 76, 1e-3f);
        for (const auto& point : path.Points())
            EXPECT_NEAR(point.position.y, 55, 1e-4f);
    }
}

TEST_F(NetworkSearchTest, TheThousandthSearchClearsEveryNode)
{
    eNetwork& network = Build();
    // A far node that looks searched under stamp 1.
    eNode& far = const_cast<eNode&>(*network.GetNode(Vec2(-400, -400)));
    // Under stamp 1 this node would look already closed. If the stamp started over at 1 without
    // clearing the nodes, a search would take this old mark for its own.
    far.searchState = (1u << xPather::xInternal::kStampShift) | xPather::xInternal::kNodeClosed;
    // The first search moves the stamp to 999 and leaves old marks alone. The second would reach
    // 1000; instead it wipes the nodes and starts again at 1.
    network.searchStamp = 998;
    ePath first;
    xGoal::ePointExact(Handle(), first, Vec2(52, 52), Vec2(57, 56)).GetPath();
    EXPECT_EQ(network.searchStamp, 999);
    EXPECT_NE(far.searchState, 0u);
    ePath second;
    xGoal::ePointExact goal(Handle(), second, Vec2(52, 52), Vec2(57, 56));
    goal.GetPath();
    EXPECT_EQ(network.searchStamp, 1);
    EXPECT_EQ(far.searchState, 0u);
    EXPECT_TRUE(second.IsValid());
}

TEST_F(NetworkSearchTest, AFloodWithLimitZeroPricesOnlyTheStartsNeighbours)
{
    eNetwork& network = Build();
    // The third argument is the limit. Even at 0 the start is expanded, so its four neighbours, 10
    // away from centre to centre, get a price, but none of them is expanded in turn.
    xGoal::eEvaluateNetwork goal(Handle(), Vec2(55, 55), 0, false);
    goal.GetPath();
    const eNode& start = *network.GetNode(Vec2(55, 55));
    EXPECT_EQ(start.g, 0);
    for (const Vec2& p : {Vec2(65, 55), Vec2(45, 55), Vec2(55, 65), Vec2(55, 45)}) {
        const eNode& next = *network.GetNode(p);
        EXPECT_TRUE(Current(network, next));
        EXPECT_NEAR(next.g, 10, 1e-3f);
    }
    // Two cells away nothing was priced.
    EXPECT_FALSE(Current(network, *network.GetNode(Vec2(75, 55))));
}

// Plans another route over the same ground from inside its tenth
// IsReached, while its own open list is full.
class eNestingGoal : public xGoal::ePoint {
public:
    using xGoal::ePoint::ePoint;
    bool IsReached(const eNode& node) override
    {
        // The inner goal is a plain ePoint, so it does not nest again, and it writes to innerPath,
        // leaving the outer path alone. Counting goes on after the tenth call, so the inner search
        // runs once.
        if (++calls == 10) {
            xGoal::ePoint inner(handle, innerPath, Vec2(25, 45), Vec2(75, 60), false);
            inner.GetPath();
        }
        return xGoal::ePoint::IsReached(node);
    }
    int calls = 0;
    ePath innerPath;
};

TEST_F(NetworkSearchTest, ASearchNestedInAGoalLeavesTheOuterPathAsALoneOne)
{
    eNetwork& network = Build();
    // The wall stands across the straight way between the ends, so the search has to spread around
    // it. That gives it the ten calls needed for the inner search to run, which the check on calls
    // confirms.
    Wall(network, 40, 10, 43, 90);
    const Vec2 from(15, 50), to(85, 52);
    // The same route planned without nesting is the reference. Points and costs must match it
    // exactly, so there is no tolerance below.
    ePath lone;
    xGoal::ePoint(Handle(), lone, from, to, false).GetPath();
    ASSERT_TRUE(lone.IsValid());
    ePath outer;
    eNestingGoal goal(Handle(), outer, from, to, false);
    goal.GetPath();
    EXPECT_GE(goal.calls, 10);
    EXPECT_TRUE(goal.innerPath.IsValid());
    ASSERT_TRUE(outer.IsValid());
    ASSERT_EQ(outer.Points().size(), lone.Points().size());
    for (size_t i = 0; i < lone.Points().size(); ++i) {
        EXPECT_EQ(outer.Points()[i].position, lone.Points()[i].position) << i;
        EXPECT_EQ(outer.Points()[i].cost, lone.Points()[i].cost) << i;
    }
    // Both searches have given back their working storage, the inner one before the outer.
    EXPECT_EQ(xPather::xInternal::eNetworkLease::Depth(), 0u);
}

// The search works on its own copy of the nodes and portals; every change
// of the network between searches must reach it.
TEST_F(NetworkSearchTest, ChangesBetweenSearchesReachTheSearch)
{
    eNetwork& network = Build();
    const Vec2 from(12, 55), to(88, 55);
    auto plan = [&] {
        ePath path;
        xGoal::ePointExact(Handle(), path, from, to).GetPath();
        return path;
    };
    const ePath open = plan();
    ASSERT_TRUE(open.IsValid());
    // The box spans y from 20 to 90 and so cuts the line at y = 55. A way round either end is at
    // least about 104 long, against 76 straight through, far more than the margin of 1 used below.
    const auto wall = Box(48, 20, 52, 90);
    xPather::xNetwork::eCosts costs{};
    costs.fill(kBlocked);
    int slot = -1;
    struct eCase {
        const char* change;
        std::function<void()> make;
        bool walled;
    };
    // The order matters: the first change fills slot, the next two switch that same obstacle, and
    // the last removes it.
    const eCase cases[] = {
        {"wall put in", [&] { slot = network.AddOutline(wall.get(), costs, false); }, true},
        {"wall switched off", [&] { network.DisableObstacle(slot, true); }, false},
        {"wall switched on", [&] { network.DisableObstacle(slot, false); }, true},
        {"wall taken out", [&] { network.RemoveObstacle(slot); }, false},
    };
    for (const eCase& c : cases) {
        c.make();
        // This plan uses the search copy left from the round before, so it goes wrong if the
        // change just made did not reach that copy. Dropping the copy afterwards forces the next
        // plan to build a new one to compare with.
        const ePath kept = plan();
        // The same search over a copy made afresh.
        network.searchGraph.reset();
        const ePath fresh = plan();
        ASSERT_TRUE(kept.IsValid()) << c.change;
        ASSERT_EQ(kept.Points().size(), fresh.Points().size()) << c.change;
        for (size_t i = 0; i < kept.Points().size(); ++i) {
            EXPECT_EQ(kept.Points()[i].position, fresh.Points()[i].position) << c.change << " " << i;
            EXPECT_EQ(kept.Points()[i].cost, fresh.Points()[i].cost) << c.change << " " << i;
        }
        EXPECT_EQ(kept.Cost() > open.Cost() + 1, c.walled) << c.change;
    }
}

TEST_F(NetworkSearchTest, UnusablePointsGetNoPathAndNoSearch)
{
    eNetwork& network = Build();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct eCase {
        Vec2 from, to;
    };
    // Not finite, and a start outside the world.
    for (const eCase& c : {eCase{Vec2(nan, 5), Vec2(50, 50)}, eCase{Vec2(10, 10), Vec2(50, inf)},
                           eCase{Vec2(-inf, 10), Vec2(50, 50)}, eCase{Vec2(-600, 50), Vec2(50, 50)}}) {
        // An unchanged stamp shows that both goals turned the points down before a search began,
        // not that a search ran and failed.
        const int stamp = network.searchStamp;
        ePath a, b;
        xGoal::ePoint(Handle(), a, c.from, c.to, true).GetPath();
        xGoal::ePointExact(Handle(), b, c.from, c.to).GetPath();
        EXPECT_FALSE(a.IsValid());
        EXPECT_FALSE(b.IsValid());
        EXPECT_EQ(network.searchStamp, stamp);
    }
}

TEST_F(NetworkSearchTest, LeavingAnAreaEndsAtTheFirstNodeOutside)
{
    Build();
    eCircle circle;
    circle.center = Vec2(50, 50);
    circle.radius = 12;
    ePath path;
    // This goal has no target point, only the area to leave. The start is the circle's centre, so
    // the path has to cover more than the radius of 12.
    xGoal::eAreaOutside goal(Handle(), path, Vec2(50, 50), &circle);
    goal.GetPath();
    ASSERT_TRUE(path.IsValid());
    EXPECT_GT((path.Points()[0].position - circle.center).Norm(), 12);
    EXPECT_EQ(path.Points().back().position, Vec2(50, 50));
}

}  // namespace
