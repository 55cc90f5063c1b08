// Path tasks over the pather test world: the straight path or the search,
// the end-point correction near blockers, area tasks and copies.
#include "scene/pp/pp_task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "pp_route_support.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_linear_path.h"
#include "scene/pp/pp_path.h"

namespace {

using xPather::ePath;
using xPather::xNetwork::eNetwork;

// Tests change the "foot" profile in the shared table. This does not leak into the next test,
// because the world destroys the table when it ends.
class PathTaskTest : public xTest::eRouteWorld {
protected:
    // Sets the same extra cost for all terrain classes, so the cost of a line depends on its
    // length alone: 10 units at 0.5 cost 15.
    void Ground(float penalty)
    {
        for (int i = 0; i < xPather::eProfile::ClassCount; ++i)
            Foot().TerrainPenalty(i) = penalty;
    }
};

TEST_F(PathTaskTest, TheStraightPathServesUpToOneAndAHalfTimesItsLength)
{
    eNetwork& network = Build();
    const Vec2 start(20.25f, 50.25f), target(30.25f, 50.25f);
    struct eCase {
        float penalty;
        bool searched;
    };
    // The line is 10 long. At 0.5 it costs 15, exactly the limit, and is still taken; at 0.55 it
    // costs 15.5 and the network is searched.
    for (const eCase& c : {eCase{0.5f, false}, eCase{0.55f, true}, eCase{0, false}}) {
        Ground(c.penalty);
        const xPather::eLinearPath line(Handle(), start, target);
        const float cost = line.EvaluateCost(nullptr);
        if (c.penalty == 0.5f) {
            // The limit case shows something only if the cost meets the limit exactly, so rounding
            // must not push it to either side.
            ASSERT_EQ(cost, 1.5f * line.ExpectedCost());
        }
        const int stamp = network.searchStamp;
        ePath path;
        EXPECT_TRUE(xPather::xTask::ePointExact(target).GetPath(Handle(), path, start));
        // A search changes the network's stamp, so comparing it before and after tells which way
        // the path was found.
        EXPECT_EQ(network.searchStamp != stamp, c.searched) << c.penalty;
        if (!c.searched) {
            EXPECT_EQ(path.Cost(), cost);
        }
        EXPECT_EQ(path.Points().front().position, target);
    }
}

TEST_F(PathTaskTest, ALinearProfileKeepsABlockedStraightPath)
{
    eNetwork& network = Build();
    Obstacle(Vec2(50, 50), 3, 0, nullptr);
    Foot().linearPath = true;
    const int stamp = network.searchStamp;
    ePath path;
    EXPECT_TRUE(xPather::xTask::ePoint(Vec2(80, 50), false).GetPath(Handle(), path, Vec2(20, 50)));
    // The result is true although the wall lies across the line. Success here does not mean
    // passable; the cost tells the caller.
    EXPECT_EQ(path.Cost(), xPather::kBlocked);
    EXPECT_EQ(path.Points().size(), 2u);
    EXPECT_EQ(network.searchStamp, stamp);
}

TEST_F(PathTaskTest, ANearBlockedTargetMovesToTheFirstFreeRingPoint)
{
    Build();
    // The wall class carries the damage flag, so with this the profile treats walls as blockers
    // when it corrects the end point.
    Foot().blockers.Flag(xPather::OF_DAMAGE, true);
    const Vec2 target(50, 50);
    // The target and the first point of the first ring are walled.
    Obstacle(target, 0.5f, 0, nullptr);
    Obstacle(Vec2(52, 50), 0.6f, 0, nullptr);
    struct eCase {
        Vec2 start;
        Vec2 expected;
    };
    // Ring points are 60 degrees apart, and the first ring has radius 2. Its first point (52, 50)
    // is walled, so the second, about (51, 51.73), is the answer.
    const float a = std::numbers::pi_v<float> / 3;
    // Starts 5 and 6 away get the same corrected point, so the side they come from does not
    // matter. From 20 away the target stays, even though it is blocked.
    for (const eCase& c : {eCase{Vec2(45, 50), Vec2(target).DisplaceU(Vec2(std::cos(a), std::sin(a)), 2)},
                           eCase{Vec2(30, 50), target}, eCase{Vec2(50, 56), Vec2(target).DisplaceU(Vec2(std::cos(a), std::sin(a)), 2)}}) {
        Vec2 end = target;
        xPather::FreeEndPoint(Handle(), c.start, end);
        EXPECT_NEAR(end.x, c.expected.x, 1e-4f) << c.start.x;
        EXPECT_NEAR(end.y, c.expected.y, 1e-4f) << c.start.y;
    }
    // Without blockers nothing moves.
    Foot().blockers.Flag(xPather::OF_DAMAGE, false);
    Vec2 end = target;
    xPather::FreeEndPoint(Handle(), Vec2(45, 50), end);
    EXPECT_EQ(end, target);
}

TEST_F(PathTaskTest, AFullyWalledNearTargetStopsWhereTheStraightMoveIsBlocked)
{
    Build();
    Foot().blockers.Flag(xPather::OF_DAMAGE, true);
    const Vec2 target(50, 50);
    Obstacle(target, 14, 0, nullptr);
    Vec2 end = target;
    // The start is 9 from the centre and itself inside the wall of radius 14, so the fallback to
    // the straight move gets no further than the start.
    xPather::FreeEndPoint(Handle(), Vec2(50, 41), end);
    // Every ring point lies inside; the move from the start is blocked at once.
    EXPECT_EQ(end, Vec2(50, 41));
}

TEST_F(PathTaskTest, AnAreaTaskFromInsideStaysAtTheStart)
{
    Build();
    eCircle circle;
    circle.center = Vec2(50, 50);
    circle.radius = 10;
    const xPather::xTask::eAreaInside task(&circle);
    EXPECT_TRUE(task.CheckEndPoint(Vec2(55, 50)));
    EXPECT_FALSE(task.CheckEndPoint(Vec2(65, 50)));
    ePath path;
    EXPECT_TRUE(task.GetPath(Handle(), path, Vec2(52, 53)));
    // Start and end are the same place, but two points are still needed, as a path with one is not
    // valid.
    ASSERT_EQ(path.Points().size(), 2u);
    EXPECT_EQ(path.Points()[0].position, Vec2(52, 53));
    EXPECT_EQ(path.Points()[1].position, Vec2(52, 53));
    EXPECT_EQ(path.Cost(), 0);
    // From outside the path ends inside, near the border.
    ePath in;
    EXPECT_TRUE(task.GetPath(Handle(), in, Vec2(20, 50)));
    const float d = (in.Points()[0].position - circle.center).Norm();
    EXPECT_LE(d, 10);
    // The lower limit shows that the path stops soon after entering instead of running on to the
    // centre.
    EXPECT_GT(d, 1);
}

TEST_F(PathTaskTest, AreaTasksOwnTheirCopyOfTheArea)
{
    Build();
    auto circle = std::make_unique<eCircle>();
    circle->center = Vec2(30, 40);
    circle->radius = 5;
    xPather::xTask::eAreaOutside task(circle.get());
    // The original is gone before the task is used, so a task that kept the pointer would read
    // freed memory.
    circle.reset();
    auto copy = task.Duplicate();
    Vec2 centre;
    copy->Target(centre);
    EXPECT_EQ(centre, Vec2(30, 40));
    ePath path;
    // The start is the centre of the area, so the path has to lead out past the radius of 5.
    EXPECT_TRUE(copy->GetPath(Handle(), path, Vec2(30, 40)));
    EXPECT_GT((path.Points()[0].position - Vec2(30, 40)).Norm(), 5);
}

TEST_F(PathTaskTest, AnAreaTaskWithoutNetworkLeavesFromTheTasksStart)
{
    eCircle circle;
    circle.center = Vec2(50, 50);
    circle.radius = 4;
    // Set before a handle is taken, and no networks are built here; the check below makes sure
    // that the handle has no slot.
    Foot().usesNetwork = false;
    ASSERT_LT(Handle().networkSlot, 0);
    ePath path;
    EXPECT_TRUE(xPather::xTask::eAreaOutside(&circle).GetPath(Handle(), path, Vec2(51, 50)));
    EXPECT_GT((path.Points()[0].position - circle.center).Norm(), 4);
    // The last point is the start. It may be off by less than 2, so the test does not ask for the
    // exact position.
    EXPECT_LT((path.Points().back().position - Vec2(51, 50)).Norm(), 2);
}

TEST_F(PathTaskTest, ADuplicatedPointAcceptsTheNearest)
{
    const xPather::xTask::ePoint task(Vec2(1, 2), false);
    auto copy = task.Duplicate();
    // Duplicate hands back the base type; the cast shows that the copy is still a point task and
    // gives access to its fields.
    auto* point = dynamic_cast<xPather::xTask::ePoint*>(copy.get());
    ASSERT_NE(point, nullptr);
    // The original was made with false, so the copy does not simply take over that setting.
    EXPECT_TRUE(point->acceptNearest);
    EXPECT_EQ(point->target, Vec2(1, 2));
}

TEST_F(PathTaskTest, UnusableStartsAndTargetsGetNoPath)
{
    Build();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ePath a, b;
    // Comparisons with NaN are false, so a plain range check can let it through. It is tried once
    // in the target and once in the start.
    EXPECT_FALSE(xPather::xTask::ePoint(Vec2(nan, 1), true).GetPath(Handle(), a, Vec2(10, 10)));
    eCircle circle;
    circle.center = Vec2(50, 50);
    circle.radius = 4;
    EXPECT_FALSE(xPather::xTask::eAreaInside(&circle).GetPath(Handle(), b, Vec2(10, nan)));
}

}  // namespace
