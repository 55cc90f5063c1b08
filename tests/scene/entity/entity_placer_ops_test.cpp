// Filling and emptying places: the links and notifications of include and
// exclude, collect, emit, swap, the bones of places (broken, flexible),
// LinkToPlace, the carrier's destruction and the specials.
#include <gtest/gtest.h>

#include <memory>

#include "linker_support.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_place_behaviours.h"
#include "scene/entity/entity_placer.h"
#include "scene/scene/scene_state.h"
#include "scene/scene_fixture.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"
#include "tests/scene/bone/bone_animation_requests.h"
#include "tests/support/sdl_text.h"

using namespace xEntity;
using namespace xEntity::xLinkage;

namespace {

using xTest::AddBone;
using xTest::Place;

// Each test reads a block into the carrier's placer and then fills or empties places by id. Probes
// on the carrier and on the occupants write what they hear into one shared log, so a test can
// check both who was told and in which order.
class PlacerOps : public ::testing::Test {
protected:
    PlacerOps()
    {
        // The carrier is probed before a test loads its placer or seats an occupant, so the first
        // include is logged too.
        carrier->Probe("heard", {xTest::Plain<NC_DwellerInclude>(), xTest::Plain<NC_DwellerExclude>()}, &log);
    }

    // The carrier's placer with the block read.
    ePlacer* Placer(const char* text)
    {
        return xTest::LoadPlacer(carrier, text);
    }
    // A new entity that logs the dweller notifications.
    xTest::eOpenEntity* Occupant(unsigned short id, const Vec3& at = Vec3(0, 0, 0))
    {
        xTest::eOpenEntity* e = world.Make(id, Place(0, at));
        // Probed before the entity is handed out, so its very first include is heard.
        e->Probe("dweller", {xTest::Plain<NC_PlacerInclude>(), xTest::Plain<NC_PlacerExclude>()}, &log);
        return e;
    }

    xTest::eThrowingHandlerGuard errors;
    xTest::eSceneFixture scene;
    // Declared before `world`, so it is destroyed after the entities whose probes write into it.
    xTest::eLog log;
    xTest::eEntities world;
    // Standing at x 10 while occupants start at the origin by default, the carrier makes it
    // visible when an occupant has been put at its position.
    xTest::eOpenEntity* carrier = world.Make(1, Place(0, Vec3(10, 0, 0)));
    xBone::eBone* seat = AddBone(carrier, "seat", Place(0, Vec3(1, 0, 2)));
};

TEST_F(PlacerOps, IncludeLinksAtTheBoneOrInsideAndTellsBothSides)
{
    // The three ways to sit: at a bone gives a plain link, at a bone with attach a suitable one,
    // and without a bone the occupant is inside, with a fixed link and inactive.
    ePlacer* placer = Placer("{place \"seat\" {linkbone \"seat\"}} {place \"hold\" {linkbone \"seat\"} {attach 1}}"
                             "{place \"inside\"}");
    const struct {
        int16_t place;
        eUplinkType type;
        bool inactive;
    } cases[] = {{0, UT_PLAIN, false}, {1, UT_SUITABLE, false}, {2, UT_FIXED, true}};
    unsigned short id = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        // Cleared for each row, so the whole log can be compared and an extra or missing
        // notification fails.
        log.clear();
        xTest::eOpenEntity* e = Occupant(id++);
        placer->Include(e, ePlaceId(c.place));
        EXPECT_EQ((*placer)[ePlaceId(c.place)].Occupant(), e);
        EXPECT_EQ((*placer)[ePlaceId(c.place)].occupantId, e->Id().Get());
        EXPECT_EQ(Uplink(e), carrier);
        EXPECT_EQ(UplinkType(e), c.type);
        EXPECT_EQ(e->Inactive(), c.inactive);
        // The order counts: the carrier hears of the include first, then the occupant. Exclude
        // below keeps the same order.
        EXPECT_EQ(log, (xTest::eLog{"heard:35", "dweller:33"}));
        log.clear();
        // Emptied, the occupant stays linked; an inside one comes out at
        // the carrier's position.
        placer->Exclude(ePlaceId(c.place));
        EXPECT_EQ((*placer)[ePlaceId(c.place)].Occupant(), nullptr);
        // 0xFFFF marks a place that holds nobody and is promised to nobody. It is reset together
        // with the occupant, or the place would still look promised.
        EXPECT_EQ((*placer)[ePlaceId(c.place)].occupantId, 0xFFFF);
        EXPECT_EQ(log, (xTest::eLog{"heard:36", "dweller:34"}));
        // Exclude empties the place but leaves the uplink standing. Emit is the call that also
        // unlinks.
        EXPECT_EQ(Uplink(e), carrier);
        // The occupant was made at the origin, so x 10 shows that it was moved to the carrier when
        // it came out.
        if (c.inactive) {
            EXPECT_EQ(e->Position().x, 10);
        }
    }
}

TEST_F(PlacerOps, AnOccupiedPlaceWarnsAndKeepsItsOccupant)
{
    ePlacer* placer = Placer("{place \"seat\" {linkbone \"seat\"}}");
    xTest::eOpenEntity* first = Occupant(2);
    xTest::eOpenEntity* second = Occupant(3);
    placer->Include(first, ePlaceId(0));
    // The capture starts after the first include, so the text holds what the second one prints.
    xTest::eConsoleCapture capture;
    placer->Include(second, ePlaceId(0));
    EXPECT_NE(capture.Text().find("Linking " + Dump(second) + " failed: place \"seat\" (" + Dump(carrier) +
                                  ") already used by " + Dump(first)),
              string::npos)
        << capture.Text();
    EXPECT_EQ((*placer)[ePlaceId(0)].Occupant(), first);
    // The second entity is turned away before a link is made. Include reports this on the console
    // and not to the caller, who has to look at the place to know.
    EXPECT_FALSE(Linked(second));
}

TEST_F(PlacerOps, EmitUnlinksAndWakesTheOccupantKillDeletesIt)
{
    ePlacer* placer = Placer("{place \"inside\"} {place \"seat\" {linkbone \"seat\"}}");
    xTest::eOpenEntity* e = Occupant(2);
    placer->Include(e, ePlaceId(0));
    ASSERT_TRUE(e->Inactive());
    // Emit hands back the entity it took out, unlinked and active again; from an empty place it
    // gives null.
    EXPECT_EQ(placer->Emit(ePlaceId(0)), e);
    EXPECT_FALSE(e->Inactive());
    EXPECT_FALSE(Linked(e));
    EXPECT_EQ(placer->Emit(ePlaceId(0)), nullptr);

    placer->Include(e, ePlaceId(1));
    placer->Kill(ePlaceId(1));
    // Kill empties the place at once but marks the entity as deleting, so the pointer can still be
    // read here.
    EXPECT_TRUE(e->Deleting());
    EXPECT_EQ((*placer)[ePlaceId(1)].Occupant(), nullptr);
}

TEST_F(PlacerOps, NoCollectRefusesCollectButNotInclude)
{
    ePlacer* placer = Placer("{place \"seat\" {linkbone \"seat\"} {nocollect 1}}");
    xTest::eOpenEntity* e = Occupant(2);
    (*placer)[ePlaceId(0)].reservation = 7;
    // Collect honours nocollect and says so with false; Include, further down, does not ask and
    // fills the same place.
    EXPECT_FALSE(placer->Collect(e, ePlaceId(0)));
    EXPECT_FALSE(placer->Collect(nullptr, ePlaceId(0)));
    EXPECT_EQ((*placer)[ePlaceId(0)].Occupant(), nullptr);
    // The reservation of 7 set above is gone after the refused Collect calls, so a refusal does
    // not keep a place reserved.
    EXPECT_EQ((*placer)[ePlaceId(0)].reservation, 0u);
    placer->Include(e, ePlaceId(0));
    EXPECT_EQ((*placer)[ePlaceId(0)].Occupant(), e);
}

TEST_F(PlacerOps, SwapExchangesTheOccupants)
{
    // One place is at a bone and the other is inside, so a swap has to change links and activity
    // as well as the table entries.
    ePlacer* placer = Placer("{place \"a\" {linkbone \"seat\"}} {place \"b\"}");
    xTest::eOpenEntity* a = Occupant(2);
    xTest::eOpenEntity* b = Occupant(3);
    placer->Include(a, ePlaceId(0));
    placer->Include(b, ePlaceId(1));
    placer->Swap(ePlaceId(0), ePlaceId(1));
    EXPECT_EQ((*placer)[ePlaceId(0)].Occupant(), b);
    EXPECT_EQ((*placer)[ePlaceId(1)].Occupant(), a);
    // "a" came from the bone and is now inside, hence inactive with a fixed link; "b" went the
    // other way and is awake.
    EXPECT_TRUE(a->Inactive());
    EXPECT_FALSE(b->Inactive());
    EXPECT_EQ(UplinkType(a), UT_FIXED);
}

TEST_F(PlacerOps, ABoneRemovedBreaksItsPlaceForGood)
{
    ePlacer* placer = Placer("{place \"seat\" {linkbone \"seat\"}}");
    xTest::eOpenEntity* e = Occupant(2);
    placer->Include(e, ePlaceId(0));
    seat->Unlink();
    delete seat;
    // The placer looks at its bones again on this notification. A place whose link bone is gone
    // becomes broken, and its occupant is unlinked instead of staying tied to a deleted bone.
    NC_Skeleton().Send(carrier);
    const ePlace& place = (*placer)[ePlaceId(0)];
    EXPECT_TRUE(place.Has(ePlace::eF_Broken));
    EXPECT_EQ(place.Occupant(), nullptr);
    EXPECT_FALSE(Linked(e));
    // The bone back: the place stays broken.
    seat = AddBone(carrier, "seat", Place(0, Vec3(1, 0, 2)));
    NC_Skeleton().Send(carrier);
    EXPECT_TRUE((*placer)[ePlaceId(0)].Has(ePlace::eF_Broken));
    // A broken place is not bound again: its bone stays null although one of the right name
    // exists. Code that uses the bone of a place must expect null.
    EXPECT_EQ((*placer)[ePlaceId(0)].bone, nullptr);
}

TEST_F(PlacerOps, AFlexiblePlaceMakesItsBoneUnderTheHandleAndKeepsTheOccupantWhereItIs)
{
    ePlacer* placer = Placer("{place \"crate\" {flexible 1 \"seat\"}} {place \"loose\" {flexible 1}}");
    xBone::eBone* made = (*placer)[ePlaceId(0)].bone;
    ASSERT_NE(made, nullptr);
    // The bone's name is a fixed prefix followed by the place's name, which is how a later update
    // can find it again.
    EXPECT_EQ(made->Name(), eTag("_placer_flexible_crate"));
    EXPECT_EQ(made->Parent(), seat);
    // Without a handle name the bone is made directly under the carrier's skeleton.
    EXPECT_EQ((*placer)[ePlaceId(1)].bone->Parent(), carrier->Skeleton());
    // Found again, not made twice.
    placer->UpdateBones();
    EXPECT_EQ((*placer)[ePlaceId(0)].bone, made);

    xTest::eOpenEntity* e = Occupant(2, Vec3(13, 4, 1));
    placer->Include(e, ePlaceId(0));
    EXPECT_EQ(Uplink(e), carrier);
    // With the carrier at x 10 the seat is at (11, 0, 2), so the occupant at (13, 4, 1) is (2, 4,
    // -1) away from it. The link keeps that offset; a place with an ordinary link bone has none to
    // keep.
    EXPECT_NEAR(e->Position().x, 13, 1e-4f);
    EXPECT_NEAR(e->Position().y, 4, 1e-4f);
    EXPECT_NEAR(e->Forward().x, 1, 1e-4f);
    EXPECT_NEAR(e->Side().y, 1, 1e-4f);
}

TEST_F(PlacerOps, LinkToPlaceTakesAFreePlaceOrKeepsOnlyThePromise)
{
    ePlacer* placer = Placer("{place \"a\" {linkbone \"seat\"}} {place \"b\" {linkbone \"seat\"}}");
    xTest::eOpenEntity* first = Occupant(2);
    xTest::eOpenEntity* second = Occupant(3);
    xTest::eOpenEntity* third = Occupant(4);
    // Before the carrier spawns only the entity's id is kept.
    EXPECT_TRUE(LinkToPlace(first, carrier, PLACE_NONE));
    EXPECT_EQ((*placer)[ePlaceId(0)].occupantId, 2);
    EXPECT_EQ((*placer)[ePlaceId(0)].Occupant(), nullptr);
    EXPECT_FALSE(Linked(first));
    // A promised place is not free.
    EXPECT_TRUE(LinkToPlace(second, carrier, PLACE_ANY));
    // The search must look at occupantId and not at Occupant(), which is null for place 0.
    // Otherwise the second entity would overwrite the promise made to the first.
    EXPECT_EQ((*placer)[ePlaceId(1)].occupantId, 3);
    xTest::eConsoleCapture capture;
    // Both places are promised by now, so there is nothing left to give, and the failure is both
    // returned and printed.
    EXPECT_FALSE(LinkToPlace(third, carrier, PLACE_NONE));
    EXPECT_NE(capture.Text().find("Link failed: " + Dump(third) + " to " + Dump(carrier)), string::npos)
        << capture.Text();
}

TEST_F(PlacerOps, LinkToPlaceOnASpawnedCarrierCollects)
{
    ePlacer* placer = Placer("{place \"a\" {linkbone \"seat\"}} {place \"b\" {nocollect 1}}");
    // Spawning the carrier changes what LinkToPlace does: from here it collects the entity at once
    // and no longer just notes its id.
    carrier->Spawn();
    xTest::eOpenEntity* e = Occupant(2);
    EXPECT_TRUE(LinkToPlace(e, carrier, ePlaceId(0)));
    EXPECT_EQ((*placer)[ePlaceId(0)].Occupant(), e);
    // A refusing place still answers true.
    xTest::eOpenEntity* refused = Occupant(3);
    EXPECT_TRUE(LinkToPlace(refused, carrier, ePlaceId(1)));
    // The place refuses to collect, yet the call above answered true. To know whether the entity
    // really sits, check the link.
    EXPECT_FALSE(Linked(refused));
}

TEST_F(PlacerOps, TheCarriersDestructionEmptiesThePlacesQuietly)
{
    ePlacer* placer = Placer("{place \"inside\"}");
    xTest::eOpenEntity* e = Occupant(2);
    placer->Include(e, ePlaceId(0));
    log.clear();
    NC_Destroy().Send(carrier);
    EXPECT_EQ((*placer)[ePlaceId(0)].Occupant(), nullptr);
    // Neither side is told, unlike with Exclude, which logs one entry for the carrier and one for
    // the occupant.
    EXPECT_EQ(log, xTest::eLog{});
    // The occupant is not woken either: it stays inactive, where Emit would have made it active.
    EXPECT_TRUE(e->Inactive());
}

TEST_F(PlacerOps, TheCrewFlagJoinsTheCrewListAndOperates)
{
    ePlacer* placer = Placer("{crew 1} {place \"a\"} {place \"b\"}");
    xTest::eOpenEntity* e = Occupant(2);
    e->Flag(xFlags::able_crew, true);
    bool operatable = false;
    NC_GetOperatable(&operatable).Send(carrier);
    // The block has the crew key but nobody is aboard, so the carrier cannot be operated.
    EXPECT_FALSE(operatable);
    placer->Include(e, ePlaceId(1));
    // The list holds the place's id, here 1 for "b", and not the entity's id 2.
    EXPECT_EQ(placer->CrewList(), std::vector<ePlaceId>{ePlaceId(1)});
    NC_GetOperatable(&operatable).Send(carrier);
    EXPECT_TRUE(operatable);
    placer->Exclude(ePlaceId(1));
    EXPECT_TRUE(placer->CrewList().empty());
}

// Specials.

TEST_F(PlacerOps, SpecialsActOnTheOccupantWhileItSits)
{
    ePlacer* placer = Placer("{place \"in\" {turn_off_visible} {open_for_crush}}");
    xTest::eOpenEntity* e = Occupant(2);
    placer->Include(e, ePlaceId(0));
    // The specials are applied on include and undone on exclude: the entity is hidden and gets the
    // flag while it sits, then both go back.
    EXPECT_FALSE(e->Visible());
    EXPECT_TRUE(e->Flag(xFlags::open_for_crush));
    placer->Exclude(ePlaceId(0));
    EXPECT_TRUE(e->Visible());
    EXPECT_FALSE(e->Flag(xFlags::open_for_crush));
    // One that arrives invisible stays so and hears nothing.
    e->Visible(false);
    log.clear();
    // The probe is added after the entity was hidden by hand, so an entry could come from the
    // include alone.
    e->Probe("visible", {xTest::Plain<NC_Visible>()}, &log);
    placer->Include(e, ePlaceId(0));
    // Counted instead of comparing the whole log, because the include also adds its own two
    // notifications.
    EXPECT_EQ(std::count(log.begin(), log.end(), "visible:15"), 0);
}

TEST_F(PlacerOps, APoseStartsOnArrivalAndWindsToItsEndWhileTheSceneLoads)
{
    ePlacer* placer = Placer("{place \"saddle\" {linkbone \"seat\"} {pose \"Ride\"}} {place \"bench\" {pose \"\"}}");
    xTest::eAnimationRequests requests;
    xTest::eOpenEntity* rider = Occupant(2);
    {
        xTest::eStage ready(xScene::SS_READY);
        // In a ready scene the pose starts normally. Taking the rider out again makes no request,
        // so one entry remains for both calls.
        placer->Include(rider, ePlaceId(0));
        placer->Exclude(ePlaceId(0));
    }
    ASSERT_EQ(requests.log.size(), 1u);
    EXPECT_EQ(requests.log[0].tag, eTag("ride"));
    EXPECT_EQ(requests.log[0].flags, xBone::ANM_START);
    {
        xTest::eStage loading(xScene::SS_LOADING);
        placer->Include(rider, ePlaceId(0));
    }
    ASSERT_EQ(requests.log.size(), 2u);
    // While the scene loads, the pose is wound straight to its end, so the rider is already in its
    // final posture and does not play the movement.
    EXPECT_EQ(requests.log[1].flags, xBone::ANM_WIND | xBone::ANM_END);
    // An empty name starts nothing.
    placer->Include(Occupant(3), ePlaceId(1));
    EXPECT_EQ(requests.log.size(), 2u);
}

TEST_F(PlacerOps, AnInstancesSpecialEditLeavesItsPrototypeUnchanged)
{
    ePlacer prototype;
    {
        xTest::eTextReader in("{place \"a\" {pose \"sit\"} {turn_off_visible}}");
        prototype.Load(in.reader);
    }
    std::unique_ptr<eResource> made(prototype.GetInstance(1));
    auto* instance = dynamic_cast<ePlacer*>(made.get());
    ASSERT_NE(instance, nullptr);
    // The two point at one and the same list, so making an instance copies no specials. An edit
    // therefore has to give the instance a list of its own first.
    EXPECT_EQ((*instance)[ePlaceId(0)].specials, prototype[ePlaceId(0)].specials);
    {
        // A name with a minus takes a special out, a known one is changed and a new one is added:
        // {sit, turn_off_visible} becomes {stand, open_for_crush}.
        xTest::eTextReader in("{place \"a\" {\"-turn_off_visible\"} {pose \"stand\"} {open_for_crush}}");
        instance->Load(in.reader);
    }
    const ePlace::eSpecials& before = *prototype[ePlaceId(0)].specials;
    ASSERT_EQ(before.size(), 2u);
    // The cast is unchecked and relies on the order of the list: the pose was written first, so it
    // is at index 0.
    EXPECT_EQ(static_cast<const ePS_Pose&>(*before[0]).Animation(), eTag("sit"));
    EXPECT_STREQ(before[1]->IR_Id(), "turn_off_visible");
    // The changed pose keeps its index 0, and the new special comes after it.
    const ePlace::eSpecials& after = *(*instance)[ePlaceId(0)].specials;
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(static_cast<const ePS_Pose&>(*after[0]).Animation(), eTag("stand"));
    EXPECT_STREQ(after[1]->IR_Id(), "open_for_crush");
}

}  // namespace
