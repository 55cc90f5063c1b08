// The scene extender "networks": obstacle ids over all networks, the
// obstacle map, switching obstacles, land changes and outline order.
#include "scene/pp/pp_networks.h"

#include <gtest/gtest.h>

#include <memory>

#include "geometry/bounding_object.h"
#include "pp_support.h"
#include "scene/pp/pp_network_mapper.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"

namespace {

using xPather::eObstacleId;
using xPather::xNetwork::eNetwork;
using xPather::xNetwork::eNetworksExtender;
using xScene::eExtender;
using eBox = xGeometry::eBoundingTemplate<xGeometry::eBox2>;

// The pather test world with two networks: "foot" on "n" and "cart"
// (which ignores hedges) on "m".
class PathNetworksTest : public xTest::ePatherWorld {
protected:
    // Both profiles must be set up before BuildNetworks. The networks are sorted by name, so in
    // all these tests index 0 is "m" with the cart and index 1 is "n" with "foot".
    PathNetworksTest()
    {
        auto& foot = const_cast<xPather::eProfile&>(*xPather::Profile("foot"));
        foot.usesNetwork = true;
        foot.networkName = "n";
        auto cart = std::make_unique<xPather::eProfile>("cart");
        cart->usesNetwork = true;
        cart->networkName = "m";
        // One cost for each obstacle class in the order of the class table: walls block the cart
        // and hedges cost it nothing.
        cart->ObstacleCosts() = {100000, 0};
        // Land the cart cannot cross gives its network terrain obstacles.
        xPather::eProfiles::Get().Add(std::move(cart));
        networks = eNetworksExtender::Get();
        networks->BuildNetworks();
        shapeA.min = Vec2(10, 10), shapeA.max = Vec2(12, 12);
        shapeB.min = Vec2(20, 10), shapeB.max = Vec2(22, 12);
    }

    const eNetwork& Network(size_t index) const { return *networks->Networks()[index]; }
    // Goes the two steps from a global id to an obstacle: the map gives the slot that the id has
    // in this network, and the network gives what is stored there. The same id may have different
    // slots in different networks.
    const xPather::xNetwork::eObstacle* Obstacle(int id, size_t network) const
    {
        return Network(network).Obstacle(networks->Slot(id, network));
    }

    // Members and not locals of a test, because the networks store the address of an inserted
    // shape.
    eBox shapeA, shapeB;
    eNetworksExtender* networks = nullptr;
};

TEST_F(PathNetworksTest, InsertedObstacleEntersEveryNetworkItMattersTo)
{
    const eObstacleId wall = xPather::ObstacleId("wall"), hedge = xPather::ObstacleId("hedge");
    const int a = xPather::xNetwork::InsertObstacle(&shapeA, &mover, wall);
    const int b = xPather::xNetwork::InsertObstacle(&shapeB, nullptr, hedge);
    // Even an obstacle without a class uses up an id, so the caller always gets something to
    // remove later.
    const int none = xPather::xNetwork::InsertObstacle(&shapeB, nullptr, eObstacleId());
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(none, 2);
    EXPECT_EQ(networks->E_Name(), string("networks"));
    for (size_t n = 0; n < 2; ++n) {
        ASSERT_NE(Obstacle(a, n), nullptr);
        EXPECT_EQ(Obstacle(a, n)->shape, &shapeA);
        EXPECT_EQ(Obstacle(a, n)->owner, &mover);
        EXPECT_EQ(Obstacle(a, n)->cost[0], 100000);
        EXPECT_NE(Obstacle(a, n)->classFlags, 0);
        EXPECT_FALSE(Obstacle(a, n)->Disabled());
        // Class 255: an id, and -1 in every column.
        EXPECT_EQ(networks->Slot(none, n), -1);
    }
    // The hedge costs the cart nothing: no slot in "m" (index 0).
    EXPECT_EQ(networks->Slot(b, 0), -1);
    ASSERT_NE(Obstacle(b, 1), nullptr);
    // The cost is stored by profile slot, and "foot" is the first profile of its network.
    EXPECT_EQ(Obstacle(b, 1)->cost[0], 5);
    // Queued, not yet cut in.
    EXPECT_FALSE(Network(1).dirtyBoxes.empty());
}

TEST_F(PathNetworksTest, DisableSwitchesTheObstacleInEveryNetwork)
{
    // Two walls with the same owner and class, so that only the id tells them apart when one is
    // switched.
    const int a = xPather::xNetwork::InsertObstacle(&shapeA, &mover, xPather::ObstacleId("wall"));
    const int b = xPather::xNetwork::InsertObstacle(&shapeB, &mover, xPather::ObstacleId("wall"));
    xPather::xNetwork::DisableObstacle(&shapeA, a, true);
    for (size_t n = 0; n < 2; ++n) {
        EXPECT_TRUE(Obstacle(a, n)->Disabled());
        EXPECT_FALSE(Obstacle(b, n)->Disabled());
    }
    xPather::xNetwork::DisableObstacle(&shapeA, a, false);
    for (size_t n = 0; n < 2; ++n)
        EXPECT_FALSE(Obstacle(a, n)->Disabled());
    // Ids without an obstacle change nothing.
    for (int id : {-1, 2, 1000})
        xPather::xNetwork::DisableObstacle(&shapeA, id, true);
    // The shape passed with those ids was that of obstacle a, so a switch that went by the shape
    // would have disabled it here.
    EXPECT_FALSE(Obstacle(a, 0)->Disabled());
}

TEST_F(PathNetworksTest, RemovedIdIsFreedOnceAndUsedAgain)
{
    const int a = xPather::xNetwork::InsertObstacle(&shapeA, &mover, xPather::ObstacleId("wall"));
    const int b = xPather::xNetwork::InsertObstacle(&shapeB, &mover, xPather::ObstacleId("wall"));
    // Read before the removal, since afterwards the map answers -1 and the old slots could no
    // longer be found.
    const int slots[2] = {networks->Slot(a, 0), networks->Slot(a, 1)};
    xPather::xNetwork::RemoveObstacle(&shapeA, a);
    for (size_t n = 0; n < 2; ++n)
        EXPECT_EQ(Network(n).Obstacle(slots[n]), nullptr);
    EXPECT_EQ(networks->Slot(a, 0), -1);
    // A second removal, and ids never given, leave the table as it is: the
    // freed id is handed out once only.
    for (int id : {a, -1, 7000})
        xPather::xNetwork::RemoveObstacle(&shapeA, id);
    const int c = xPather::xNetwork::InsertObstacle(&shapeA, nullptr, xPather::ObstacleId("wall"));
    // Were the id freed twice, this second insertion would get 0 again and share a row with the
    // first. It has to get 2, the next id not yet given.
    const int d = xPather::xNetwork::InsertObstacle(&shapeA, nullptr, xPather::ObstacleId("wall"));
    EXPECT_EQ(c, a);
    EXPECT_EQ(d, 2);
    // The neighbour keeps its slot through all the removals.
    EXPECT_NE(networks->Slot(b, 1), -1);
    // The freed slot is taken again, last in first out.
    EXPECT_EQ(networks->Slot(c, 1), slots[1]);
    // Two live obstacles must not share a slot, even with the same shape and class.
    EXPECT_NE(networks->Slot(c, 1), networks->Slot(d, 1));
}

TEST_F(PathNetworksTest, ChangedLandIsQueuedInEveryNetwork)
{
    const xGeometry::eBox2 first{Vec2(0, 0), Vec2(4, 4)};
    const xGeometry::eBox2 second{Vec2(-2, 1), Vec2(3, 9)};
    xPather::xNetwork::OnLandscapeChanged(first);
    // The second area overlaps the first, yet both are expected as separate entries in the order
    // of the calls and are not merged into one box.
    xPather::xNetwork::OnLandscapeChanged(second);
    for (size_t n = 0; n < 2; ++n) {
        const auto& areas = Network(n).landscapeChanges;
        ASSERT_EQ(areas.size(), 2u);
        EXPECT_EQ(areas[0].max.x, 4);
        EXPECT_EQ(areas[1].min.x, -2);
        EXPECT_EQ(areas[1].max.y, 9);
    }
}

TEST_F(PathNetworksTest, AClockwisePolygonIsReportedAndTurnedRound)
{
    xGeometry::eBoundingTemplate<xGeometry::ePolygon2> polygon;
    // The vertices go up, right and down, which is clockwise. The error is reported, but the
    // obstacle is inserted all the same, with the first id 0, since the lambda drops the returned
    // one.
    polygon.Set({Vec2(30, 30), Vec2(30, 34), Vec2(34, 34), Vec2(34, 30)}, Vec2(32, 32));
    EXPECT_NE(xTest::ErrorTextOf([&] { xPather::xNetwork::InsertObstacle(&polygon, nullptr, xPather::ObstacleId("wall")); })
                  .find("need vertices in CCW order"),
              string::npos);
    // In place in every network, counter-clockwise and enlarged.
    const int id = 0;
    for (size_t n = 0; n < 2; ++n) {
        const auto* obstacle = Obstacle(id, n);
        ASSERT_NE(obstacle, nullptr);
        const auto& v = obstacle->outline;
        // The sum over the edges is twice the signed area and is positive for counter-clockwise
        // order. The plain square of side 4 would give 32, or -32 in the order passed in.
        float area = 0;
        for (size_t k = 0; k < v.size(); ++k)
            area += v[k].x * v[(k + 1) % v.size()].y - v[(k + 1) % v.size()].x * v[k].y;
        EXPECT_GT(area, 0);
        // The outline has to lie outside the polygon's own 30 to 34. Turning the order without
        // also turning the edge normals would shrink the shape.
        EXPECT_LT(obstacle->box.min.x, 30);
        EXPECT_GT(obstacle->box.max.x, 34);
    }
}

TEST_F(PathNetworksTest, ADumpOfANetworkThatIsNotThereWritesItsErrorLine)
{
    // There are two networks, so 2 is the first index past the end.
    for (int index : {-1, 2, 100}) {
        xTest::eConsoleCapture console;
        networks->Dump(index);
        EXPECT_NE(console.Text().find("PP_Network: dump failed, invalid network no"), string::npos) << index;
        EXPECT_EQ(console.Text().find("dump done"), string::npos);
    }
    // Costs of 100000 and more read "x"; lines end in CR LF.
    const string text = Network(1).DumpText();
    // A corner cell's node sits between its two portals' middles.
    EXPECT_EQ(text.substr(0, 37), "node #0 cost 1 center -492.5 -492.5\r\n");
    EXPECT_NE(text.find("\r\nportal #0 n0 "), string::npos);
    const auto wall = std::make_unique<eBox>();
    wall->min = Vec2(52, 52), wall->max = Vec2(58, 58);
    xPather::xNetwork::InsertObstacle(wall.get(), nullptr, xPather::ObstacleId("wall"));
    // Without this the wall would still be waiting in the queue and the dump would show the uncut
    // cell.
    networks->Networks()[1]->ApplyPendingChanges();
    EXPECT_NE(Network(1).DumpText().find(" cost x center 55 55\r\n"), string::npos);
}

TEST_F(PathNetworksTest, AZoneAreaWhoseOwnerHasNoZonesIsReportedAtBuild)
{
    // The base class has to be named, because the fixture's own Obstacle(id, network) hides the
    // function of the world.
    ePatherWorld::Obstacle(Vec2(30, 30), 2, 0, &other);
    EXPECT_NE(xTest::ErrorTextOf([&] { networks->BuildNetworks(); })
                  .find("creating zone-pnet bridge for entity: extender not found"),
              string::npos);
    // The networks there hold no half-made node.
    for (const auto& network : networks->Networks())
        EXPECT_EQ(network->GetNode(Vec2(30, 30)), nullptr);
}

TEST(PathNetworkMapTest, IdsComeFromZeroUpAndBadSizesAreReported)
{
    // Bad sizes are reported through the error handler, so it has to be one that throws for the
    // duration of the test.
    xTest::eThrowingHandlerGuard errors;
    xPather::xNetwork::eObstacleMap map;
    const struct {
        int width, rows;
        const char* error;
    } bad[] = {
        {0, 5, "pp_network.obstacle_map: positive width required"},
        {-1, 5, "pp_network.obstacle_map: positive width required"},
        {1, -1, "pp_network.obstacle_map: initial size must be >= 0"},
    };
    for (const auto& c : bad)
        EXPECT_NE(xTest::ErrorTextOf([&] { map.Init(c.width, c.rows); }).find(c.error), string::npos) << c.width;
    // Two columns and three rows, so the ids 0 to 2 come from the rows made here.
    map.Init(2, 3);
    EXPECT_EQ(map.Take(), 0);
    EXPECT_EQ(map.Take(), 1);
    EXPECT_EQ(map.Take(), 2);
    // Beyond the initial rows a fresh row of -1.
    EXPECT_EQ(map.Take(), 3);
    EXPECT_EQ(map.Row(3)[1], -1);
    // Leaves a mark in the row, so that the check after the release shows that freeing resets the
    // columns to -1. Otherwise the next holder of the id would inherit a foreign slot.
    map.Row(1)[0] = 7;
    map.Release(1);
    // The second release must not list the id again. The two calls of Take that follow give 1 and
    // then the new id 4, not 1 twice.
    map.Release(1);
    EXPECT_EQ(map.Row(1)[0], -1);
    EXPECT_EQ(map.Take(), 1);
    EXPECT_EQ(map.Take(), 4);
    // The ids 0 to 4 have been given, so 5 is the first one out of range.
    EXPECT_NE(xTest::ErrorTextOf([&] { map.Row(5); }).find("pp_network.obstacle_map: id out of range"), string::npos);
    map.Clear();
    EXPECT_EQ(map.Size(), 0);
    EXPECT_EQ(map.Width(), 0);
}

TEST(PathNetworksCreationTest, TheSceneMakesItsNetworksOnFirstUse)
{
    xScene::eExtenders extenders;
    xScene::SetCurrent(&extenders, nullptr);
    const auto* info = eExtender::E_FindInfo("networks");
    ASSERT_NE(info, nullptr);
    const int id = info->id;
    // Looking for the extender does not create it; the land change below does.
    EXPECT_EQ(eExtender::SE_Find(id), nullptr);
    xPather::xNetwork::OnLandscapeChanged({Vec2(0, 0), Vec2(1, 1)});
    EXPECT_NE(dynamic_cast<eNetworksExtender*>(eExtender::SE_Find(id)), nullptr);
    // The extenders are deleted while they are still current, and the current scene is cleared
    // last. The object is local, so a pointer left behind would dangle for the tests that follow.
    extenders.Delete();
    xScene::SetCurrent(nullptr, nullptr);
}

TEST(PathNetworksOutsideSceneTest, CallsWithoutASceneDoNothing)
{
    // The rest is meaningless if another test has left a scene behind, so this stops at once.
    ASSERT_EQ(xScene::CurrentExtenders(), nullptr);
    EXPECT_EQ(eNetworksExtender::Get(), nullptr);
    // Without a scene there is no map to take an id from, and the answer is -1. The null shape
    // must not be touched on the way.
    EXPECT_EQ(xPather::xNetwork::InsertObstacle(nullptr, nullptr, eObstacleId(0)), -1);
    xPather::xNetwork::RemoveObstacle(nullptr, 0);
    xPather::xNetwork::DisableObstacle(nullptr, 0, true);
    xPather::xNetwork::OnLandscapeChanged({Vec2(0, 0), Vec2(1, 1)});
}

}  // namespace
