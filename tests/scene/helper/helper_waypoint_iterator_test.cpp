/*
 * Checks the iterator that follows a route from waypoint to waypoint: starting, stepping, turning
 * round, pausing, and storing and loading its position. Each test first adds waypoints by name
 * with the names they lead to, then starts a route at one of them. The text dump is the main means
 * of comparison, as it shows the whole position at once.
 */
#include "scene/helper/helper_waypoint_iterator.h"

#include <gtest/gtest.h>

#include "scene/entity/entity.h"
#include "support/sdl_text.h"
#include "waypoint_support.h"

namespace {

using xHelper::eRemapableId;
using xHelper::xWaypoint::eIterator;
using xTest::eWaypointTest;

TEST_F(eWaypointTest, ARouteWithoutTransitionsHasNoNextAndOnePoint)
{
    Add("alone", {})->Position(Vec3(2, 3, 0));
    eIterator route;
    route.Start("alone", nullptr);
    EXPECT_TRUE(route.CanMove());
    EXPECT_TRUE(route.Next().empty());
    Vec3 points[3];
    // The return value says how many entries were filled; the rest of the array must not be read.
    ASSERT_EQ(route.GetMovePosition(points), 1);
    EXPECT_FLOAT_EQ(points[0].x, 2);
    route.Start("nowhere", nullptr);
    EXPECT_FALSE(route.Active());
}

TEST_F(eWaypointTest, ARouteWalksAheadAndTurnsRound)
{
    Add("a", {"b"});
    Add("b", {"c"});
    Add("c", {"d"});
    Add("d", {});
    eIterator route;
    route.Start("a", nullptr);
    Vec3 points[3];
    EXPECT_EQ(route.GetMovePosition(points), 3);
    route.MoveNext();
    route.MoveNext();
    // The dump gives the starting waypoint, then from, to in brackets, and next. The start has to
    // = a; one step makes that a, (b), c, and the second b, (c), d.
    EXPECT_EQ(route.GetDump(), "a: b -> (c) -> d");
    // Backward: to becomes from (b), the reverse search gives a, and the walk
    // steps back once more.
    route.Direction(xHelper::xWaypoint::backward);
    EXPECT_EQ(route.To(), eRemapableId("a"));
    EXPECT_EQ(route.Next(), eRemapableId("b"));
    route.Pause();
    EXPECT_EQ(route.GetDump(), "a:  <<- (a) <<- b [backward] [suspended]");
    EXPECT_FALSE(route.CanMove());
    route.Resume();
    EXPECT_EQ(eIterator().GetDump(), "");
}

TEST_F(eWaypointTest, ARouteStoresOnlyWhatAppliesInItsOrder)
{
    Add("a", {"b"});
    Add("b", {"c"});
    Add("c", {"a"});
    xEntity::eEntity walker;
    walker.Id(xEntity::eEntityId(7));
    eIterator route;
    route.Start("a", &walker);
    route.MoveNext();
    route.MoveNext();
    route.Pause();
    route.Direction(xHelper::xWaypoint::backward);
    EXPECT_EQ(route.GetDump(), "a: c <<- (a) <<- b [backward] [suspended]");
    const string stored = xTest::Written([&](auto& w) { route.Store(w); });
    const char* order[] = {"{actor 7}", "{first \"a\"}", "{from", "{to", "{next", "{suspended}", "{direction backward}"};
    size_t at = 0;
    for (const char* item : order) {
        // Each search begins where the previous item was found, so an item written too early is
        // not found and the test fails.
        const size_t found = stored.find(item, at);
        ASSERT_NE(found, string::npos) << item << " in " << stored;
        at = found;
    }
    EXPECT_EQ(xTest::Written([](auto& w) { eIterator().Store(w); }), "");

    // Read back in any order; an actor no entity has is none, an unknown
    // direction -1, and what is absent stays.
    eIterator loaded;
    xTest::eTextReader in("{direction sideways} {to \"b\"} {suspended} {actor 9}");
    loaded.Load(in.reader);
    EXPECT_EQ(loaded.To(), eRemapableId("b"));
    EXPECT_TRUE(loaded.Suspended());
    EXPECT_EQ(loaded.Actor(), nullptr);
    // Compared as a number, because -1 is neither forward nor backward.
    EXPECT_EQ(int(loaded.Direction()), -1);
    EXPECT_FALSE(loaded.Active());
    Vec3 points[3];
    loaded.UpdateWaypoints();
    EXPECT_EQ(loaded.GetMovePosition(points), 1);
    xTest::eTextReader back(stored);
    eIterator again;
    again.Load(back.reader);
    // The dump leaves out the actor, so this compares the route, its direction and the pause.
    EXPECT_EQ(again.GetDump(), route.GetDump());
}

}  // namespace
