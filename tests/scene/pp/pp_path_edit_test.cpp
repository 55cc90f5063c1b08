// The waypoint path after planning: length, points along it, cuts, joins,
// duplicates, and the straight shortcuts priced in a small world.
#include <gtest/gtest.h>

#include <vector>

#include "pp_support.h"
#include "scene/pp/internal/pp_scratch.h"
#include "scene/pp/pp_path.h"

namespace {

using xPather::eHandle;
using xPather::ePath;
using xPather::eWaypoint;

// Points run from the destination to the start, each with the cost from the start up to it, so
// index 0 carries the cost of the whole path.
class PatherPathTest : public xTest::ePatherWorld {
protected:
    // A path set up over the points, given from the destination back.
    ePath Path(const std::vector<eWaypoint>& points, bool valid = true) const
    {
        ePath path;
        for (const eWaypoint& p : points)
            path.Add(p);
        // Adding points does not make a path valid; Setup does, with at least two points. The
        // total handed over is the destination's cost, and the empty check keeps points[0] from
        // being read when there is none.
        if (valid)
            path.Setup(eHandle(foot), points.empty() ? 0 : points[0].cost);
        return path;
    }
    static std::vector<Vec2> Positions(const ePath& path)
    {
        std::vector<Vec2> out;
        for (const eWaypoint& p : path.Points())
            out.push_back(p.position);
        return out;
    }
};

TEST_F(PatherPathTest, PositionsAlongTheWayAndCuts)
{
    ePath path = Path({{Vec2(10, 0), 10}, {Vec2(0, 0), 0}});
    Vec2 out(-7, -7);
    EXPECT_EQ(path.Length(), 10);
    // The full length already counts as past the end: at 10 of 10 the call returns false and
    // leaves out alone, which the odd start value (-7, -7) shows.
    EXPECT_FALSE(path.GetPosition(out, 10));
    EXPECT_EQ(out, Vec2(-7, -7));
    ASSERT_TRUE(path.GetPosition(out, 4));
    EXPECT_EQ(out, Vec2(4, 0));
    ASSERT_TRUE(path.GetPosition(out, 0));
    EXPECT_EQ(out, Vec2(0, 0));
    // A negative distance is accepted and extends the first leg backwards, so only the far end
    // limits the argument.
    ASSERT_TRUE(path.GetPosition(out, -2));  // behind the start
    EXPECT_EQ(out, Vec2(-2, 0));
    // The cut point becomes the new destination, and the total cost follows it: 10 falls to 4.
    path.Shorten(4);
    ASSERT_EQ(path.Points().size(), 2u);
    EXPECT_EQ(path.Points()[0].position, Vec2(4, 0));
    EXPECT_EQ(path.Points()[0].cost, 4);
    EXPECT_EQ(path.Cost(), 4);
    path.Shorten(9);  // beyond the length now
    EXPECT_EQ(path.Points()[0].position, Vec2(4, 0));

    // Equal waypoints do not stop the walk; a cut drops what lies beyond.
    ePath bent = Path({{Vec2(4, 4), 8}, {Vec2(4, 0), 4}, {Vec2(4, 0), 4}, {Vec2(0, 0), 0}});
    // The legs measure 4, 0 and 4. A distance of 6 uses 4 on the first, nothing between the equal
    // points and 2 on the last, which gives (4, 2).
    ASSERT_TRUE(bent.GetPosition(out, 6));
    EXPECT_EQ(out, Vec2(4, 2));
    // Distance 2 falls on the first leg, so the three points beyond it give way to the single
    // point (2, 0) with cost 2.
    bent.Shorten(2);
    EXPECT_EQ(Positions(bent), (std::vector<Vec2>{Vec2(2, 0), Vec2(0, 0)}));
    EXPECT_EQ(bent.Cost(), 2);
}

TEST_F(PatherPathTest, APathNotValidIsLeftAsItIs)
{
    // The two ways to be invalid: two points without Setup, and Setup with a single point. Every
    // edit must then do nothing, even Attach with a valid path.
    for (ePath path : {Path({{Vec2(10, 0), 10}, {Vec2(0, 0), 0}}, false), Path({{Vec2(10, 0), 10}})}) {
        const std::vector<Vec2> before = Positions(path);
        Vec2 out(1, 1);
        EXPECT_EQ(path.Length(), 0);
        EXPECT_FALSE(path.GetPosition(out, 1));
        path.Shorten(1);
        path.Smooth();
        path.Optimize();
        path.Undupe();
        path.Attach(Path({{Vec2(20, 0), 10}, {Vec2(10, 0), 0}}));
        EXPECT_EQ(Positions(path), before);
    }
}

TEST_F(PatherPathTest, AttachContinuesWithTheNextPathsCosts)
{
    ePath path = Path({{Vec2(10, 0), 10}, {Vec2(0, 0), 0}});
    // Its start differs from this path's end and still goes.
    path.Attach(Path({{Vec2(20, 5), 7}, {Vec2(15, 0), 3}, {Vec2(11, 0), 0}}));
    // The attached path loses its own start (11, 0), and this path's end (10, 0) stays as the
    // joint. The end's cost of 10 is added to what is taken over: 3 becomes 13 and 7 becomes 17.
    EXPECT_EQ(Positions(path), (std::vector<Vec2>{Vec2(20, 5), Vec2(15, 0), Vec2(10, 0), Vec2(0, 0)}));
    EXPECT_EQ(path.Points()[0].cost, 17);
    EXPECT_EQ(path.Points()[1].cost, 13);
    EXPECT_EQ(path.Cost(), 17);
    // With itself.
    ePath twice = Path({{Vec2(10, 0), 10}, {Vec2(0, 0), 0}});
    // Source and target are the same list here, so Attach must not read points or costs that it
    // has already changed.
    twice.Attach(twice);
    EXPECT_EQ(Positions(twice), (std::vector<Vec2>{Vec2(10, 0), Vec2(10, 0), Vec2(0, 0)}));
    EXPECT_EQ(twice.Cost(), 20);
}

TEST_F(PatherPathTest, UndupeKeepsTheWaypointNearerTheDestination)
{
    ePath path = Path({{Vec2(5, 5), 9}, {Vec2(5, 5), 8}, {Vec2(1, 1), 2}, {Vec2(1, 1), 1}, {Vec2(0, 0), 0}});
    // Of the equal pairs, the first listed stays: 9 over 8 and 2 over 1. Keeping the destination's
    // own entry also keeps the total cost right.
    path.Undupe();
    ASSERT_EQ(path.Points().size(), 3u);
    EXPECT_EQ(path.Points()[0].cost, 9);
    EXPECT_EQ(path.Points()[1].cost, 2);
    ePath still = Path({{Vec2(3, 3), 2}, {Vec2(3, 3), 1}, {Vec2(3, 3), 0}});
    // When all points coincide nothing is removed; merging them would leave one point, and that
    // path would no longer be valid.
    still.Undupe();
    EXPECT_EQ(still.Points().size(), 3u);
}

TEST_F(PatherPathTest, StraightShortcutsAreTakenWhereTheyArePassable)
{
    // 1.5 times the planned stretch must exceed the straight cost.
    const ePath probe = Path({{Vec2(30, 10), 20}, {Vec2(10, 10), 0}});
    // The straight line is 20 long over ground without extra cost. 1.5 * 13.34 = 20.01 exceeds
    // that, while 1.5 * 13.33 = 19.995 does not.
    EXPECT_TRUE(probe.IsPassable({Vec2(10, 10), 0}, {Vec2(30, 10), 13.34f}));
    EXPECT_FALSE(probe.IsPassable({Vec2(10, 10), 0}, {Vec2(30, 10), 13.33f}));

    const std::vector<eWaypoint> zigzag = {
        {Vec2(40, 10), 40}, {Vec2(30, 14), 30}, {Vec2(20, 6), 20}, {Vec2(15, 14), 10}, {Vec2(10, 10), 0}};
    ePath open = Path(zigzag);
    open.Optimize();
    EXPECT_EQ(Positions(open), (std::vector<Vec2>{Vec2(40, 10), Vec2(10, 10)}));
    // The straight line is only 30 long, but the planned cost of 40 stays: dropping points does
    // not price the path again.
    EXPECT_EQ(open.Cost(), 40);

    // A wall across the middle blocks every shortcut over it.
    Obstacle(Vec2(25, 10), 6, 0, nullptr);
    ePath walled = Path({{Vec2(40, 10), 40}, {Vec2(25, 30), 20}, {Vec2(10, 10), 0}});
    // By cost alone the shortcut would pass, as 1.5 * 40 = 60 exceeds its length of 30. Only the
    // wall, which covers x from 19 to 31 on that line, keeps the detour.
    walled.Optimize();
    EXPECT_EQ(walled.Points().size(), 3u);
    // The midpoint of the two neighbours is (25, 10), the centre of the wall, so the inner point
    // stays.
    walled.Smooth();
    EXPECT_EQ(Positions(walled), (std::vector<Vec2>{Vec2(40, 10), Vec2(25, 30), Vec2(10, 10)}));

    // Smoothing moves inner points only, to the midpoints it may.
    ePath bend = Path({{Vec2(40, 40), 60}, {Vec2(40, 30), 50}, {Vec2(30, 30), 40}, {Vec2(30, 40), 30}});
    bend.Smooth();
    EXPECT_EQ(bend.Points().front().position, Vec2(40, 40));
    EXPECT_EQ(bend.Points().back().position, Vec2(30, 40));
    // Each step takes the point its neighbour was moved to.
    EXPECT_EQ(bend.Points()[1].position, Vec2(35, 35));
    // Halfway between the moved (35, 35) and (30, 40). With the old neighbour (40, 30) the result
    // would be (35, 35) instead.
    EXPECT_EQ(bend.Points()[2].position, Vec2(32.5f, 37.5f));
    EXPECT_EQ(bend.Points()[1].cost, 50);
}

TEST(PatherScratchTest, ANestedCallHasAListOfItsOwn)
{
    xPather::xInternal::eScratch<eWaypoint> outer;
    outer->push_back({Vec2(1, 1), 1});
    {
        xPather::xInternal::eScratch<eWaypoint> inner;
        // Two live guards must never share a list, or the nested call would overwrite its caller's
        // points.
        EXPECT_NE(&*inner, &*outer);
        EXPECT_TRUE(inner->empty());
        inner->push_back({Vec2(2, 2), 2});
    }
    ASSERT_EQ(outer->size(), 1u);
    EXPECT_EQ(outer->front().position, Vec2(1, 1));
    std::vector<eWaypoint>* kept = &*outer;
    xPather::xInternal::eScratch<eWaypoint> next;
    // The end of the inner guard must not release the outer list, so a guard taken now still gets
    // a different one.
    EXPECT_NE(&*next, kept);
}

}  // namespace
