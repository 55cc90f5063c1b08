// Rail vehicles: the nearest segment, the drive by gear, braking and
// coasting, couplings made and broken, trains moved in one quant, the
// guided end, stored links, a ring of wagons, the obstacle scan at the end
// of the line and derailing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "features/chassis_railway.h"
#include "features/railway.h"
#include "features/order_move.h"
#include "features/railway_functions.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_simulator.h"
#include "scene/entity/entity_tags.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_ables.h"
#include "scene/entity/entity_volumes.h"
#include "traceable/sphere.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "train_fixture.h"

using namespace xEntity;

namespace {

using Train = xFeaturesTest::TrainFixture;

// Three parallel segments lie at y 1, -1 and 3. From the origin the first two are both exactly 1
// away, so a radius of 1 finds nothing, while 1.01 finds both and the one created first wins. From
// (0, 2) the segments at 1 and 3 tie in the same way.
TEST_F(Train, TheClosestSegmentIsStrictlyInsideTheRadiusAndTheFirstOnTies)
{
    const eRailway* upper = Straight(-5, 1, 10);
    Straight(-5, -1, 10);
    const eRailway* near = Straight(-5, 3, 10);
    const struct {
        Vec2 point;
        float radius;
        const eRailway* found;
    } cases[] = {
        {{0, 0}, 1.0f, nullptr}, {{0, 0}, 1.01f, upper}, {{0, 2.5f}, 1.0f, near}, {{0, 2}, 1.5f, upper}};
    for (const auto& c : cases) {
        // Starting at (9, 9) makes a forgotten output show up: the foot of the perpendicular must
        // have the point's own x, which is 0 in each case.
        Vec2 out(9, 9);
        EXPECT_EQ(eChassisRailway::ClosestSegment(c.point, out, c.radius), c.found) << c.point.y << " " << c.radius;
        if (c.found) {
            EXPECT_NEAR(out.x, c.point.x, 1e-5f);
        }
    }
}

// ActivePath(1) is a request that the segment may refuse. With a car standing on it the switch
// stays on path 0, and the same call succeeds once the car is destroyed.
TEST_F(Train, ASwitchUnderAWagonTurnsOnceTheWagonIsGone)
{
    eRailway* turnout = Segment("{linkpoint 0 0} {linkpoint 20 0} {linkpoint 20 5} {path 0 1} {path 0 2}", -10, 0);
    Car(0, 0);
    turnout->ActivePath(1);
    EXPECT_EQ(turnout->ActivePath(), 0);
    cars.clear();
    turnout->ActivePath(1);
    EXPECT_EQ(turnout->ActivePath(), 1);
}

// A quant here lasts 0.1 s, so an acceleration of 20 adds 2 to the speed and a deceleration of 10
// takes 1 away. The wagon stands at y 10, away from the line, and the two cars are never coupled.
TEST_F(Train, GearsAccelerateAndBrakeAndALoneWagonCoasts)
{
    Straight(-100, 0, 200);
    eChassisRailway* loco = Car(0, 0, true);
    eChassisRailway* wagon = Car(0, 10);
    EXPECT_FLOAT_EQ(loco->AccStarting(), 20);
    EXPECT_FLOAT_EQ(loco->BrakeDeceleration(), 10);
    EXPECT_FLOAT_EQ(loco->StopDeceleration(), 10);
    loco->SetMovementSpeed(5);
    const struct {
        eChassisRailway* car;
        int gear;
        float from;
        float speeds[4];
    } cases[] = {
        {loco, 1, 0, {2, 4, 5, 5}},     // A up to the movement speed
        {loco, -1, 0, {-2, -4, -5, -5}},
        {loco, 0, 5, {4, 3, 2, 1}},     // B down
        {loco, 0, 0.5f, {0, 0, 0, 0}},  // exactly 0, no overshoot
        {wagon, 1, 3.5f, {2.5f, 1.5f, 0.5f, 0}},  // S, whatever the gear
    };
    for (const auto& c : cases) {
        c.car->Gear(c.gear);
        // The speed is set after the gear, and both are set again for each case, so a row does not
        // depend on the speed the previous one ended with. The position does carry over, which is
        // why only the difference in x is checked.
        c.car->CurrentSpeed(c.from);
        for (const float expected : c.speeds) {
            const float x = c.car->Owner()->Position().x;
            c.car->Move(nullptr, Vec3(0, 0, 0), 0);
            EXPECT_NEAR(c.car->CurrentSpeed(), expected, 1e-5f) << c.gear << " " << c.from;
            // The step uses the speed already updated in this quant: from rest the first quant
            // moves the car by 2 * 0.1 = 0.2, not by 0.
            EXPECT_NEAR(c.car->Owner()->Position().x - x, expected * 0.1f, 1e-4f) << c.gear << " " << c.from;
        }
    }
}

// The rows run in order on one locomotive, because each expected value leans on the one before. 18
// km/h is 5 m/s. A speed of 0 leaves the 5 in place, and 9 km/h then makes it 2.5.
TEST_F(Train, TheGearFunctionSetsTheDirectionAndTheSpeedInKilometresPerHour)
{
    Straight(-100, 0, 200);
    eChassisRailway* loco = Car(0, 0, true);
    loco->SetMovementSpeed(2);
    const struct {
        int32_t mode;
        float speed;
        int gear;
        float movement;
    } cases[] = {{eFunctionGear::GM_Accelerate, 18, 1, 5},
                 {eFunctionGear::GM_Decelerate, 0, -1, 5},
                 {eFunctionGear::GM_None, 9, -1, 2.5f},
                 {eFunctionGear::GM_Accelerate, 0.000001f, 1, 2.5f}};
    for (const auto& c : cases) {
        eFunctionGear gear;
        gear.mode = c.mode;
        gear.speed = c.speed;
        gear.RIX_Call(loco);
        EXPECT_EQ(loco->Gear(), c.gear) << c.mode << " " << c.speed;
        EXPECT_NEAR(loco->GetMovementSpeed(), c.movement, 1e-4f) << c.mode << " " << c.speed;
    }
}

// The gear follows from the side on which the goal lies: ahead at x 20 gives 1, behind at x -20
// gives -1. The wagon has no drive and answers CC_Stopped to the same order.
TEST_F(Train, MoveOrdersDriveOnlyALocomotiveAndNeitherWaitNorGiveWayBrakesIt)
{
    Straight(-100, 0, 200);
    eChassisRailway* loco = Car(0, 0, true);
    eChassisRailway* wagon = Car(-6, 0);
    const struct {
        Vec2 goal;
        int gear;
    } starts[] = {{{20, 0}, 1}, {{-20, 0}, -1}};
    for (const auto& c : starts) {
        eChassisMove move;
        // The path is listed from the goal back to the start, so the goal goes in first and the
        // car's own position last.
        move.path.Add({c.goal, 0});
        move.path.Add({Vec2(0, 0), 0});
        EXPECT_EQ(wagon->PerformMove(move, CC_Start), CC_Stopped);
        EXPECT_EQ(loco->PerformMove(move, CC_Start), CC_Continue);
        EXPECT_EQ(loco->Gear(), c.gear);
        for (const eChassisCommand command : {CC_Wait, CC_GiveWay}) {
            EXPECT_EQ(loco->PerformMove(move, command), CC_Continue);
            EXPECT_EQ(loco->Gear(), c.gear);
        }
        // Stopping the order answers CC_Reached, not CC_Stopped, and puts the gear back to 0, so
        // the second round starts from neutral.
        EXPECT_EQ(loco->PerformMove(move, CC_Stop), CC_Reached);
        EXPECT_EQ(loco->Gear(), 0);
    }
}

// Three points make two tasks, 0 to 10 and 10 to 30. The controller has to move on to index 1 by
// itself while the locomotive keeps rolling, and only the end of the second task may end the
// order.
TEST_F(Train, AMoveOrderPassesOnToTheNextTaskAndStopsAtItsGoal)
{
    Straight(-100, 0, 200);
    eChassisRailway* loco = Car(0, 0, true);
    eChassisMove move;
    for (const float x : {30.0f, 10.0f, 0.0f})
        move.path.Add({Vec2(x, 0), 0});
    loco->CreateLocomotionPath(move.path, move.locomotion, false);
    ASSERT_EQ(move.locomotion.Tasks().size(), 2u);
    // The controller is set up on the finished locomotion path, so CreateLocomotionPath has to
    // come first, and both have to come before the order starts.
    move.controller.Init(&move.locomotion);
    EXPECT_EQ(loco->PerformMove(move, CC_Start), CC_Continue);
    loco->SetMovementSpeed(5);
    bool reached = false;
    // At 5 m/s a quant covers at most 0.5 m, so the 30 m take a little over 60 quants. The limit
    // of 400 only keeps a drive that never arrives from looping forever.
    for (int quant = 0; quant < 400 && !reached; ++quant) {
        loco->Move(nullptr, Vec3(0, 0, 0), 0);
        reached = loco->PerformMove(move, CC_Continue) == CC_Reached;
        // The second task begins at x 10; checking from 11 onwards leaves the controller some room
        // to switch.
        if (loco->Owner()->Position().x > 11) {
            EXPECT_EQ(move.controller.index, 1);
        }
    }
    EXPECT_TRUE(reached);
    EXPECT_EQ(loco->Gear(), 0);
    // The order ends near the goal rather than exactly on it, so a difference of up to 3 m is
    // accepted.
    EXPECT_NEAR(loco->Owner()->Position().x, 30, 3);
}

// Move also changes the car's place, yet the speed survives it, as the check before the placement
// shows. A placement set from outside through the entity is a different case: it clears both the
// speed and the velocity.
TEST_F(Train, ATrainMovedFromOutsideStops)
{
    Straight(-100, 0, 200);
    eChassisRailway* loco = Car(0, 0, true);
    loco->SetMovementSpeed(5);
    loco->Gear(1);
    loco->Move(nullptr, Vec3(0, 0, 0), 0);
    EXPECT_GT(loco->CurrentSpeed(), 0);
    Of(loco).SetPlacementMatrix(Matrix34(Matrix33::ID, Vec3(10, 0, 0)), nullptr);
    EXPECT_EQ(loco->CurrentSpeed(), 0);
    EXPECT_EQ(loco->Velocity().x, 0);
}

// Couplers meet when two cars stand 6 apart. At -7.5 the gap is 1.5, and at (-6.5, 2) it is about
// 2.06, so both are refused. At (-6.9, 0.3) it is about 0.95, which is under 1 and couples.
TEST_F(Train, CouplersWithinOneCoupleBothWaysAndLinkStateBrakesBothSides)
{
    Straight(-100, 0, 200);
    eChassisRailway* front = Car(0, 0);
    eChassisRailway* far = Car(-7.5f, 0);
    EXPECT_FALSE(far->CheckupLink(front->Owner()));
    eChassisRailway* back = Car(-6.5f, 2);
    EXPECT_FALSE(back->CheckupLink(front->Owner()));
    Of(back).SetPlacementMatrix(Matrix34(Matrix33::ID, Vec3(-6.9f, 0.3f, 0)), nullptr);
    ASSERT_TRUE(back->CheckupLink(front->Owner()));
    // The couplers meet: the back car moved up to the front one.
    EXPECT_NEAR(back->Owner()->Position().x, -6, 1e-4f);
    // A link is kept on both cars, each naming the other entity and its own bone, so the two
    // records must mirror each other. Whatever breaks one has to break the other too.
    ASSERT_EQ(back->Links().size(), 1u);
    ASSERT_EQ(front->Links().size(), 1u);
    EXPECT_EQ(back->Links()[0].entity.Get(), front->Owner());
    EXPECT_EQ(back->Links()[0].bone, eTag("link_front"));
    EXPECT_EQ(back->Links()[0].partnerBone, eTag("link_back"));
    EXPECT_EQ(front->Links()[0].entity.Get(), back->Owner());
    EXPECT_EQ(front->Links()[0].bone, eTag("link_back"));

    eFunctionLinkState brake;
    brake.linkName = eTag("link_front");
    // Braking does more than cut the link: the coupler stays closed to new links until it is
    // released. The cars still stand coupler to coupler here, so distance cannot be what refuses
    // the second CheckupLink.
    brake.brake = true;
    brake.RIX_Call(back);
    EXPECT_TRUE(back->Links().empty());
    EXPECT_TRUE(front->Links().empty());
    EXPECT_FALSE(back->CheckupLink(front->Owner()));
    brake.brake = false;
    brake.RIX_Call(back);
    EXPECT_TRUE(back->CheckupLink(front->Owner()));
    EXPECT_EQ(front->Links().size(), 1u);
}

TEST_F(Train, OverlappingCouplerVolumesCoupleAndThenStopReportingOverlaps)
{
    Straight(-100, 0, 200);
    eChassisRailway* front = Car(0, 0);
    eChassisRailway* back = Car(-6.5f, 0);
    eVolume* own = VolumeFind(back->Owner(), eTag("link_front"));
    eVolume* theirs = VolumeFind(front->Owner(), eTag("link_back"));
    ASSERT_NE(own, nullptr);
    ASSERT_NE(theirs, nullptr);
    const auto* sphere = dynamic_cast<const xTraceable::eSphere*>(own->Box());
    ASSERT_NE(sphere, nullptr);
    EXPECT_FLOAT_EQ(sphere->Radius(), 0.3f);
    EXPECT_TRUE(own->Able().Flag(VA_OVERLAP));
    NC_Overlap(own, theirs).Send(back->Owner());
    ASSERT_EQ(back->Links().size(), 1u);
    EXPECT_EQ(front->Links().size(), 1u);
    // While coupled, the two volumes always touch. Their overlap flag is therefore off on both
    // cars for as long as the link lasts, and ClearLinks on either one has to turn it on again for
    // both.
    EXPECT_FALSE(own->Able().Flag(VA_OVERLAP));
    EXPECT_FALSE(theirs->Able().Flag(VA_OVERLAP));
    back->ClearLinks();
    EXPECT_TRUE(own->Able().Flag(VA_OVERLAP));
    EXPECT_TRUE(theirs->Able().Flag(VA_OVERLAP));
    EXPECT_TRUE(front->Links().empty());
}

// Coupling closes the gaps one at a time: the middle car moves from -6.2 to -6, after which the
// last one is 0.6 short of its place and moves from -12.6 to -12. The order of the two calls
// matters for these distances.
TEST_F(Train, ALocomotivePullsTwoWagonsInOneQuant)
{
    Straight(-100, 0, 200);
    eChassisRailway* loco = Car(0, 0, true);
    eChassisRailway* middle = Car(-6.2f, 0);
    eChassisRailway* last = Car(-12.6f, 0);
    ASSERT_TRUE(middle->CheckupLink(loco->Owner()));
    ASSERT_TRUE(last->CheckupLink(middle->Owner()));
    eChassisRailway* end = nullptr;
    // The result is the neighbour on the way to the locomotive, not the locomotive itself. The
    // output parameter receives the free end of the train, which here is the last wagon.
    EXPECT_EQ(last->FindLocomotive(&end), middle);
    EXPECT_EQ(end, last);
    EXPECT_TRUE(middle->Guided());
    EXPECT_TRUE(last->Guided());

    loco->SetMovementSpeed(5);
    loco->Gear(1);
    for (int quant = 1; quant <= 3; ++quant) {
        // Each car gets its own OnQuant, as in a running scene. The guided wagons must not add a
        // step of their own to the one the locomotive gave them, or the spacing of 6 would drift.
        loco->OnQuant();
        middle->OnQuant();
        last->OnQuant();
        const float x = loco->Owner()->Position().x;
        EXPECT_NEAR(middle->Owner()->Position().x, x - 6, 1e-4f) << quant;
        EXPECT_NEAR(last->Owner()->Position().x, x - 12, 1e-4f) << quant;
    }
    // The speeds of the three quants are 2, 4 and 5, each for 0.1 s, which makes 1.1 m in all.
    EXPECT_NEAR(loco->Owner()->Position().x, 0.2f + 0.4f + 0.5f, 1e-4f);
    EXPECT_NEAR(last->CurrentSpeed(), 5, 1e-4f);
}

// Without a locomotive one end still has to be chosen, and the comparison of ids makes the choice
// the same from both sides. With 30 and 40 the front is guided; with 50 and 45 the back is.
TEST_F(Train, WithoutALocomotiveOnlyTheEndWithTheLowerActorIdIsGuided)
{
    Straight(-100, 0, 200);
    for (const bool frontLower : {true, false}) {
        // Actor ids stay taken for the scene's life: each round has its own.
        eChassisRailway* front = Car(0, 0, false, 0, frontLower ? 30 : 50);
        eChassisRailway* back = Car(-6, 0, false, 0, frontLower ? 40 : 45);
        ASSERT_TRUE(back->CheckupLink(front->Owner()));
        EXPECT_EQ(front->Guided(), frontLower);
        EXPECT_EQ(back->Guided(), !frontLower);
        cars.clear();
    }
    // A lone wagon with couplers coasts by itself.
    EXPECT_FALSE(Car(0, 0)->Guided());
}

// A link is stored as the partner's actor id in hexadecimal. The locomotive's id is read from the
// entity, so the expected text follows whatever id the fixture gave.
TEST_F(Train, AStoredTrainRecouplesFromItsLinksAndAMissingIdWarns)
{
    Straight(-100, 0, 200);
    eChassisRailway* loco = Car(0, 0, true);
    eChassisRailway* wagon = Car(-6, 0);
    ASSERT_TRUE(wagon->CheckupLink(loco->Owner()));
    const std::string stored = xTest::Written([&](auto& w) { wagon->Store(w, nullptr); });
    char expected[32];
    std::snprintf(expected, sizeof expected, "link 0x%x", unsigned(loco->Owner()->Id().Get()));
    EXPECT_NE(stored.find(expected), std::string::npos) << stored;

    // The links are cleared first, so those found after OnSpawn can only come from the loaded
    // text.
    wagon->ClearLinks();
    EXPECT_TRUE(loco->Links().empty());
    xTest::eTextReader in((std::string("{") + expected + "} {link 0x1ff}").c_str());
    wagon->Load(in.reader);
    xTest::eConsoleCapture capture;
    // Load just remembers the ids; they are looked up on spawn, when the partners can exist. The
    // unknown 0x1ff costs one warning and leaves the good link beside it intact.
    wagon->OnSpawn();
    EXPECT_NE(capture.Text().find("ChassisRailway: can't find entity to link to (0x1ff)"), std::string::npos)
        << capture.Text();
    ASSERT_EQ(wagon->Links().size(), 1u);
    EXPECT_EQ(wagon->Links()[0].entity.Get(), loco->Owner());
    ASSERT_EQ(loco->Links().size(), 1u);
    EXPECT_EQ(loco->Links()[0].entity.Get(), wagon->Owner());

    // Stored moving, it keeps its speed through its first placement.
    const struct {
        const char* text;
        // Only a real speed counts: 3 sets the flag, 0.000001 is taken as standing still, and a
        // stored gear without a speed is not motion.
        bool selfPlacing;
    } speeds[] = {{"{currentspeed 3}", true}, {"{currentspeed 0.000001}", false}, {"{gear 1}", false}};
    for (const auto& c : speeds) {
        eChassisRailway loaded;
        xTest::eTextReader block(c.text);
        loaded.Load(block.reader);
        EXPECT_EQ(loaded.SelfPlacing(), c.selfPlacing) << c.text;
    }
}

// A walk along the links has no free end here, so it must stop by itself when it comes round. A
// walk that missed this would hang the test rather than fail it.
TEST_F(Train, ARingOfWagonsEndsItsWalks)
{
    // A triangle of side 6: each car's front coupler on the next one's back.
    const float h = 2.5980762f;
    // The cars are the sides of the triangle, centred on their midpoints and turned by 0, 120 and
    // 240 degrees. The first car's front and the second car's back both fall on (6, 0).
    eChassisRailway* ring[3] = {Car(3, 0, false, 0), Car(4.5f, h, false, 2.0943951f),
                                Car(1.5f, h, false, 4.1887902f)};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ring[i]->CheckupLink(ring[(i + 1) % 3]->Owner())) << i;
    for (eChassisRailway* car : ring) {
        ASSERT_EQ(car->Links().size(), 2u);
        eChassisRailway* end = nullptr;
        EXPECT_EQ(car->FindLocomotive(&end), nullptr);
        EXPECT_TRUE(car->Guided());
        eChassisRailway* owner = nullptr;
        car->FarthestWheelset(car->Wheelsets()[0], &owner);
        EXPECT_NE(owner, nullptr);
    }
    ring[0]->CurrentSpeed(5);
    ring[0]->Move(nullptr, Vec3(0, 0, 0), 0);
    // Moving one car has to carry the other two round the ring. Their directions differ, so the
    // squared length of the velocity is compared instead of x alone.
    EXPECT_GT(ring[1]->Velocity().x * ring[1]->Velocity().x + ring[1]->Velocity().y * ring[1]->Velocity().y, 1);
    EXPECT_GT(ring[2]->Velocity().x * ring[2]->Velocity().x + ring[2]->Velocity().y * ring[2]->Velocity().y, 1);
}

// The train crosses the joint at x -20 on its way, so the scan ahead must carry on into the next
// segment and see the end of the line at 20, not the end of the first segment.
TEST_F(Train, ATrainBrakesBeforeTheEndOfTheLine)
{
    Straight(-40, 0, 20);
    Straight(-20, 0, 40);
    eChassisRailway* loco = Car(-30, 0, true);
    eChassisRailway* wagon = Car(-36, 0);
    ASSERT_TRUE(wagon->CheckupLink(loco->Owner()));
    // A heavy train: it gathers speed slowly (A = 2) and brakes hard (B = 19).
    xTest::eTextReader heavy("{locomotion {maxspeed 36} {starttime 10} {braketime 0.5} {stoptime 10}}");
    loco->Load(heavy.reader);
    loco->SetMovementSpeed(10);
    loco->Gear(1);
    bool blocked = false;
    for (int quant = 0; quant < 200; ++quant) {
        // The clock advances by 100 ms for each quant of 0.1 s, in step with the movement.
        eQuantImpl::current += 100;
        loco->OnQuant();
        wagon->OnQuant();
        // The flag is gathered over the whole drive, because a single look at the end would not
        // tell whether the car was ever blocked.
        blocked = blocked || loco->Blocked();
    }
    EXPECT_TRUE(blocked);
    EXPECT_EQ(loco->CurrentSpeed(), 0);
    // The front wheelset still on the last segment, short of its end.
    ASSERT_TRUE(loco->Wheelsets()[0].OnRail());
    // The front wheelset sits 2 ahead of the car's centre. From 10 m/s at 19 m/s² braking takes
    // about 2.6 m, so a stop between 15 and 20 is neither late nor far too early.
    EXPECT_LT(loco->Owner()->Position().x + 2, 20);
    EXPECT_GT(loco->Owner()->Position().x + 2, 15);
    EXPECT_NEAR(wagon->Owner()->Position().x, loco->Owner()->Position().x - 6, 1e-3f);
}

// A simulator that only runs when started.
class eIdleSimulator : public xPhysics::eSimulator {
public:
    eResource* NewObject(unsigned long) const override { return new eIdleSimulator; }
};

// The front wheelset starts at 16, 4 short of the end. Coasting down from 30 covers about 2.9 and
// then 2.8 in the first two quants, so the limit of 5 quants leaves room.
TEST_F(Train, AWagonRollingOffTheEndOfTheLineDerails)
{
    Straight(-20, 0, 40);
    // Fast enough to pass the rail's end by more than a wheelset's reach in
    // a quant: slower, the front rail point holds at the end like a buffer.
    eChassisRailway* wagon = Car(14, 0);
    Of(wagon).ExtenderAdd(new eIdleSimulator);
    xPhysics::SimulationAble(wagon->Owner(), true);
    // The tag is what lets the car be marked as derailed later; an untagged car gets no such mark.
    Tagged(wagon->Owner(), eTag("wagon"), true);
    wagon->CurrentSpeed(30);
    wagon->SetVelocity(Vec3(30, 0, 0));
    int quant = 0;
    for (; quant < 20 && !xPhysics::Simulating(wagon->Owner()); ++quant)
        wagon->OnQuant();
    EXPECT_TRUE(xPhysics::Simulating(wagon->Owner()));
    EXPECT_LT(quant, 5);
    // Physics took over once the front wheelset had left the rails.
    EXPECT_FALSE(wagon->Wheelsets()[0].OnRail());
    EXPECT_GT(wagon->Owner()->Position().x + 2, 20);
    // The mark comes with the end of the simulation, not with its start, so it must be missing
    // while the car is still tumbling.
    EXPECT_FALSE(Tagged(wagon->Owner(), eTag("derailed")));
    xPhysics::SimulationEnd(wagon->Owner());
    EXPECT_TRUE(Tagged(wagon->Owner(), eTag("derailed")));
    Tags(wagon->Owner(), {});
}

// The line ends at 20, so x 30 puts both cars off the rails. Losing the rails cuts the links
// whether the car is tagged or not; only the derailed tag depends on an earlier tag. At x 0
// nothing changes.
TEST_F(Train, TheEndOfPhysicsOffTheRailsTagsADerailedCar)
{
    Straight(-20, 0, 40);
    const struct {
        float x;
        bool tagged, derailed;
    } cases[] = {{0, true, false}, {30, true, true}, {30, false, false}};
    for (const auto& c : cases) {
        eChassisRailway* loco = Car(c.x, 0, true);
        eChassisRailway* wagon = Car(c.x - 6, 0);
        ASSERT_TRUE(wagon->CheckupLink(loco->Owner()));
        if (c.tagged)
            Tagged(loco->Owner(), eTag("loco"), true);
        NC_Simulation().Send(loco->Owner());
        EXPECT_EQ(Tagged(loco->Owner(), eTag("derailed")), c.derailed) << c.x << c.tagged;
        EXPECT_EQ(loco->Links().empty(), c.x > 20) << c.x << c.tagged;
        EXPECT_EQ(wagon->Links().empty(), c.x > 20) << c.x << c.tagged;
        Tags(loco->Owner(), {});
        cars.clear();
    }
}

}  // namespace
