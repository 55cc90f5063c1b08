// Path networks over the pather test world: cells, nodes and portals, the
// profile slots, the outlines and the clipping of shared boundaries.
#include "scene/pp/pp_network.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "geometry/bounding_object.h"
#include "pp_support.h"
#include "scene/pp/internal/pp_network_geometry.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_handle.h"
#include "scene/pp/pp_networks.h"
#include "support/console_capture.h"
#include "support/setting_guard.h"

namespace {

using xPather::xNetwork::eNetwork;
using xPather::xNetwork::eNetworksExtender;
using xPather::xNetwork::eNode;
using xPather::xNetwork::kBlocked;
using eBox = xGeometry::eBoundingTemplate<xGeometry::eBox2>;
using eCircle = xGeometry::eBoundingTemplate<xGeometry::eCircle2>;

// The test world with "foot" (radius 1) on network "n": the grid spans the
// world (-500, -500)-(500, 500) in cells of 10.
class PathNetworkTest : public xTest::ePatherWorld {
protected:
    // Marks "foot" before a test builds anything, because BuildNetworks makes its networks from
    // the names that the profiles carry.
    PathNetworkTest()
    {
        Foot().usesNetwork = true;
        Foot().networkName = "n";
    }
    // The lookup hands out a const profile, so the cast is what lets a test change the world's own
    // "foot" in place. The pointer is dereferenced unchecked: the world must have defined "foot".
    static xPather::eProfile& Foot() { return const_cast<xPather::eProfile&>(*xPather::Profile("foot")); }
    eNetworksExtender& Networks() { return *eNetworksExtender::Get(); }
    // Returns the network at index 0, which is "n" as long as no profile names a network that
    // sorts before it. With no network at all, at(0) throws instead of reading past the end.
    eNetwork& Build()
    {
        Networks().BuildNetworks();
        return *Networks().Networks().at(0);
    }
    // The first corner must be the lower one, since nothing here sorts the coordinates. An
    // obstacle refers to the shape it was given, so the caller has to hold the returned pointer as
    // long as the obstacle is in a network.
    static std::unique_ptr<eBox> Box(float x0, float y0, float x1, float y1)
    {
        auto box = std::make_unique<eBox>();
        box->min = Vec2(x0, y0);
        box->max = Vec2(x1, y1);
        return box;
    }
    // Every portal lists its nodes and every node its portals.
    static void ExpectLinked(const eNetwork& network)
    {
        // The walk goes from the portals to the nodes. An entry with a negative node0 joins
        // nothing and is passed over; in the others both node numbers are used as indices, so
        // node1 must be valid whenever node0 is.
        for (size_t p = 0; p < network.portals.size(); ++p) {
            const auto& portal = network.portals[p];
            if (portal.node0 < 0)
                continue;
            for (int n : {portal.node0, portal.node1}) {
                const auto& list = network.nodes[size_t(n)].portals;
                EXPECT_NE(std::find(list.begin(), list.end(), int(p)), list.end()) << p;
            }
        }
    }
};

TEST_F(PathNetworkTest, AnOpenCellIsOneNodeAtItsCentreWithFourPortals)
{
    const eNetwork& network = Build();
    // The world is 1000 wide, so cells of 10 give 1000 / 10 = 100, and one more takes the far
    // border.
    EXPECT_EQ(network.width, 101);
    EXPECT_EQ(network.height, 101);
    // The radius 1 of "foot" plus a margin of 0.005. Inserted shapes are enlarged by this amount,
    // which the box coordinates in the tests below take into account.
    EXPECT_FLOAT_EQ(network.clearance, 1.005f);
    const eNode* node = network.GetNode(Vec2(55, 57));
    ASSERT_NE(node, nullptr);
    // Cell takes grid indices, not positions: the cell from 50 to 60 has the index (50 + 500) / 10
    // = 55, which happens to equal its centre coordinate.
    EXPECT_EQ(network.Cell(55, 55)->nodes.size(), 1u);
    EXPECT_NEAR(node->center.x, 55, 1e-3f);
    EXPECT_NEAR(node->center.y, 55, 1e-3f);
    ASSERT_EQ(node->portals.size(), 4u);
    for (int p : node->portals) {
        // Centre to border to the next centre: 5 + 5 on free ground.
        EXPECT_NEAR(network.portals[size_t(p)].cost[0], 10, 1e-3f);
        EXPECT_NEAR(network.portals[size_t(p)].direction.Norm(), 10, 1e-3f);
    }
    EXPECT_EQ(node->cost[0], 1);
    // Off the grid there is no node: the pointer lookup answers null and the number lookup -1, so
    // callers must test before they index.
    EXPECT_EQ(network.GetNode(Vec2(-600, 0)), nullptr);
    EXPECT_EQ(network.NodeId(Vec2(0, 600)), -1);
    ExpectLinked(network);
}

TEST_F(PathNetworkTest, EightProfilesFillTheSlotsAndANinthIsRefused)
{
    // With "foot" in front, p1 to p8 make nine profiles for one network. p1 to p7 take the slots 1
    // to 7, and p8 is the one left over.
    for (int i = 1; i < 9; ++i) {
        auto profile = std::make_unique<xPather::eProfile>("p" + std::to_string(i));
        profile->usesNetwork = true;
        profile->networkName = "n";
        // The radii grow with the number, p7 having 7 * 0.25 = 1.75 and p8 8 * 0.25 = 2, so the
        // network's maxRadius shows whether the refused profile was counted.
        profile->radius = float(i) * 0.25f;
        xPather::eProfiles::Get().Add(std::move(profile));
    }
    // The capture has to stand before the build, as the message about the surplus profile is
    // written during it.
    xTest::eConsoleCapture console;
    const eNetwork& network = Build();
    EXPECT_EQ(network.Slots(), 8);
    const auto& profiles = xPather::eProfiles::Get().Profiles();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(profiles[size_t(i)]->NetworkSlot(), i);
        EXPECT_EQ(profiles[size_t(i)]->network, &network);
    }
    // A refused profile still has usesNetwork set, so that flag alone does not prove a network:
    // the slot is -1 and the pointer null.
    EXPECT_EQ(profiles[8]->NetworkSlot(), -1);
    EXPECT_EQ(profiles[8]->network, nullptr);
    // The largest radius of the eight, not the ninth's 2.25.
    EXPECT_FLOAT_EQ(network.maxRadius, 1.75f);
    EXPECT_NE(console.Text().find("Too many profiles assigned to network 'n' (8 max)"), string::npos);
}

TEST_F(PathNetworkTest, NetworksFollowTheSortedNamesAndNeedAHeightmap)
{
    auto other = std::make_unique<xPather::eProfile>("cart");
    other->usesNetwork = true;
    // "m" is added after "n" but sorts before it, so index 0 here can come from the sorting and
    // not from the order of the profiles. For the same reason this test does not use Build(),
    // which returns index 0.
    other->networkName = "m";
    xPather::eProfiles::Get().Add(std::move(other));
    Networks().BuildNetworks();
    ASSERT_EQ(Networks().Networks().size(), 2u);
    EXPECT_EQ(Networks().Networks()[0]->name, "m");
    EXPECT_EQ(Networks().Networks()[1]->name, "n");
    EXPECT_EQ(Networks().Networks()[1]->index, 1);
    // The obstacle map has one column for each network.
    EXPECT_EQ(Networks().Map().Width(), 2);
    // The scene's destruction event discards them; without land none come.
    Networks().Discard();
    EXPECT_EQ(Foot().network, nullptr);
    // The land is taken away for one build and put back at the end. The checks between are
    // EXPECTs, which do not leave the test, so a failure cannot skip the restoring line.
    xPather::xInternal::SetLand(nullptr);
    Networks().BuildNetworks();
    EXPECT_TRUE(Networks().Networks().empty());
    xPather::xInternal::SetLand(&land);
}

TEST_F(PathNetworkTest, AGridCellSizeOrSideOutOfRangeGivesNoCells)
{
    // Zero and a negative size cannot divide the world; 0.001 can, but would ask for 1000 / 0.001
    // = 1000000 cells on a side.
    for (float size : {0.0f, -3.0f, 0.001f}) {
        xTest::eSetting<float> grid("g_pnetGridSize", size);
        xTest::eConsoleCapture console;
        const eNetwork& network = Build();
        EXPECT_EQ(network.width, 0) << size;
        EXPECT_TRUE(network.cells.empty());
        EXPECT_EQ(network.GetNode(Vec2(0, 0)), nullptr);
        EXPECT_NE(console.Text().find("Network 'n'"), string::npos);
        // Obstacles find no cells to enter.
        const auto box = Box(0, 0, 1, 1);
        // The insertion itself is allowed and its result can be looked up, but the column of this
        // network reads -1. The box may therefore die at the end of the pass.
        EXPECT_EQ(Networks().Slot(xPather::xNetwork::InsertObstacle(box.get(), nullptr, xPather::ObstacleId("wall")), 0), -1);
    }
}

TEST_F(PathNetworkTest, AWallBlocksTheNodesInsideItAndTheirPortals)
{
    eNetwork& network = Build();
    // Enlarged by 1.005 the wall covers 50.995 to 59.005 on both axes. It stays within the cell
    // from 50 to 60 and leaves a narrow free rim around it.
    const auto wall = Box(52, 52, 58, 58);
    const int id = xPather::xNetwork::InsertObstacle(wall.get(), nullptr, xPather::ObstacleId("wall"));
    // Inserting only queues the area; the cell is cut when the pending changes are applied, and
    // that also empties the queue.
    network.ApplyPendingChanges();
    EXPECT_TRUE(network.dirtyBoxes.empty());
    const eNode* inside = network.GetNode(Vec2(55, 55));
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->cost[0], kBlocked);
    // A portal is blocked as soon as one of its two nodes is, so no way may lead into the wall
    // even from a free neighbour.
    for (int p : inside->portals)
        EXPECT_EQ(network.portals[size_t(p)].cost[0], kBlocked);
    // 50.5 lies in the rim left of 50.995, so the same cell answers with a different node here.
    // Both pointers are last read before the next ApplyPendingChanges, which may rearrange the
    // nodes.
    const eNode* outside = network.GetNode(Vec2(50.5f, 55));
    ASSERT_NE(outside, nullptr);
    EXPECT_NE(outside, inside);
    EXPECT_EQ(outside->cost[0], 1);
    // The hedge costs 5 on top of free ground.
    const auto hedge = Box(72, 72, 78, 78);
    xPather::xNetwork::InsertObstacle(hedge.get(), nullptr, xPather::ObstacleId("hedge"));
    network.ApplyPendingChanges();
    // Free ground's 1 plus the hedge's 5. The node is dearer but can still be crossed, unlike one
    // at kBlocked.
    EXPECT_EQ(network.GetNode(Vec2(75, 75))->cost[0], 6);
    ExpectLinked(network);
    // Taken out, the cell is one free node again.
    xPather::xNetwork::RemoveObstacle(wall.get(), id);
    network.ApplyPendingChanges();
    // The count shows that the cut pieces were joined again and did not merely get their old cost
    // back.
    EXPECT_EQ(network.Cell(55, 55)->nodes.size(), 1u);
    EXPECT_EQ(network.GetNode(Vec2(55, 55))->cost[0], 1);
    ExpectLinked(network);
}

TEST_F(PathNetworkTest, DisabledObstaclesStayFreeUntilSwitchedOnThroughRebuilds)
{
    eNetwork& network = Build();
    const auto gate = Box(52, 52, 58, 58);
    const int id = xPather::xNetwork::InsertObstacle(gate.get(), nullptr, xPather::ObstacleId("wall"));
    network.ApplyPendingChanges();
    // The number is kept to show that switching leaves the partition alone: the same node must
    // answer afterwards with another cost.
    const int node = network.NodeId(Vec2(55, 55));
    xPather::xNetwork::DisableObstacle(gate.get(), id, true);
    // At once, without a rebuild.
    EXPECT_TRUE(network.dirtyBoxes.empty());
    EXPECT_EQ(network.NodeId(Vec2(55, 55)), node);
    EXPECT_EQ(network.nodes[size_t(node)].cost[0], 1);
    for (int p : network.nodes[size_t(node)].portals)
        EXPECT_LT(network.portals[size_t(p)].cost[0], kBlocked);
    // Switching back on has to restore the costs of the node and of its portals together, or a
    // search could still pass through a portal into the closed gate.
    xPather::xNetwork::DisableObstacle(gate.get(), id, false);
    EXPECT_EQ(network.nodes[size_t(node)].cost[0], kBlocked);
    for (int p : network.nodes[size_t(node)].portals)
        EXPECT_EQ(network.portals[size_t(p)].cost[0], kBlocked);
    // Another obstacle in the cell rebuilds it; the open gate stays open.
    xPather::xNetwork::DisableObstacle(gate.get(), id, true);
    // Enlarged, the post covers 49.495 to 51.605, so it overlaps the gate's outline from 50.995 on
    // and forces a new cut of the cell, but it does not reach the centre (55, 55).
    const auto post = Box(50.5f, 50.5f, 50.6f, 50.6f);
    xPather::xNetwork::InsertObstacle(post.get(), nullptr, xPather::ObstacleId("wall"));
    network.ApplyPendingChanges();
    // Looked up by position, not by the number taken above, because the rebuild may number the
    // nodes differently.
    EXPECT_EQ(network.GetNode(Vec2(55, 55))->cost[0], 1);
    xPather::eHandle handle(foot);
    handle.Init();
    EXPECT_FALSE(network.IsBlocked(handle, Vec2(55, 55)));
    // The gate can still be found by its id after the rebuild, so closing it must reach the newly
    // cut nodes as well as the position test.
    xPather::xNetwork::DisableObstacle(gate.get(), id, false);
    EXPECT_EQ(network.GetNode(Vec2(55, 55))->cost[0], kBlocked);
    EXPECT_TRUE(network.IsBlocked(handle, Vec2(55, 55)));
}

TEST_F(PathNetworkTest, BlockedPositionsAskOwnerClassFlagsAndCost)
{
    eNetwork& network = Build();
    const auto wall = Box(20, 20, 30, 30);
    const auto hedge = Box(40, 20, 50, 30);
    // The wall belongs to mover, which matters for the handle "own" below: an owner is not blocked
    // by its own obstacle.
    xPather::xNetwork::InsertObstacle(wall.get(), &mover, xPather::ObstacleId("wall"));
    xPather::xNetwork::InsertObstacle(hedge.get(), nullptr, xPather::ObstacleId("hedge"));
    xPather::eHandle plain(foot);
    plain.Init();
    xPather::eHandle own(&mover);
    own.Init();
    xPather::eHandle careless(foot);
    careless.Init();
    // An obstacle whose class carries one of the ignored flags is passed over. The wall's class
    // has the damage flag in this world, so this handle walks through it.
    careless.ignoredObstacles.Flag(xPather::OF_DAMAGE, true);
    const struct {
        const xPather::eHandle* handle;
        Vec2 p;
        bool blocked;
    } cases[] = {
        {&plain, Vec2(25, 25), true},
        // On the enlarged outline counts as inside.
        {&plain, Vec2(18.995f, 25), true},
        {&plain, Vec2(18.9f, 25), false},
        {&own, Vec2(25, 25), false},
        {&careless, Vec2(25, 25), false},
        // The hedge costs, it does not block.
        {&plain, Vec2(45, 25), false},
        {&plain, Vec2(-600, 25), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(network.IsBlocked(*c.handle, c.p), c.blocked) << c.p.x;
    // The position test asks the network first when the handle says so;
    // the straight walk sees no areas here.
    EXPECT_FALSE(xPather::IsPositionBlocked(plain, Vec2(25, 25)));
    // The flag is what lets IsPositionBlocked look at the network; the same point was free for the
    // same handle one check earlier.
    plain.flags |= xPather::eHandle::networkObstacles;
    EXPECT_TRUE(xPather::IsPositionBlocked(plain, Vec2(25, 25)));
    // (35, 25) lies in the gap between the outlines: the wall ends at 31.005 and the hedge starts
    // at 38.995.
    EXPECT_FALSE(xPather::IsPositionBlocked(plain, Vec2(35, 25)));
}

TEST_F(PathNetworkTest, ACellWithoutPortalsKeepsItsNodeAtTheCellCentre)
{
    // A world smaller than a cell: one cell, one node, no neighbours.
    xTest::eSetting<float> grid("g_pnetGridSize", 2000);
    const eNetwork& network = Build();
    ASSERT_EQ(network.cells.size(), 1u);
    const eNode* node = network.GetNode(Vec2(0, 0));
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->portals.empty());
    // The cell starts at the world's corner -500 and is 2000 wide, so it ends at 1500 and its
    // centre is 500, on the edge of the world. Without portals there is nothing to average, and
    // this point stays.
    EXPECT_EQ(node->center.x, 500);
    EXPECT_EQ(node->center.y, 500);
}

TEST_F(PathNetworkTest, PartitionsAreAlikeFromRunToRun)
{
    std::vector<std::unique_ptr<eCircle>> rocks;
    for (int i = 0; i < 12; ++i) {
        auto rock = std::make_unique<eCircle>();
        // Four columns 2.2 apart and three rows 2.5 apart. Each rock grows to a radius of 0.3 +
        // 1.005 = 1.305, so neighbours closer than 2.61 overlap and their outlines have to be
        // clipped against each other.
        rock->center = Vec2(31.0f + float(i % 4) * 2.2f, 31.0f + float(i / 4) * 2.5f);
        rock->radius = 0.3f;
        rocks.push_back(std::move(rock));
    }
    // Each call builds the networks again and inserts the same rocks in the same order, so the two
    // texts may differ only through the partitioning itself.
    auto build = [&] {
        eNetwork& network = Build();
        for (const auto& rock : rocks)
            xPather::xNetwork::InsertObstacle(rock.get(), nullptr, xPather::ObstacleId("wall"));
        // The draws of the splitter must not come from the game's generator.
        const uint32_t before = xRnd::randomizer->count;
        network.ApplyPendingChanges();
        EXPECT_EQ(xRnd::randomizer->count, before);
        ExpectLinked(network);
        return network.DumpText();
    };
    const string first = build();
    // Guards the comparison below against being empty: two uncut cells would also be alike. The
    // index 53 is the cell from 30 to 40, where the rocks lie.
    EXPECT_GT(Networks().Networks()[0]->Cell(53, 53)->nodes.size(), 8u);
    EXPECT_EQ(build(), first);
}

TEST_F(PathNetworkTest, TerrainBecomesObstaclesAndALandChangeRedoesOnlyItsSquares)
{
    Foot().TerrainPenalty(3) = 2;
    // A negative penalty makes the slope class impassable, while a positive one, as for terrain
    // class 3 above, is added to the cost.
    Foot().SlopePenalty(5) = -1;
    Terrain(0, 0, 4, 4, 3);
    // Steep ground blocks, except on the classes 4 and 5.
    for (int y = 40; y < 48; ++y)
        for (int x = 40; x < 56; ++x) {
            // The indices count land squares of half a unit, so 40 to 47 covers 20 to 24 in the
            // world and 48 to 55 covers 24 to 28.
            land.DirectAccess({x, y}).SetSlopeClass(5);
            land.DirectAccess({x, y}).SetPPClass(x < 48 ? 0 : 4);
        }
    eNetwork& network = Build();
    auto terrain = [&] {
        std::vector<std::pair<int, xGeometry::eBox2>> found;
        // A slot with an empty outline holds no obstacle and is left out. The slot number goes
        // along with the box, so that a later call can tell whether an obstacle kept its place.
        for (size_t slot = 0; slot < network.obstacles.size(); ++slot)
            if (network.obstacles[slot].Terrain() && !network.obstacles[slot].outline.empty())
                found.emplace_back(int(slot), network.obstacles[slot].box);
        return found;
    };
    auto near = [](const xGeometry::eBox2& box, float x0, float y0, float x1, float y1) {
        return std::fabs(box.min.x - x0) < 1e-3f && std::fabs(box.min.y - y0) < 1e-3f &&
               std::fabs(box.max.x - x1) < 1e-3f && std::fabs(box.max.y - y1) < 1e-3f;
    };
    const auto before = terrain();
    ASSERT_EQ(before.size(), 2u);
    // The box is the square itself, from 0 to 4: terrain is not enlarged by the clearance as
    // inserted shapes are.
    EXPECT_TRUE(near(before[0].second, 0, 0, 4, 4));
    EXPECT_TRUE(near(before[1].second, 20, 20, 24, 24));
    // Free ground's 1 plus the square's 1 + 2.
    EXPECT_EQ(network.GetNode(Vec2(2, 2))->cost[0], 4);
    EXPECT_EQ(network.GetNode(Vec2(22, 22))->cost[0], kBlocked);
    // As steep as the blocked square, but of class 4, and therefore free.
    EXPECT_EQ(network.GetNode(Vec2(26, 22))->cost[0], 1);

    // This node's cell lies far from the corner changed below; keeping its number shows that the
    // cell was not cut again.
    const int far = network.NodeId(Vec2(2, 2));
    Terrain(90, 90, 91, 91, 3);
    // The network learns of the new land through this call and holds the area until
    // ApplyPendingChanges.
    xPather::xNetwork::OnLandscapeChanged({Vec2(90, 90), Vec2(91, 91)});
    network.ApplyPendingChanges();
    const auto after = terrain();
    ASSERT_EQ(after.size(), 3u);
    // The old ones keep their slots; the corner gets one square.
    EXPECT_EQ(after[0].first, before[0].first);
    EXPECT_EQ(after[1].first, before[1].first);
    EXPECT_TRUE(near(after[2].second, 90, 90, 91, 91));
    EXPECT_EQ(network.NodeId(Vec2(2, 2)), far);
    EXPECT_EQ(network.GetNode(Vec2(90.5f, 90.5f))->cost[0], 4);
    EXPECT_TRUE(network.landscapeChanges.empty());
    EXPECT_TRUE(network.dirtyBoxes.empty());
    // Changed back, the square's obstacle goes and the others stay.
    Terrain(90, 90, 91, 91, 0);
    xPather::xNetwork::OnLandscapeChanged({Vec2(90, 90), Vec2(91, 91)});
    network.ApplyPendingChanges();
    EXPECT_EQ(terrain().size(), 2u);
    EXPECT_EQ(network.GetNode(Vec2(90.5f, 90.5f))->cost[0], 1);
}

TEST_F(PathNetworkTest, LandThatIsOneTerrainSquareAsAWholeIsAnObstacleAtBuild)
{
    Foot().TerrainPenalty(0) = 1;
    const eNetwork& network = Build();
    // Class 0 now costs 1 + 1 = 2, and free ground adds its 1. The second point lies off the land,
    // where no terrain adds to the cost.
    EXPECT_EQ(network.GetNode(Vec2(50, 50))->cost[0], 3);
    EXPECT_EQ(network.GetNode(Vec2(-50, -50))->cost[0], 1);
}

}  // namespace

namespace {

using namespace xPather::xNetwork::xInternal;

TEST(PathNetworkOutlineTest, OutlinesEncloseTheEnlargedShapes)
{
    eCircle circle;
    circle.center = Vec2(3, 4);
    circle.radius = 1;
    std::vector<Vec2> outline = Outline(circle, 0.5f);
    ASSERT_EQ(outline.size(), 6u);
    for (const Vec2& p : outline)
        EXPECT_NEAR((p - circle.center).Norm(), 1.7320508f, 1e-4f);
    // Every edge's midpoint stays outside the enlarged circle.
    for (size_t k = 0; k < outline.size(); ++k)
        EXPECT_GE(((outline[k] + outline[(k + 1) % 6]) / 2 - circle.center).Norm(), 1.5f - 1e-4f);
    // Map data sizes outlines: a huge circle is held to 64 vertices.
    circle.radius = 1e6f;
    EXPECT_EQ(Outline(circle, 0.5f).size(), 64u);

    xGeometry::eBoundingTemplate<xGeometry::eObb2> obb;
    obb.center = Vec2(0, 0);
    obb.axis = Vec2(0, 1);
    // The extent is 2 along the axis and 1 across it; enlarged by 1 these become 3 and 2. The
    // corners must come counter-clockwise.
    obb.extent = Vec2(2, 1);
    outline = Outline(obb, 1);
    // A = (0, 3), B = (-2, 0): c+A+B, c-A+B, c-A-B, c+A-B.
    const Vec2 corners[] = {Vec2(-2, 3), Vec2(-2, -3), Vec2(2, -3), Vec2(2, 3)};
    ASSERT_EQ(outline.size(), 4u);
    for (size_t k = 0; k < 4; ++k)
        EXPECT_TRUE(outline[k].IsEqual(corners[k], 1e-5f)) << k;

    xGeometry::eBoundingTemplate<xGeometry::eCapsule2> capsule;
    capsule.Set(Vec2(0, 0), Vec2(10, 0));
    capsule.radius = 1;
    // R = 1.5: h = (2 + 4) / 2 = 3, h + 2 vertices around each end.
    outline = Outline(capsule, 0.5f);
    ASSERT_EQ(outline.size(), 10u);
    // The first half turn faces away from the second point.
    EXPECT_NEAR(outline[0].y, 1.5f / std::cos(3.14159265f / 6), 1e-4f);
    // Index 2 is the middle one of the five vertices around the first end, so it points straight
    // along -x.
    EXPECT_NEAR(outline[2].x, -1.5f / std::cos(3.14159265f / 6), 1e-4f);
    capsule.radius = 1e5f;
    EXPECT_EQ(Outline(capsule, 0.5f).size(), 64u);

    // A square: every corner's normals meet at cos 45° > 0.6, one vertex on
    // the bisector; a sharp spike is bevelled into two.
    xGeometry::eBoundingTemplate<xGeometry::ePolygon2> square;
    square.Set({Vec2(0, 0), Vec2(2, 0), Vec2(2, 2), Vec2(0, 2)}, Vec2(1, 1));
    outline = Outline(square, 1);
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_TRUE(outline[0].IsEqual(Vec2(-1, -1), 1e-5f));
    xGeometry::eBoundingTemplate<xGeometry::ePolygon2> spike;
    spike.Set({Vec2(0, 0), Vec2(10, 0), Vec2(0, 1)}, Vec2(3, 0.3f));
    // The corner at (10, 0) is the sharp one and gives two vertices; those at (0, 0) and (0, 1)
    // give one each, 1 + 2 + 1 = 4.
    EXPECT_EQ(Outline(spike, 1).size(), 4u);

    xGeometry::eBoundingTemplate<xGeometry::eSphere3> sphere;
    // A shape for which no outline is made answers with an empty list and not with an error.
    EXPECT_TRUE(Outline(sphere, 1).empty());
}

TEST(PathNetworkClipTest, OnASharedBoundaryOnlyTheHigherSlotsEdgeSurvives)
{
    // Slot 0 to the left of x = 5, slot 1 to the right; their outlines
    // share the stretch of x = 5 from y = 0 to y = 4.
    const std::vector<Vec2> left = {Vec2(0, 0), Vec2(5, 0), Vec2(5, 4), Vec2(0, 4)};
    const std::vector<Vec2> right = {Vec2(5, 0), Vec2(9, 0), Vec2(9, 4), Vec2(5, 4)};
    // An edge is a start, the whole way to its end (not a unit direction) and the slot of its
    // obstacle. Both outlines run counter-clockwise, so on the shared line this one goes up and
    // the other down.
    const xPather::xNetwork::eEdge leftEdge{Vec2(5, 0), Vec2(0, 4), 0};
    const xPather::xNetwork::eEdge rightEdge{Vec2(5, 4), Vec2(0, -4), 1};
    // Two places are enough, because a convex outline can take at most one stretch out of an edge.
    // ClipEdge returns how many it filled.
    xPather::xNetwork::eEdge out[2];
    // Slot 0 gives way to slot 1 and the reverse call below keeps its edge. Were both dropped the
    // border would have a gap, and were both kept it would be there twice.
    EXPECT_EQ(ClipEdge(leftEdge, right, 1, out), 0);
    ASSERT_EQ(ClipEdge(rightEdge, left, 0, out), 1);
    EXPECT_EQ(out[0].start, rightEdge.start);
    // A longer edge on the line keeps what lies beyond the shared stretch.
    const xPather::xNetwork::eEdge longer{Vec2(5, -2), Vec2(0, 8), 0};
    // The edge runs from y = -2 to 6 and loses 0 to 4, which leaves -2 to 0 and 4 to 6.
    ASSERT_EQ(ClipEdge(longer, right, 1, out), 2);
    EXPECT_TRUE((out[0].start + out[0].direction).IsEqual(Vec2(5, 0), 1e-5f));
    EXPECT_TRUE(out[1].start.IsEqual(Vec2(5, 4), 1e-5f));
    // Crossing edges lose their inside; an edge that misses stays whole.
    const xPather::xNetwork::eEdge across{Vec2(-2, 2), Vec2(14, 0), 2};
    // The edge's slot 2 is higher than the outline's 1, yet the part from x = 5 to 9 goes: the
    // slots decide on a shared line, not inside.
    ASSERT_EQ(ClipEdge(across, right, 1, out), 2);
    EXPECT_TRUE((out[0].start + out[0].direction).IsEqual(Vec2(5, 2), 1e-4f));
    EXPECT_TRUE(out[1].start.IsEqual(Vec2(9, 2), 1e-4f));
    const xPather::xNetwork::eEdge inside{Vec2(6, 1), Vec2(1, 1), 2};
    EXPECT_EQ(ClipEdge(inside, right, 1, out), 0);
    const xPather::xNetwork::eEdge away{Vec2(-2, 5), Vec2(14, 0), 2};
    // At y = 5 the edge passes above the outline, which ends at 4, and comes back as one piece.
    EXPECT_EQ(ClipEdge(away, right, 1, out), 1);
}

}  // namespace
