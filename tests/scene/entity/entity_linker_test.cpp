// Links: following the uplink bone, the notifications of a link's life,
// what passes down a link, and how links end with their uplink.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "linker_support.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_linking.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene_fixture.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"

using namespace xEntity;

namespace {

using xTest::AddBone;
using xTest::eLog;
using xTest::Place;

// Builds small trees of entities hung on each other's bones and checks where they stand, who is
// told and what is left when a link ends. A link runs from an entity to a bone, and through the
// bone to the entity that owns it. Moves, visibility, inactivity and deletion run down from there,
// while the queries climb up. Probes attached to the entities write "name:code" into a shared log,
// so the order of notifications can be compared as a list. The later tests check the queries
// against a plain walk over random links, and the depth limit on a very long chain.
constexpr float kEps = 1e-4f;

// The placement an entity hung on bone without a handle bone takes.
Matrix34 HungOn(const xBone::eBone* bone)
{
    // Only the Y axis is turned round; the position and the other two axes stay those of the bone.
    // A link with a handle bone is expected to match the uplink bone itself instead.
    Matrix34 m = bone->MatrixWorld();
    m.AxisY() = -m.AxisY();
    return m;
}

void Link(eUplinkType type, eEntity* entity, xBone::eBone* bone, xBone::eBone* handle = nullptr)
{
    // The link is made when this object goes out of scope, so the handle bone set after
    // construction still counts.
    eLinking link(type, entity, bone);
    link.handleBone = handle;
}

class Linker : public ::testing::Test {
protected:
    xTest::eThrowingHandlerGuard errors;
    xTest::eSceneFixture scene;
    // Before the entities: their probes write here until they go.
    eLog log;
    xTest::eEntities world;
    xTest::eOpenEntity* horse = world.Make(1, Place(0, Vec3(10, 0, 0)));
    // With the horse unturned at x = 10 the saddle stands at (11, 2, 1.5) in the world, so a rider
    // hung on it is above height 1.
    xBone::eBone* saddle = AddBone(horse, "saddle", Place(0.5f, Vec3(1, 2, 1.5f)));
};

TEST_F(Linker, EveryTypeThatMovesFollowsTheUplinkAsItMovesAndTurns)
{
    struct eCase {
        eUplinkType type;
        bool follows;
    };
    // The fixed type is the one here that keeps its own placement. The value 4 has no name in this
    // list but must follow like the others.
    for (const eCase& c : {eCase{UT_HELD, true}, eCase{UT_PLAIN, true}, eCase{UT_FIXED, false},
                           eCase{UT_SUITABLE, true}, eCase{eUplinkType(4), true}}) {
        SCOPED_TRACE(c.type);
        horse->SetPlacementMatrix(Place(0, Vec3(10, 0, 0)), nullptr);
        const Matrix34 start = Place(0, Vec3(-3, -3, 0));
        eEntity* rider = world.Make(2, start);
        Link(c.type, rider, saddle);
        EXPECT_EQ(Uplink(rider), horse);
        EXPECT_EQ(UplinkType(rider), c.type);
        // The linker's update switch is set from the type when the link is made, and the placement
        // checks below depend on it.
        EXPECT_EQ(xEntity::Linker(rider)->UpdateEnabled(), c.follows);
        EXPECT_TRUE(rider->MatrixWorld().IsEqual(c.follows ? HungOn(saddle) : start, kEps));

        // Moving the horse carries its followers along within the call, so no quant is sent before
        // the check.
        horse->SetPlacementMatrix(Place(1.2f, Vec3(20, 5, 1)), nullptr);
        EXPECT_TRUE(rider->MatrixWorld().IsEqual(c.follows ? HungOn(saddle) : start, kEps));
        // A bone that moves on its own is followed at the next quant.
        saddle->MatrixBase(Place(-0.3f, Vec3(0, 1, 2)));
        NC_Quant().Send(horse);
        EXPECT_TRUE(rider->MatrixWorld().IsEqual(c.follows ? HungOn(saddle) : start, kEps));
        // Each round makes a rider with id 2 again, so the old one has to go and leave the horse
        // without downlinks.
        world.Destroy(rider);
        EXPECT_TRUE(xEntity::Linker(horse)->Downlinks().empty());
    }
}

TEST_F(Linker, AHandleBoneIsPutExactlyOntoTheUplinkBoneDownATreeOfLinks)
{
    eEntity* rider = world.Make(2);
    // The handle is turned and offset from the rider's origin, so the rider's own placement must
    // be worked out backwards from it to bring the seat onto the saddle.
    xBone::eBone* seat = AddBone(rider, "seat", Place(0.7f, Vec3(0, 0, -1)));
    xBone::eBone* hand = AddBone(rider, "hand", Place(0, Vec3(0.5f, 0, 1)));
    eEntity* banner = world.Make(3);
    Link(UT_PLAIN, rider, saddle, seat);
    // The banner hangs on the rider's hand without a handle, so it moves correctly only if the
    // rider is placed first and then passes its move on.
    Link(UT_PLAIN, banner, hand);
    EXPECT_EQ(xEntity::Linker(rider)->HandleBone(), seat);
    EXPECT_TRUE(seat->MatrixWorld().IsEqual(saddle->MatrixWorld(), kEps));
    EXPECT_TRUE(banner->MatrixWorld().IsEqual(HungOn(hand), kEps));

    horse->SetPlacementMatrix(Place(-2, Vec3(4, 4, 4)), nullptr);
    EXPECT_TRUE(seat->MatrixWorld().IsEqual(saddle->MatrixWorld(), kEps));
    EXPECT_TRUE(banner->MatrixWorld().IsEqual(HungOn(hand), kEps));
    // Both links are plain, so the search climbs from the banner past the rider and ends at the
    // unlinked horse.
    EXPECT_EQ(GetSuitableLinked(banner), horse);
}

TEST_F(Linker, ASingularHandleBoneKeepsTheLastPositionSilentlyEveryQuant)
{
    const Matrix34 start = Place(0.25f, Vec3(7, 7, 0));
    eEntity* rider = world.Make(2, start);
    Matrix34 flat = Matrix34::ID;
    flat.AxisZ() = Vec3::ZERO;  // no inverse
    xBone::eBone* seat = AddBone(rider, "seat", flat);
    // The probe listens for placement notices, so an attempt that leaves the matrix alone but
    // still announces a move would show in the log.
    static_cast<xTest::eOpenEntity*>(rider)->Probe("p", {xTest::Plain<NC_Placement>()}, &log);

    Link(UT_PLAIN, rider, saddle, seat);
    EXPECT_EQ(Uplink(rider), horse);
    for (int quant = 0; quant < 3; ++quant) {
        horse->SetPlacementMatrix(Place(float(quant), Vec3(float(quant), 0, 0)), nullptr);
        NC_Quant().Send(horse);
    }
    // The tolerance is zero: the rider must keep its matrix untouched, not one recomputed to
    // nearly the same values.
    EXPECT_TRUE(rider->MatrixWorld().IsEqual(start, 0));
    EXPECT_TRUE(log.empty());

    // Once it can be inverted again the entity follows.
    seat->MatrixBase(Matrix34::ID);
    NC_Quant().Send(horse);
    EXPECT_TRUE(seat->MatrixWorld().IsEqual(saddle->MatrixWorld(), kEps));
}

TEST_F(Linker, RelinkingTellsOfTheOldLinkFirst)
{
    eEntity* cart = world.Make(3);
    xBone::eBone* seat = AddBone(cart, "seat", Matrix34::ID);
    auto* rider = world.Make(2);
    rider->Probe("rider", {xTest::Plain<NC_Linked>()}, &log);
    // The cast gives the braced list one element type, since the horse and the cart are held by
    // different pointer types.
    for (eEntity* carrier : {static_cast<eEntity*>(horse), cart})
        static_cast<xTest::eOpenEntity*>(carrier)->Probe(carrier == horse ? "horse" : "cart",
                                                         {xTest::Plain<NC_Downlink>()}, &log);
    Link(UT_PLAIN, rider, saddle);
    Link(UT_SUITABLE, rider, seat);
    // The pairs are the first link made, that link undone, and the new link made. In each pair the
    // rider hears before its uplink, and the horse is told of the loss before the cart is told of
    // the gain.
    EXPECT_EQ(log, (eLog{"rider:16", "horse:26", "rider:16", "horse:26", "rider:16", "cart:26"}));
    EXPECT_TRUE(xEntity::Linker(horse)->Downlinks().empty());
    EXPECT_EQ(xEntity::Linker(cart)->Downlinks(), std::vector<eEntity*>{rider});
    EXPECT_EQ(Uplink(rider), cart);
    EXPECT_EQ(xEntity::Linker(rider)->UplinkBone(), seat);
}

TEST_F(Linker, UnlinkDropAndDetach)
{
    horse->Probe("horse", {xTest::Plain<NC_DownlinkDetach>()}, &log);
    auto* rider = world.Make(2);
    // This mode gives the rider height 0 to settle on when it is dropped later.
    rider->ConstrainMode(eEntity::eCM_Zero);
    {
        // The inner scope makes the link end its setup before the id is read back; the id is only
        // compared as an address.
        eLinking link(UT_PLAIN, rider, saddle);
        link.uplinkId = &log;
    }
    EXPECT_EQ(xEntity::Linker(rider)->UplinkId(), &log);
    // Unlinking clears the id, the bone and the type together, so nothing of the old link can be
    // read afterwards.
    xEntity::Linker(rider)->Unlink();
    EXPECT_FALSE(Linked(rider));
    EXPECT_EQ(xEntity::Linker(rider)->UplinkId(), nullptr);
    EXPECT_EQ(xEntity::Linker(rider)->UplinkBone(), nullptr);
    EXPECT_EQ(UplinkType(rider), UT_NONE);

    Link(UT_PLAIN, rider, saddle);
    // The saddle is at height 1.5, so the later height of 0 can only come from the drop.
    EXPECT_GT(rider->Position().z, 1);
    xEntity::Linker(rider)->Drop();  // settled at height 0
    EXPECT_FALSE(Linked(rider));
    EXPECT_FLOAT_EQ(rider->Position().z, 0);

    Link(UT_PLAIN, rider, saddle);
    xEntity::Linker(rider)->Detach();
    xEntity::Linker(rider)->Detach();  // not linked: nothing
    // One entry for four calls: unlinking and dropping do not send this notice, the first detach
    // sends it to the uplink, and the second finds no link to end.
    EXPECT_EQ(log, (eLog{"horse:4"}));
    EXPECT_TRUE(xEntity::Linker(horse)->Downlinks().empty());
}

TEST_F(Linker, ABoneOfNoEntityOrALoopMakesNoLink)
{
    eEntity* rider = world.Make(2);
    xBone::eBone* hand = AddBone(rider, "hand", Matrix34::ID);
    Link(UT_PLAIN, rider, saddle);
    xBone::eBone loose;
    Link(UT_PLAIN, rider, &loose);
    EXPECT_FALSE(Linked(rider));  // the old link is undone all the same

    Link(UT_PLAIN, rider, saddle);
    // The rider already hangs on the horse, so this link would close the circle horse, rider,
    // horse and make every climb up the links endless.
    Link(UT_PLAIN, horse, hand);  // the horse on its own rider
    EXPECT_FALSE(Linked(horse));
    // The rider was still on the saddle here. A refused link does not restore the old one, so it
    // ends up unlinked.
    Link(UT_PLAIN, rider, hand);  // on itself
    EXPECT_FALSE(Linked(rider));
    EXPECT_TRUE(xEntity::Linker(horse)->Downlinks().empty());
}

TEST_F(Linker, VisibilityAndInactivityPassDownExceptToFixedLinks)
{
    eEntity* rider = world.Make(2);
    xBone::eBone* hand = AddBone(rider, "hand", Matrix34::ID);
    eEntity* banner = world.Make(3);
    eEntity* lamp = world.Make(4);
    Link(UT_PLAIN, rider, saddle);
    // The banner is two links below the horse, so it changes only if the rider hands the state on.
    Link(UT_PLAIN, banner, hand);
    Link(UT_FIXED, lamp, saddle);

    horse->Visible(false);
    EXPECT_FALSE(rider->Visible());
    EXPECT_FALSE(banner->Visible());
    EXPECT_TRUE(lamp->Visible());
    horse->Visible(true);
    horse->Inactive(true);
    EXPECT_TRUE(rider->Inactive());
    EXPECT_TRUE(banner->Inactive());
    EXPECT_FALSE(lamp->Inactive());

    eEntity* late = world.Make(5);
    Link(UT_FIXED, late, saddle);  // linking to an inactive uplink
    // A fixed link takes over the uplink's inactivity once, when it is made, although later
    // changes are not passed to it.
    EXPECT_TRUE(late->Inactive());
    horse->Inactive(false);
    EXPECT_FALSE(rider->Inactive());
    // Waking the horse does not reach the fixed link, so the entity keeps the inactivity it took
    // when linked.
    EXPECT_TRUE(late->Inactive());
}

TEST_F(Linker, DeletingTheUplinkDeletesTheDownlinksQuietlyButTheHeldOnesWhenLoud)
{
    for (eDeleteMode mode : {DM_LOUD, DM_QUIET}) {
        SCOPED_TRACE(mode);
        eEntity* cart = world.Make(9);
        xBone::eBone* seat = AddBone(cart, "seat", Matrix34::ID);
        eEntity* held = world.Make(2);
        eEntity* plain = world.Make(3);
        Link(UT_HELD, held, seat);
        Link(UT_PLAIN, plain, seat);
        Delete(cart, mode);
        // A loud deletion spares the held entity, a quiet one takes it too. The plain entity goes
        // in both cases, and its deletion is flagged quiet even when the cart's was loud.
        EXPECT_EQ(held->Deleting(), mode == DM_QUIET);
        EXPECT_TRUE(plain->Deleting());
        EXPECT_TRUE(plain->Flag(xFlags::deleting_quite));
        // Deletion only marks the entities, which can still be queried above. They are destroyed
        // here so that the next round can use the same ids.
        world.Destroy(cart);
        world.Destroy(held);
        world.Destroy(plain);
    }
}

TEST_F(Linker, DestroyingTheUplinkLeavesNoLinkToIt)
{
    for (xScene::eSceneStage stage : {xScene::SS_READY, xScene::SS_UNLOADING}) {
        SCOPED_TRACE(stage);
        // The stage has to be set before the cart is destroyed, because whether the rider settles
        // depends on it.
        xTest::eStage staged(stage);
        eEntity* cart = world.Make(9, Place(0, Vec3(0, 0, 3)));
        xBone::eBone* seat = AddBone(cart, "seat", Matrix34::ID);
        eEntity* rider = world.Make(2);
        rider->ConstrainMode(eEntity::eCM_Zero);
        eEntity* carried = world.Make(3);
        eEntity* flag = world.Make(4);
        Link(UT_PLAIN, rider, seat);
        {
            // A link made with an id of its maker's.
            eLinking link(UT_PLAIN, carried, seat);
            // The rider serves here only as an address to tell this link from one without an id.
            link.uplinkId = rider;
        }
        Link(UT_PLAIN, flag, AddBone(carried, "pole", Matrix34::ID));

        // The cart is destroyed outright, without being marked as deleted first, so its downlinks
        // outlive it and must let go of its bone.
        world.Destroy(cart);
        for (eEntity* e : {rider, carried}) {
            EXPECT_FALSE(Linked(e));
            EXPECT_EQ(xEntity::Linker(e)->UplinkId(), nullptr);
        }
        // Only the links to the cart itself end; the tree below a former downlink stays together.
        EXPECT_EQ(Uplink(flag), carried);
        // Settled where they stand unless the scene is going.
        EXPECT_FLOAT_EQ(rider->Position().z, stage == xScene::SS_UNLOADING ? 3 : 0);
        EXPECT_FLOAT_EQ(carried->Position().z, 3);
        // Nothing of the cart is reached any more.
        world.Destroy(carried);
        // By now the carried entity is gone and the id that pointed to the rider was cleared, so
        // the order of these calls leaves nothing pointing to a destroyed entity.
        world.Destroy(rider);
        EXPECT_FALSE(Linked(flag));
        world.Destroy(flag);
    }
}

TEST_F(Linker, DestroyingADownlinkTakesItOffItsUplink)
{
    eEntity* a = world.Make(2);
    eEntity* b = world.Make(3);
    Link(UT_PLAIN, a, saddle);
    Link(UT_PLAIN, b, saddle);
    world.Destroy(a);
    // The list holds bare pointers, so an entry left behind would point to a destroyed entity.
    EXPECT_EQ(xEntity::Linker(horse)->Downlinks(), std::vector<eEntity*>{b});
}

TEST_F(Linker, ASkeletonWithoutTheBoneLetsTheDownlinkFallOtherwiseTheBoneIsFoundByName)
{
    auto* rider = world.Make(2);
    auto* other = world.Make(3);
    rider->Probe("rider", {xTest::Plain<NC_Falldown>()}, &log);
    other->Probe("other", {xTest::Plain<NC_Falldown>()}, &log);
    horse->Probe("horse", {xTest::Plain<NC_DownlinkDetach>()}, &log);
    AddBone(horse, "stirrup", Matrix34::ID);
    Link(UT_PLAIN, rider, saddle);
    Link(UT_PLAIN, other, horse->Skeleton()->Find(eTag("stirrup")));

    auto* skeleton = new eSkeleton;
    // The new skeleton has a saddle at another place and no stirrup, so one downlink can be
    // carried over by name and the other cannot.
    xBone::eBone* saddle2 = AddBone(skeleton, "saddle", Place(0, Vec3(0, 0, 4)));
    horse->Skeleton(skeleton, horse->RawId());
    // The horse is told of the detachment before the other entity is told to fall. The rider does
    // not appear, since its bone was found again.
    EXPECT_EQ(log, (eLog{"horse:4", "other:44"}));
    EXPECT_FALSE(Linked(other));
    EXPECT_EQ(xEntity::Linker(rider)->UplinkBone(), saddle2);
    NC_Quant().Send(horse);
    EXPECT_TRUE(rider->MatrixWorld().IsEqual(HungOn(saddle2), kEps));
}

TEST_F(Linker, ALinkedEntityAsksItsUplinkForVelocityAndDoesNotFall)
{
    auto* rider = world.Make(2);
    // This probe gets no log, so the log below holds only what the rider was told.
    horse->Probe("horse", {xTest::Plain<NC_GetVelocity>()}, nullptr)->On(NC_GetVelocity::Id(), [](auto&, auto& n) {
        static_cast<NC_GetVelocity&>(n).Value(Vec3(3, 0, 0));
    });
    rider->Probe("rider", {xTest::Plain<NC_Falldown>()}, &log);
    Vec3 velocity = Vec3::ZERO;
    // Unlinked, the rider has no handler that answers, so both notifications come back unanswered.
    EXPECT_FALSE(NC_GetVelocity(&velocity).Send(rider).Answered());
    EXPECT_FALSE(NC_Falldown().Send(rider).Answered());

    Link(UT_PLAIN, rider, saddle);
    EXPECT_TRUE(NC_GetVelocity(&velocity).Send(rider).Answered());
    EXPECT_EQ(velocity, Vec3(3, 0, 0));
    // Answered means that the fall is taken care of: the linker keeps a linked entity from
    // falling. The rider's own probe is still told, which the second log entry shows.
    EXPECT_TRUE(NC_Falldown().Send(rider).Answered());
    EXPECT_EQ(log, (eLog{"rider:44", "rider:44"}));
}

TEST_F(Linker, TheRegistrationOrder)
{
    auto* rider = world.Make(2);
    rider->Probe("p", {xTest::Plain<NC_Placement>(), xTest::Plain<NC_Destroy>()}, nullptr);
    Link(UT_PLAIN, rider, saddle);
    // The probe was attached before the link was made, yet the linker comes first, so other
    // handlers of these codes run after the linker has done its part.
    EXPECT_EQ(xTest::Order(*rider, NC_Placement::Id()), (strings{"linker", "p"}));
    EXPECT_EQ(xTest::Order(*rider, NC_Destroy::Id()), (strings{"linker", "p"}));
    const eExtenders::eList quant = rider->Extenders()->List(NC_Quant::Id());
    ASSERT_EQ(quant.size(), 1u);
    EXPECT_EQ(quant.front().flags, eNF_Passive);
    // The linker listens for the quant passively, so an entity that has no other quant handler
    // does not ask for quants of its own.
    EXPECT_FALSE(rider->Extenders()->NeedsQuant());
}

TEST(LinkQueries, SuitableLinkedAndLinkedTogether)
{
    xTest::eSceneFixture scene;
    xTest::eEntities world;
    eEntity* b = world.Make(1);
    eEntity* a = world.Make(2);
    eEntity* c = world.Make(3);
    eEntity* d = world.Make(4);
    eEntity* stranger = world.Make(5);
    // The links form one chain from bottom to top: d held by c, c on a by a suitable link, a on b
    // by a plain one.
    Link(UT_PLAIN, a, AddBone(b, "x", Matrix34::ID));
    Link(UT_SUITABLE, c, AddBone(a, "y", Matrix34::ID));
    Link(UT_HELD, d, AddBone(c, "z", Matrix34::ID));

    EXPECT_EQ(GetSuitableLinked(b), b);
    EXPECT_EQ(GetSuitableLinked(a), b);
    // A suitable link ends the climb at the entity that has it, so c answers itself although it
    // has an uplink, and d stops there too.
    EXPECT_EQ(GetSuitableLinked(c), c);
    EXPECT_EQ(GetSuitableLinked(d), c);
    EXPECT_EQ(GetSuitableLinked(nullptr), nullptr);

    struct eCase {
        const eEntity* x;
        const eEntity* y;
        bool together;
    };
    // Two entities are linked together when one is anywhere above the other, in either order. An
    // entity does not count as linked with itself, and null gives false.
    for (const eCase& t : {eCase{d, b, true}, eCase{b, d, true}, eCase{a, c, true}, eCase{a, a, false},
                           eCase{stranger, b, false}, eCase{nullptr, b, false}, eCase{b, nullptr, false}})
        EXPECT_EQ(LinkedTogether(t.x, t.y), t.together);

    // Entities without a linker read as unlinked.
    EXPECT_TRUE(xEntity::Linker(stranger)->Dummy());
    // Null and an entity without a linker share one dummy, so a caller can query the result
    // without testing it for null.
    EXPECT_EQ(xEntity::Linker(nullptr), xEntity::Linker(stranger));
    EXPECT_FALSE(Linked(nullptr));
    EXPECT_EQ(UplinkType(stranger), UT_NONE);
    EXPECT_TRUE(xEntity::Linker(stranger)->Downlinks().empty());
}

TEST(LinkTrailer, CouplesUnderTwelveUnitsAndKeepsTheTrailersPlacement)
{
    struct eCase {
        float gap;
        bool check;
        bool links;
    };
    // The gap is the distance between the two coupling bones and the limit is exclusive: 11.9
    // couples, 12 does not. Without the check even 30 does.
    for (const eCase& c : {eCase{11.9f, true, true}, eCase{12.0f, true, false}, eCase{30, false, true}}) {
        SCOPED_TRACE(c.gap);
        xTest::eSceneFixture scene;
        xTest::eEntities world;
        eEntity* tractor = world.Make(1);
        AddBone(tractor, "link2", Place(0, Vec3(-1, 0, 0)));
        // The tractor's bone is at x = -1, so a gap of 11.9 puts the wagon and its hitch at x =
        // -12.9.
        const Matrix34 start = Place(0, Vec3(-1 - c.gap, 0, 0));
        eEntity* wagon = world.Make(2, start);
        xBone::eBone* hitch = AddBone(wagon, "link1", Matrix34::ID);

        EXPECT_EQ(LinkTrailer(tractor, wagon, c.check), c.links);
        EXPECT_EQ(Uplink(wagon), c.links ? tractor : nullptr);
        if (c.links) {
            EXPECT_EQ(UplinkType(wagon), UT_TRAILER);
            EXPECT_EQ(xEntity::Linker(wagon)->HandleBone(), hitch);
            EXPECT_FALSE(xEntity::Linker(wagon)->UpdateEnabled());
        }
        tractor->SetPlacementMatrix(Place(1, Vec3(5, 5, 0)), nullptr);
        // The wagon stays exactly where it was in all three cases: uncoupled when refused, and
        // with updates switched off when coupled.
        EXPECT_TRUE(wagon->MatrixWorld().IsEqual(start, 0));
    }
}

TEST(LinkTrailer, AMissingBoneLinksNothing)
{
    xTest::eSceneFixture scene;
    xTest::eEntities world;
    eEntity* tractor = world.Make(1);
    eEntity* wagon = world.Make(2);
    EXPECT_FALSE(LinkTrailer(tractor, wagon, false));
    AddBone(tractor, "link2", Matrix34::ID);
    EXPECT_FALSE(LinkTrailer(tractor, wagon, false));
    EXPECT_FALSE(LinkTrailer(nullptr, wagon, false));
    // The refusals must come before a linker is attached, so a failed attempt leaves the tractor
    // as it was.
    EXPECT_EQ(tractor->ExtenderFind("linker"), nullptr);
    AddBone(wagon, "link1", Matrix34::ID);
    EXPECT_TRUE(LinkTrailer(tractor, wagon, false));
    // Nor does a trailer pull what it trails: LinkTrailer tells of the loop refused.
    AddBone(tractor, "link1", Matrix34::ID);
    AddBone(wagon, "link2", Matrix34::ID);
    // All four bones exist now, so the loop is the one reason left to refuse. The existing link
    // the other way must survive the attempt.
    EXPECT_FALSE(LinkTrailer(wagon, tractor, false));
    EXPECT_FALSE(Linked(tractor));
    EXPECT_EQ(Uplink(wagon), tractor);
}

// What the link queries answer by their definitions, walking the links.
eEntity* SuitableWalked(const eEntity* e)
{
    // A type of none stops the climb even if the entity has an uplink, which the random test below
    // produces. Null falls straight through and is returned.
    while (e && UplinkType(e) != UT_NONE && UplinkType(e) != UT_SUITABLE)
        e = Uplink(e);
    return const_cast<eEntity*>(e);
}

bool OnChainWalked(const eEntity* from, const eEntity* sought)
{
    // The walk starts at the uplink, so an entity is not found on its own chain; callers that care
    // must compare the two themselves.
    for (const eEntity* e = Uplink(from); e; e = Uplink(e))
        if (e == sought)
            return true;
    return false;
}

// Links of every type made, undone, dropped and ended with their entities at
// random among a dozen entities: the answers the linkers keep between link
// changes are those of the walk, loops are refused as the walk sees them.
TEST(LinkQueries, EveryAnswerIsTheWalksOverRandomForestsOfLinks)
{
    xTest::eSceneFixture scene;
    xTest::eEntities world;
    // A fixed seed with a plain remainder gives the same sequence with every standard library, so
    // a failing step can be run again.
    std::mt19937 random(0x11e4);
    auto pick = [&random](size_t size) { return size_t(random() % size); };
    const eUplinkType types[] = {UT_NONE, UT_HELD, UT_PLAIN, UT_FIXED, eUplinkType(4), UT_SUITABLE, UT_TRAILER};
    unsigned short ids = 0;
    std::vector<eEntity*> all;
    std::vector<xBone::eBone*> bones;
    auto make = [&] {
        eEntity* e = world.Make(++ids);
        return std::make_pair(e, AddBone(e, "b", Matrix34::ID));
    };
    for (int i = 0; i < 12; ++i) {
        const auto [e, bone] = make();
        all.push_back(e);
        bones.push_back(bone);
    }
    for (int step = 0; step < 1500; ++step) {
        SCOPED_TRACE(step);
        const size_t i = pick(all.size());
        const size_t j = pick(all.size());
        // Three of the seven outcomes make links and one each unlinks, detaches, switches updates
        // or replaces an entity, so trees grow large enough to be cut apart.
        switch (random() % 7) {
        case 0:
        case 1:
        case 2: {
            // The expectation is taken before linking, which changes the chains. It covers an
            // entity linked to its own bone and a target that already hangs below it.
            const bool loop = i == j || OnChainWalked(all[j], all[i]);
            Link(types[pick(7)], all[i], bones[j]);
            // A refused link leaves the entity with no uplink at all, since its old link is undone
            // first.
            ASSERT_EQ(Uplink(all[i]), loop ? nullptr : all[j]);
            break;
        }
        case 3:
            xEntity::Linker(all[i])->Unlink();
            break;
        case 4:
            xEntity::Linker(all[i])->Detach();
            break;
        case 5:
            xEntity::Linker(all[i])->UpdateEnabled(random() % 2 != 0);
            break;
        default:
            // The slot is refilled with a new entity under a new id, so answers kept for the
            // destroyed one must not turn up again.
            world.Destroy(all[i]);
            std::tie(all[i], bones[i]) = make();
            break;
        }
        // Every entity and every ordered pair is asked after each step, 12 + 144 answers, so an
        // answer left stale by one change is caught at the step that caused it.
        for (const eEntity* x : all) {
            ASSERT_EQ(GetSuitableLinked(x), SuitableWalked(x));
            for (const eEntity* y : all)
                ASSERT_EQ(LinkedTogether(x, y), OnChainWalked(x, y) || OnChainWalked(y, x));
        }
    }
}

// Links that keep their own placement pass a move on all the same: an entity
// that follows a bone of the last trailer follows it when the first one is
// told to update, and stops and starts following as it is told.
TEST_F(Linker, AFollowerBelowTrailersFollowsItsBoneAsTheTopUpdates)
{
    eEntity* wagons[3];
    xBone::eBone* coupling = AddBone(horse, "link2", Matrix34::ID);
    unsigned short id = 1;
    for (eEntity*& wagon : wagons) {
        wagon = world.Make(++id);
        AddBone(wagon, "link1", Matrix34::ID);
        xBone::eBone* next = AddBone(wagon, "link2", Place(0, Vec3(-4, 0, 0)));
        // The owner of the last coupling pulls the next wagon: first the horse, then each wagon in
        // turn.
        ASSERT_TRUE(LinkTrailer(xBone::Owner(coupling), wagon, false));
        coupling = next;
    }
    eEntity* rider = world.Make(9);
    Link(UT_PLAIN, rider, coupling);
    for (bool follows : {true, false, true}) {
        SCOPED_TRACE(follows);
        // The rider's switch is turned off and on again without relinking, so following must
        // resume on the link that is already there.
        xEntity::Linker(rider)->UpdateEnabled(follows);
        const Matrix34 before = rider->MatrixWorld();
        // The bone shifts by one unit each round, so a rider that was not updated cannot match it
        // by chance.
        coupling->MatrixBase(Place(0.1f, coupling->MatrixBase().Position() + Vec3(0, 1, 0)));
        // Only the horse is told. The notice must pass three trailers that do not move themselves
        // before it reaches the rider.
        NC_Quant().Send(horse);
        EXPECT_TRUE(rider->MatrixWorld().IsEqual(follows ? HungOn(coupling) : before, kEps));
    }
    // Nor does a trailer move with the horse.
    const Matrix34 wagon = wagons[0]->MatrixWorld();
    horse->SetPlacementMatrix(Place(1, Vec3(30, 0, 0)), nullptr);
    EXPECT_TRUE(wagons[0]->MatrixWorld().IsEqual(wagon, 0));
}

}  // namespace

// A chain of trailers as long as a scene can hold: each change that runs
// down a tree of links is one nested call per link, so no tree grows deeper
// than LINK_DEPTH_MAX. The link that would is refused with a warning and the
// chain goes on as a tree of its own; visibility, inactivity and deletion
// run down each tree to its end and stop at the next.
TEST(LinkDepth, AChainOfThirtyThousandTrailersIsCutIntoTreesOfTheMostDepth)
{
    constexpr int kCount = 30000;
    // The top entity has no link above it, so a tree of the greatest depth holds one entity more
    // than it has links.
    constexpr int kTree = LINK_DEPTH_MAX + 1;  // entities in one full tree
    xTest::eSceneFixture scene;
    xTest::eEntities world;
    std::vector<eEntity*> chain;
    for (int i = 0; i < kCount; ++i) {
        eEntity* wagon = world.Make(static_cast<unsigned short>(i + 1));
        AddBone(wagon, "link1", Matrix34::ID);
        AddBone(wagon, "link2", Matrix34::ID);
        chain.push_back(wagon);
    }
    xTest::eConsoleCapture capture;
    int refused = 0;
    for (int i = 1; i < kCount; ++i) {
        // The entity at each multiple of the tree size would be one link too deep. It is refused
        // and becomes the top of the next tree, from which the depth counts anew.
        const bool links = i % kTree != 0;
        ASSERT_EQ(LinkTrailer(chain[i - 1], chain[i], false), links) << i;
        refused += links ? 0 : 1;
    }
    // With the limit of 1000 that the warning names, a tree has 1001 entities and 29999 / 1001
    // gives 29 refusals.
    EXPECT_EQ(refused, (kCount - 1) / kTree);
    const std::string text = capture.Text();
    size_t warnings = 0;
    for (size_t at = text.find("refused: links deeper than 1000"); at != std::string::npos;
         at = text.find("refused: links deeper than 1000", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, size_t(refused)) << text.substr(0, 300);
    int depth = 0;
    // The last entity of the first tree must reach the top in exactly the greatest number of
    // links.
    const eEntity* top = chain[kTree - 1];
    for (; Uplink(top); top = Uplink(top))
        ++depth;
    EXPECT_EQ(depth, LINK_DEPTH_MAX);
    EXPECT_EQ(top, chain[0]);
    EXPECT_EQ(Uplink(chain[kTree]), nullptr);
    EXPECT_EQ(Uplink(chain[kTree + 1]), chain[kTree]);

    // Nor does a full tree go below anything, whole.
    eEntity* tractor = world.Make(kCount + 1);
    AddBone(tractor, "link2", Matrix34::ID);
    // The tractor has no uplink, but the chain below the first wagon is already full. The depth
    // under the entity being linked has to count as well as the depth above the target.
    EXPECT_FALSE(LinkTrailer(tractor, chain[0], false));
    EXPECT_TRUE(xEntity::Linker(tractor)->Downlinks().empty());

    // The parameter type picks the const getters, as these names also have setters that take a
    // bool.
    const auto count = [&](bool (eEntity::*get)() const) {
        int n = 0;
        for (const eEntity* e : chain)
            n += (e->*get)() ? 1 : 0;
        return n;
    };
    chain[0]->Visible(false);
    EXPECT_EQ(count(&eEntity::Visible), kCount - kTree);
    EXPECT_TRUE(chain[kTree]->Visible());
    chain[0]->Visible(true);
    chain[kTree]->Inactive(true);
    EXPECT_EQ(count(&eEntity::Inactive), kTree);
    // The first tree was shown again above, so the entities missing here are those of the second
    // tree: an inactive entity does not read as visible.
    EXPECT_EQ(count(&eEntity::Visible), kCount - kTree);
    // The second tree ends just before twice the tree size, and the next entity tops the third
    // tree and is untouched.
    EXPECT_TRUE(chain[2 * kTree - 1]->Inactive());
    EXPECT_FALSE(chain[2 * kTree]->Inactive());
    chain[kTree]->Inactive(false);
    EXPECT_EQ(count(&eEntity::Inactive), 0);
    EXPECT_EQ(count(&eEntity::Visible), kCount);

    Delete(chain[0], DM_PLAIN);
    EXPECT_EQ(count(&eEntity::Deleting), kTree);
    EXPECT_TRUE(chain[kTree - 1]->Deleting());
    EXPECT_FALSE(chain[kTree]->Deleting());
    // The world destroys them all, the deleted ones first in chain order.
}
