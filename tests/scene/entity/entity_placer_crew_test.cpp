// Crews: registration, the queries of crew placers and of others,
// evacuation, requests by job and lock, and hiding a crew member.
#include <gtest/gtest.h>

#include "linker_support.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_placer.h"
#include "scene/scene_fixture.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"

using namespace xEntity;
using namespace xEntity::xLinkage;

namespace {

using xTest::AddBone;
using xTest::Place;

// Each test reads a block into one carrier's placer, registers crews by place name, seats entities
// flagged as crew and then compares the answers with who sits where. Registration comes first,
// because it gives a crew its id and job.
class PlacerCrew : public ::testing::Test {
protected:
    ePlacer* Placer(const char* text)
    {
        return xTest::LoadPlacer(carrier, text);
    }
    // A crew member in the place.
    eEntity* Member(ePlacer* placer, const char* place)
    {
        xTest::eOpenEntity* e = world.Make(next++);
        // The flag is set before Include, so the entity already counts as crew when the placer
        // takes it in and updates its crew list.
        e->Flag(xFlags::able_crew, true);
        placer->Include(e, placer->GetPlace(eTag(place)));
        return e;
    }
    static eCrew Crew(std::vector<eTag> places) { return eCrew{std::move(places)}; }
    // Null for an empty place. The name must be one of the block's places, because indexing the
    // placer with an id outside its table throws.
    static eEntity* In(const ePlacer* placer, const char* place) { return (*placer)[placer->GetPlace(eTag(place))].Occupant(); }

    xTest::eThrowingHandlerGuard errors;
    xTest::eSceneFixture scene;
    xTest::eEntities world;
    // Built from `world`, so it has to be declared after it; `seat` needs the carrier in turn. Id
    // 1 is taken here, which is why `next` starts at 2.
    xTest::eOpenEntity* carrier = world.Make(1);
    xBone::eBone* seat = AddBone(carrier, "seat", Place(0, Vec3(0, 0, 1)));
    unsigned short next = 2;
};

// The places get the ids 0, 1 and 2 in the order of the text. All share one group, and the bench,
// which the tests put in no crew, is where a spare member waits.
const char* const kTwoDrivers =
    "{crew 1} {place \"d1\" {group \"g\"}} {place \"d2\" {group \"g\"}} {place \"bench\" {group \"g\"}}";

TEST_F(PlacerCrew, APlacerThatIsNoCrewPlacerGrantsEverything)
{
    ePlacer* placer = Placer("{place \"d1\"}");
    // "nowhere" is not in the block. Without the crew key even a crew that names a missing place
    // is granted, evacuating or not, and no request is recorded.
    eCrew crew = Crew({eTag("d1"), eTag("nowhere")});
    placer->CrewRegister(crew, 1);
    for (bool evacuating : {false, true}) {
        placer->Evacuation(evacuating);
        EXPECT_TRUE(placer->CrewAvailable(crew));
        EXPECT_TRUE(placer->CrewAvailableAfterRequest(crew));
        EXPECT_TRUE(placer->CrewRequest(crew, PLACER_LOCK_SHARED));
    }
    EXPECT_TRUE(placer->Requests().empty());
}

TEST_F(PlacerCrew, RegistrationMarksWorkerPlacesAndCountsIds)
{
    ePlacer* placer = Placer(kTwoDrivers);
    eCrew a = Crew({eTag("d1")});
    eCrew b = Crew({eTag("d2")});
    placer->CrewRegister(a, 2);
    placer->CrewRegister(b, 1);
    // Ids count up from 0 in the order of registration, whatever the job: the first crew has job 2
    // and still gets id 0.
    EXPECT_EQ(a.id, 0u);
    EXPECT_EQ(b.id, 1u);
    EXPECT_EQ(b.job, 1u);
    EXPECT_TRUE(placer->CrewIsWorker(ePlaceId(0)));
    EXPECT_FALSE(placer->CrewIsWorker(ePlaceId(2)));
    // An invalid id gets the answer false here, while indexing the placer with it would throw.
    EXPECT_FALSE(placer->CrewIsWorker(PLACE_NONE));
}

TEST_F(PlacerCrew, EvacuationFailsEveryQueryOfACrewPlacer)
{
    ePlacer* placer = Placer(kTwoDrivers);
    eCrew crew = Crew({eTag("d1")});
    placer->CrewRegister(crew, 1);
    Member(placer, "d1");
    // With its one place filled the crew is available, so the refusals below come from the
    // evacuation flag alone.
    EXPECT_TRUE(placer->CrewAvailable(crew));
    placer->Evacuation(true);
    EXPECT_FALSE(placer->CrewAvailable(crew));
    EXPECT_FALSE(placer->CrewAvailableAfterRequest(crew));
    EXPECT_FALSE(placer->CrewRequest(crew, PLACER_LOCK_SHARED));
    // During evacuation the refused request is not kept. A request refused for want of members is
    // kept, as the test with the missing place shows.
    EXPECT_TRUE(placer->Requests().empty());
}

TEST_F(PlacerCrew, TwoEmptyDriverPlacesAndOneMemberAreNotGrantedAndNobodyMoves)
{
    ePlacer* placer = Placer(kTwoDrivers);
    eCrew drivers = Crew({eTag("d1"), eTag("d2")});
    placer->CrewRegister(drivers, 1);
    // Two driver places need two members and there is one. It could fill "d1", but a crew is
    // filled as a whole or left as it is, so it stays on the bench.
    eEntity* member = Member(placer, "bench");
    EXPECT_FALSE(placer->CrewAvailableAfterRequest(drivers));
    EXPECT_FALSE(placer->CrewRequest(drivers, PLACER_LOCK_SHARED));
    EXPECT_EQ(In(placer, "bench"), member);
    EXPECT_EQ(In(placer, "d1"), nullptr);
    // No search mark stays behind.
    for (const ePlace& place : placer->Places())
        EXPECT_FALSE(place.Has(ePlace::eF_Taken));
    // A second member completes the crew: both move.
    eEntity* second = Member(placer, "d2");
    // This query only foretells the result: "d2" is filled and the bench can supply "d1". The
    // request after it does the moving.
    EXPECT_TRUE(placer->CrewAvailableAfterRequest(drivers));
    EXPECT_TRUE(placer->CrewRequest(drivers, PLACER_LOCK_SHARED));
    EXPECT_EQ(In(placer, "d1"), member);
    EXPECT_EQ(In(placer, "d2"), second);
    // Plain availability looks at who sits there now, so it holds once the request has filled both
    // places.
    EXPECT_TRUE(placer->CrewAvailable(drivers));
}

// A lower job number is more urgent. Job 1 takes the worker of job 2, but an equal job does not,
// nor does job 2 take from job 1. An exclusive lock keeps the worker even against a more urgent
// job.
TEST_F(PlacerCrew, AMoreUrgentJobTakesASharedWorkerOnly)
{
    const struct {
        ePlacerJob heldJob;
        ePlacerLock heldLock;
        ePlacerJob askingJob;
        bool taken;
    } cases[] = {
        {2, PLACER_LOCK_SHARED, 1, true},
        {1, PLACER_LOCK_SHARED, 1, false},
        {1, PLACER_LOCK_SHARED, 2, false},
        {2, PLACER_LOCK_EXCLUSIVE, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heldJob << " " << c.heldLock << " " << c.askingJob);
        // The rows share one carrier. Replacing the placer keeps the crews, requests and occupants
        // of one row out of the next.
        carrier->ExtenderDelete(carrier->ExtenderFind("placer"));
        ePlacer* placer = Placer(kTwoDrivers);
        eCrew held = Crew({eTag("d1")});
        eCrew asking = Crew({eTag("d2")});
        placer->CrewRegister(held, c.heldJob);
        placer->CrewRegister(asking, c.askingJob);
        eEntity* member = Member(placer, "d1");
        ASSERT_TRUE(placer->CrewRequest(held, c.heldLock));
        // The granted request's lock decides whether the worker's place is locked: shared leaves
        // it open to others, exclusive does not.
        EXPECT_EQ(placer->CrewLocked(ePlaceId(0)), c.heldLock == PLACER_LOCK_EXCLUSIVE);
        EXPECT_EQ(placer->CrewRequest(asking, PLACER_LOCK_SHARED), c.taken);
        // There is a single member, so its place shows the outcome: "d2" if it was taken,
        // otherwise still "d1".
        EXPECT_EQ(In(placer, c.taken ? "d2" : "d1"), member);
        // Freed, the held crew gets its worker back when it asks again.
        placer->CrewFree(asking);
        // Freeing removes the asking crew's request. The held crew's request stays in the list
        // even in the row where it lost its worker.
        EXPECT_EQ(placer->Requests().size(), 1u);
    }
}

TEST_F(PlacerCrew, FreeingAnUnknownCrewOrNamingAMissingPlaceChangesNothing)
{
    ePlacer* placer = Placer(kTwoDrivers);
    // "roof" is not in the block, so this crew can't be completed, although "d1" is filled and the
    // bench has a spare member.
    eCrew ghost = Crew({eTag("d1"), eTag("roof")});
    eCrew never = Crew({eTag("d2")});
    placer->CrewRegister(ghost, 1);
    placer->CrewRegister(never, 1);
    Member(placer, "d1");
    Member(placer, "bench");
    EXPECT_FALSE(placer->CrewAvailable(ghost));
    EXPECT_FALSE(placer->CrewRequest(ghost, PLACER_LOCK_SHARED));
    // The refused request stays listed until its crew is freed.
    EXPECT_EQ(placer->Requests().size(), 1u);
    // This crew is registered but has asked for nothing, so there is no request to remove, and the
    // other crew's is left alone.
    placer->CrewFree(never);
    EXPECT_EQ(placer->Requests().size(), 1u);
    placer->CrewFree(ghost);
    EXPECT_TRUE(placer->Requests().empty());
}

TEST_F(PlacerCrew, HidingMovesAMemberAtABoneIntoAFreePlaceInside)
{
    // "gun" sits at a bone and "hull" has none, so "hull" is inside. The shared group lets the
    // gunner pass from one to the other.
    ePlacer* placer = Placer("{crew 1} {place \"gun\" {linkbone \"seat\"} {group \"g\"}} {place \"hull\" {group \"g\"}}");
    eCrew gunners = Crew({eTag("gun")});
    placer->CrewRegister(gunners, 1);
    eEntity* gunner = Member(placer, "gun");
    EXPECT_FALSE(placer->CrewHidden(gunners));
    // Locked by a granted exclusive request, it stays.
    ASSERT_TRUE(placer->CrewRequest(gunners, PLACER_LOCK_EXCLUSIVE));
    EXPECT_FALSE(placer->CrewHide(gunners));
    // The exclusive lock has to go before the member may be moved; the same CrewHide call then
    // succeeds.
    placer->CrewFree(gunners);
    EXPECT_TRUE(placer->CrewHide(gunners));
    EXPECT_EQ(In(placer, "hull"), gunner);
    EXPECT_TRUE(gunner->Inactive());
    EXPECT_TRUE(placer->CrewHidden(gunners));
    // CrewHide tells whether it moved somebody, not whether the crew is hidden. Nobody is left at
    // a bone, so it answers false while CrewHidden answers true.
    EXPECT_FALSE(placer->CrewHide(gunners));
}

TEST_F(PlacerCrew, ACrewListFollowsItsPlacesWhenABlockRemovesOne)
{
    ePlacer* placer = Placer("{crew 1} {place \"a\"} {place \"b\"} {place \"c\"}");
    eEntity* b = Member(placer, "b");
    eEntity* c = Member(placer, "c");
    ASSERT_EQ(placer->CrewList(), (std::vector<ePlaceId>{ePlaceId(1), ePlaceId(2)}));
    // "a" is taken out and appended again: "b" and "c" move down by one.
    xTest::eTextReader in("{place \"a\" remove}");
    // Loading into a placer that has places edits its table. "b" goes from 1 to 0, "c" from 2 to 1
    // and "a" from 0 to 2, so an id kept from before may now name another place: 1 was "b" and is
    // "c".
    placer->Load(in.reader);
    EXPECT_EQ(placer->GetPlace(eTag("a")).Get(), 2);
    // The crew list holds ids, not entities, so it must be renumbered with the table. Left at 1
    // and 2 it would name "c" and the empty "a".
    ASSERT_EQ(placer->CrewList(), (std::vector<ePlaceId>{ePlaceId(0), ePlaceId(1)}));
    for (const ePlaceId id : placer->CrewList())
        EXPECT_TRUE((*placer)[id].Occupant() == b || (*placer)[id].Occupant() == c);
    bool operatable = false;
    // The notification writes its answer through the pointer. The variable starts false, so true
    // has to come from the placer finding crew aboard.
    NC_GetOperatable(&operatable).Send(carrier);
    EXPECT_TRUE(operatable);
}

}  // namespace
