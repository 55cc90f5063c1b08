// The cost model in a small world: handles and their bounds, the land walk,
// obstacle areas, the straight path and the moves priced with them.
#include "scene/pp/pp_cost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "pp_support.h"
#include "scene/entity/entity_flags.h"
#include "scene/pp/pp_linear_path.h"
#include "scene/pp/pp_path.h"
#include "scene/pp/pp_trajectory.h"

namespace {

using xPather::eBlockage;
using xPather::eHandle;
using xPather::eLinearPath;
using xPather::kBlocked;

// Tests share the world of the base fixture: its land, the entities mover and other, the foot
// profile and the areas added through Obstacle. Each test changes that world as it goes, so the
// order of its steps matters.
class PatherCostTest : public xTest::ePatherWorld {
protected:
    // Builds a new straight path for each call, so obstacles and penalties added between two calls
    // show in the second price.
    float Cost(const eHandle& handle, const Vec2& from, const Vec2& to, eBlockage* blockage = nullptr) const
    {
        return eLinearPath(handle, from, to).EvaluateCost(blockage);
    }
    // A profile like foot, appended to the table.
    xPather::eProfile* Variant(const char* name)
    {
        // The copy is handed to the profile table, which owns it from then on. Add returns a
        // pointer to const; the cast lets a test change the stored profile in place, and handles
        // that already point to it see the change.
        auto profile = std::make_unique<xPather::eProfile>(*foot);
        profile->Name(name);
        return const_cast<xPather::eProfile*>(xPather::eProfiles::Get().Add(std::move(profile)));
    }
};

TEST_F(PatherCostTest, HandleTakesTheFirstProfileAndClipsToItsBound)
{
    const eHandle strict(&mover);
    EXPECT_EQ(strict.profile, foot);
    EXPECT_EQ(strict.entity, &mover);
    EXPECT_EQ(strict.flags, 0);
    // The cast picks the entity constructor for a null pointer. Such a handle still gets the foot
    // profile.
    EXPECT_EQ(eHandle(static_cast<xEntity::eEntity*>(nullptr)).profile, foot);

    other.Flag(xEntity::xFlags::ignore_pather_bound, true);
    xPather::eProfile* free = Variant("free");
    // The bound can be lifted in two ways, by a flag on the entity or by this field of the
    // profile, and the table below has a row for each.
    free->ignoreWorldBound = true;
    eHandle unbounded(&mover);
    unbounded.profile = free;
    // The strict bound is 0 to 99 on both axes and the wider one -500 to 499. Clip reports whether
    // it moved the point: (50, 99) lies on the strict edge and stays, while (-0.5, 99.5) goes to
    // (0, 99). The flagged entity is still held to the wider rectangle, but the profile that
    // ignores the bound is not clipped at all.
    const struct {
        eHandle handle;
        bool strict;
        Vec2 from, to;
        bool moved;
    } cases[] = {
        {strict, true, Vec2(150, -5), Vec2(99, 0), true},
        {strict, true, Vec2(50, 99), Vec2(50, 99), false},
        {strict, true, Vec2(-0.5f, 99.5f), Vec2(0, 99), true},
        // The world rectangle without an entity, or for one flagged so.
        {eHandle(foot), false, Vec2(150, -5), Vec2(150, -5), false},
        {eHandle(&other), false, Vec2(600, -600), Vec2(499, -500), true},
        {unbounded, false, Vec2(600, -600), Vec2(600, -600), false},
    };
    for (const auto& c : cases) {
        // Clip changes its argument, so it works on a copy and the table's own point stays usable
        // in the failure message.
        Vec2 p = c.from;
        EXPECT_EQ(c.handle.IsStrictClip(), c.strict) << c.from.x;
        EXPECT_EQ(c.handle.Clip(p), c.moved) << c.from.x;
        EXPECT_EQ(p, c.to) << c.from.x;
    }
    // A handle without an entity has every bit of the zone mask set.
    EXPECT_EQ(xPather::ZoneMask(eHandle(foot)), 0xFFFFFFFFu);
}

TEST_F(PatherCostTest, TheLandWalkChargesEachNodeForTheLengthInside)
{
    xPather::eProfile* rough = Variant("rough");
    // A penalty is added to the base price of 1 per unit of length, so class 3 ground costs 2 per
    // unit and slope class 2 costs 1.5.
    rough->TerrainPenalty(3) = 1;
    rough->SlopePenalty(2) = 0.5f;
    Terrain(15, 0, 20, 100, 3);
    // Land nodes are half a unit wide, so indices 50 to 59 cover x from 25 to 30, and 200 rows
    // cover y from 0 to 100.
    for (int y = 0; y < 200; ++y)
        for (int x = 50; x < 60; ++x)  // x in [25, 30)
            land.DirectAccess({x, y}).SetSlopeClass(2);
    // The walk from x = 10 to 30 is 20 units long. It spends 5 units in the class 3 band, which
    // adds 5, and 5 on the slope, which adds 2.5, giving 27.5 in either direction.
    const struct {
        Vec2 from, to;
        float cost;
    } cases[] = {
        {Vec2(10, 10.1f), Vec2(14, 10.1f), 4},
        {Vec2(10, 10.1f), Vec2(30, 10.1f), 20 + 5 + 2.5f},
        {Vec2(30, 10.1f), Vec2(10, 10.1f), 20 + 5 + 2.5f},
        {Vec2(16, 10), Vec2(19, 14), 10},  // inside the class-3 band: 5 × 2
        {Vec2(12, 12), Vec2(12, 12), 0},
        // Outside the grid the border nodes count.
        {Vec2(-10, 5), Vec2(-20, 5), 10},
        {Vec2(110, 5), Vec2(120, 5), 10},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(xPather::xInternal::LandStep(&land, *rough, c.from, c.to), c.cost, 1e-3f) << c.from.x << " " << c.to.x;
    // A diagonal over a class-1 cost: the length inside each node, not samples.
    xPather::eProfile* marsh = Variant("marsh");
    marsh->TerrainPenalty(3) = 2;
    // The line is 9 units along each axis, √162 or about 12.73 long. Its part with x between 15
    // and 20 is √50, about 7.07, and pays the penalty of 2 on top, so the total is about 26.87.
    EXPECT_NEAR(xPather::xInternal::LandStep(&land, *marsh, Vec2(13, 13), Vec2(22, 22)), std::sqrt(162.0f) + 2 * std::sqrt(50.0f), 1e-3f);
    // Without a heightmap every unit costs 1, whatever the profile says.
    rough->TerrainPenalty(0) = 7;
    EXPECT_EQ(xPather::xInternal::LandStep(nullptr, *rough, Vec2(0, 0), Vec2(3, 4)), 5);
    // The integrator is given no land of its own and reads this shared setting, so the null has to
    // be set before it is built.
    xPather::xInternal::SetLand(nullptr);
    EXPECT_EQ(xPather::eAccurateCostIntegrator(eHandle(rough), Vec2(0, 0)).Step(Vec2(3, 4)), 5);
    // Puts the fixture's land back. The check above is an EXPECT, which does not leave the test,
    // so this line is reached even when that check fails.
    xPather::xInternal::SetLand(&land);
}

TEST_F(PatherCostTest, TheStraightPathPaysItsAreasOnceAndTheLand)
{
    const eHandle handle(&mover);
    eBlockage blockage;
    EXPECT_NEAR(Cost(handle, Vec2(10, 10), Vec2(30, 10), &blockage), 20, 1e-3f);
    // The circle of radius 1 around (20, 11) touches the line y = 10. Its class costs a flat 5,
    // paid once whatever the length of the overlap, so the price goes from 20 to 25.
    Obstacle(Vec2(20, 11), 1, 1, &other);  // a hedge
    EXPECT_NEAR(Cost(handle, Vec2(10, 10), Vec2(30, 10), &blockage), 25, 1e-3f);
    // An area that is merely paid for is not reported as a blockage.
    EXPECT_EQ(blockage.kind, eBlockage::BK_None);
    // The terrain part leaves the hedge out, and the expected cost is the plain distance: 3 and 4
    // give 5.
    EXPECT_NEAR(eLinearPath(handle, Vec2(10, 10), Vec2(30, 10)).TerrainCost(), 20, 1e-3f);
    EXPECT_EQ(eLinearPath(handle, Vec2(10, 10), Vec2(13, 14)).ExpectedCost(), 5);

    // An end the strict bound clips back: blocked, and nothing reported.
    EXPECT_EQ(Cost(handle, Vec2(10, 10), Vec2(150, 10), &blockage), kBlocked);
    EXPECT_EQ(blockage.kind, eBlockage::BK_None);
    eHandle unbounded = handle;
    unbounded.profile = Variant("free");
    const_cast<xPather::eProfile*>(unbounded.profile)->ignoreWorldBound = true;
    // With the bound lifted the same end is reachable: 140 units of ground plus 5 for the hedge.
    EXPECT_NEAR(Cost(unbounded, Vec2(10, 10), Vec2(150, 10), &blockage), 145, 1e-2f);

    // Impassable land on the way: kind 2.
    const_cast<xPather::eProfile*>(foot)->TerrainPenalty(2) = -1;
    // A negative penalty makes a class impassable, so a band one unit wide across the line is
    // enough to block it.
    Terrain(40, 0, 41, 100, 2);
    EXPECT_EQ(Cost(handle, Vec2(30, 30), Vec2(50, 30), &blockage), kBlocked);
    EXPECT_EQ(blockage.kind, eBlockage::BK_Land);
    EXPECT_EQ(blockage.entity, nullptr);

    // A point inside a wall: the circle of the radius meets it.
    blockage = {};
    // The wall's centre is 1.5 from the point. The point itself is outside the wall's radius of 1,
    // but with the mover's radius of 1 the reach is 2, so they meet. A path of zero length still
    // has to be tested against areas.
    Obstacle(Vec2(61.5f, 60), 1, 0, &other);
    EXPECT_EQ(Cost(handle, Vec2(60, 60), Vec2(60, 60), &blockage), kBlocked);
    EXPECT_EQ(blockage.kind, eBlockage::BK_Area);
    EXPECT_EQ(blockage.entity, &other);
    EXPECT_TRUE(xPather::IsPositionBlocked(handle, Vec2(60, 60)));
    EXPECT_FALSE(xPather::IsPositionBlocked(handle, Vec2(70, 60)));
    // x = 120 is beyond the strict bound of the mover's handle and counts as blocked. The handle
    // without an entity has no strict bound, so the same point is free for it.
    EXPECT_TRUE(xPather::IsPositionBlocked(handle, Vec2(120, 60)));
    EXPECT_FALSE(xPather::IsPositionBlocked(eHandle(foot), Vec2(120, 60)));
}

TEST_F(PatherCostTest, AnAreaCostsWhatItsClassAndOwnerSay)
{
    static const xPather::eObstacleFlags::eId2 thorny("t.thorny");
    // Class 1, the hedge, gets the thorny flag. The careful profile names that flag among its
    // blockers, but this takes effect only for a handle that also has blockersImpassable set.
    xPather::eObstacleDescriptors::Get().Descriptors()[1].flags.Flag(thorny, true);
    xPather::eProfile* careful = Variant("careful");
    careful->blockers.Flag(thorny, true);
    eHandle blocked(&mover);
    blocked.profile = careful;
    blocked.flags = eHandle::blockersImpassable;
    eHandle ignoring(&mover);
    // Ignoring this flag makes the class 0 wall free, while the hedge still costs its 5.
    ignoring.ignoredObstacles.Flag(xPather::OF_DAMAGE, true);
    const eHandle handle(&mover);

    // The mover's own area is free although its class would block. Classes -1 and 255 mean no
    // obstacle and cost nothing, but 7, which lies beyond the table, blocks.
    const xSpatial::eArea& own = Obstacle(Vec2(0, 0), 1, 0, &mover);
    const xSpatial::eArea& hedge = Obstacle(Vec2(0, 0), 1, 1, &other);
    const xSpatial::eArea& wall = Obstacle(Vec2(0, 0), 1, 0, &other);
    const xSpatial::eArea& bare = Obstacle(Vec2(0, 0), 1, -1, &other);
    const xSpatial::eArea& none = Obstacle(Vec2(0, 0), 1, 255, nullptr);
    const xSpatial::eArea& beyond = Obstacle(Vec2(0, 0), 1, 7, nullptr);
    const struct {
        const eHandle* handle;
        const xSpatial::eArea* area;
        float cost;
    } cases[] = {
        {&handle, &own, 0},      {&handle, &hedge, 5},     {&handle, &wall, kBlocked},
        {&handle, &bare, 0},     {&handle, &none, 0},      {&handle, &beyond, kBlocked},
        {&ignoring, &wall, 0},   {&ignoring, &hedge, 5},   {&blocked, &hedge, kBlocked},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xPather::PassageCost(*c.handle, c.area), c.cost) << c.area->ObstacleId();
    // Without the handle's flag the blockers are only the class's cost.
    blocked.flags = 0;
    EXPECT_EQ(xPather::PassageCost(blocked, &hedge), 5);

    // An actor that moves away lets the mover by; one standing at its place
    // takes the class rules.
    struct eActor : xEntity::eEntity {
        eActor() { SetupActor(); }
    } actor;
    // The actor owns an area of the hedge's class, so any price other than 5 comes from the owner
    // and not from the class.
    const xSpatial::eArea& unit = Obstacle(Vec2(0, 0), 1, 1, &actor);
    const Vec3 away(20, 10, 0);
    actor.SetPlacement(&away, nullptr);
    EXPECT_EQ(xPather::PassageCost(handle, &unit), 0);
    actor.SetPlacement(&moverAt, nullptr);
    EXPECT_EQ(xPather::PassageCost(handle, &unit), 5);
    // The area points to the actor, a local that dies at the end of this test, so it must leave
    // the world first. It was the last one added and is therefore at the back; unit must not be
    // used after this.
    areas.back()->area.Remove();
    areas.pop_back();

    // A list from its last area back, stopping at the blockage.
    eBlockage blockage;
    EXPECT_EQ(xPather::PassageCost(handle, {}, &blockage), 0);
    // The hedge is charged for each time it is listed and the mover's own area adds nothing: 5 + 0
    // + 5 = 10.
    EXPECT_EQ(xPather::PassageCost(handle, {&hedge, &own, &hedge}, &blockage), 10);
    EXPECT_EQ(xPather::PassageCost(handle, {&hedge, &wall, &hedge}, &blockage), kBlocked);
    EXPECT_EQ(blockage.kind, eBlockage::BK_Area);
    EXPECT_EQ(blockage.entity, &other);
}

TEST_F(PatherCostTest, WalksStopBeforeTheFirstBlockedStep)
{
    const eHandle handle(&mover);
    // A wall of radius 2 at x = 25 and a mover of radius 1 touch at x = 22, so the walk has to end
    // just short of that, within one unit.
    Obstacle(Vec2(25, 10), 2, 0, &other);
    Vec2 out(-1, -1);
    const float free = xPather::MoveUntilBlocked(handle, Vec2(10, 10), Vec2(30, 10), out);
    EXPECT_EQ(out.y, 10);
    EXPECT_LT(out.x, 22);
    EXPECT_GT(out.x, 21);
    // The return value is the length walked, which matches the point written to out.
    EXPECT_NEAR(free, out.x - 10, 1e-3f);
    // Blocked at once: nothing walked.
    EXPECT_EQ(xPather::MoveUntilBlocked(handle, Vec2(24, 10), Vec2(30, 10), out), 0);
    // When the start is already blocked, out is set to the start itself.
    EXPECT_EQ(out, Vec2(24, 10));

    // Along a segment in random steps.
    const xPather::xTrajectory::eLine open(Vec2(10, 40), Vec2(30, 40));
    // An empty stretch, with both parameters equal, costs nothing.
    EXPECT_EQ(xPather::PassageCost(handle, open, 0.5f, 0.5f, nullptr), 0);
    // The steps are random in length, so the sum only comes near the true length of 20; the
    // tolerance allows for that.
    EXPECT_NEAR(xPather::PassageCost(handle, open, 0, 1, nullptr), 20, 0.8f);
    // A t1 beyond the end stops there.
    EXPECT_NEAR(xPather::PassageCost(handle, open, 0.5f, 3, nullptr), 10, 0.8f);
    const xPather::xTrajectory::eLine through(Vec2(10, 10), Vec2(30, 10));
    eBlockage blockage;
    EXPECT_EQ(xPather::PassageCost(handle, through, 0, 1, &blockage), kBlocked);
    EXPECT_EQ(blockage.kind, eBlockage::BK_Area);
}

TEST_F(PatherCostTest, FreePointsAroundAndAhead)
{
    const eHandle handle(&mover);
    Vec2 out(-1, -1);
    EXPECT_FALSE(xPather::FindAvoidancePoint(eHandle(foot), out, 0, 10));
    // With no entity there is no place to search around: the call fails and leaves out as it was.
    EXPECT_EQ(out, Vec2(-1, -1));
    ASSERT_TRUE(xPather::FindAvoidancePoint(handle, out, 2, 10));
    EXPECT_LT(std::hypot(out.x - 10, out.y - 10), 1.69f);
    // Every point inside a wall: none found, sectors blocked.
    Obstacle(Vec2(50, 50), 20, 0, &other);
    const Vec3 inside(50, 50, 0);
    // Moving the entity changes the search without a new handle, since the handle points to the
    // mover and the search starts from its current place.
    mover.SetPlacement(&inside, nullptr);
    EXPECT_FALSE(xPather::FindAvoidancePoint(handle, out, 0, 5));
    EXPECT_TRUE(xPather::IsSectorBlocked(handle, Vec2(50, 50), Vec2(1, 0), 5, 5));
    // With 0 as the last argument the sector counts as blocked even on open ground; with 1 the
    // same sector is free.
    EXPECT_TRUE(xPather::IsSectorBlocked(handle, Vec2(10, 10), Vec2(1, 0), 5, 0));
    EXPECT_FALSE(xPather::IsSectorBlocked(handle, Vec2(10, 10), Vec2(1, 0), 5, 1));
}

TEST_F(PatherCostTest, TheLinearPathFromTheEntity)
{
    xPather::ePath path;
    // The path starts at the entity's position, so a handle without one leaves the path invalid.
    xPather::CreateLinearPath(eHandle(foot), Vec2(20, 20), path);
    EXPECT_FALSE(path.IsValid());
    xPather::CreateLinearPath(eHandle(&mover), Vec2(13, 200), path);
    ASSERT_TRUE(path.IsValid());
    ASSERT_EQ(path.Points().size(), 2u);
    // Points run from the target back to the start. The target (13, 200) has been clipped to the
    // bound at y = 99.
    EXPECT_EQ(path.Points()[0].position, Vec2(13, 99));
    EXPECT_EQ(path.Points()[1].position, Vec2(10, 10));
    EXPECT_FLOAT_EQ(path.Cost(), std::hypot(3.0f, 89.0f));
    // Each point holds the cost from the start up to it, so the first has the whole cost and the
    // last has 0.
    EXPECT_EQ(path.Points()[0].cost, path.Cost());
    EXPECT_EQ(path.Points()[1].cost, 0);
    EXPECT_EQ(path.Handle().entity, &mover);
}

TEST_F(PatherCostTest, AlignToObjectStopsAtTheOutline)
{
    Obstacle(Vec2(30, 10), 4, 1, &other);
    eLinearPath line(eHandle(&mover), Vec2(10, 10), Vec2(30, 10));
    // Only areas owned by the given entity count, so the hedge in the way does not move the end
    // here.
    line.AlignToObject(&mover);  // none of its areas in the way
    EXPECT_EQ(line.end, Vec2(30, 10));
    line.AlignToObject(&other);
    // The capsule of radius 1 touches the circle of 4 at x = 25.
    EXPECT_LE(line.end.x, 25);
    // The end may fall short of the contact point by at most 1/64 of the line's length: 20 / 64 is
    // 0.3125, so x lies between 24.6875 and 25.
    EXPECT_GE(line.end.x, 25 - 20.0f / 64);
    EXPECT_EQ(line.end.y, 10);
}

}  // namespace
