// A vehicle's quant and crash driver, travel and turning on the spot, the
// move's preparation, its collision tracks and its notifications.
#include <gtest/gtest.h>

#include <cmath>

#include "features/chassis_vehicle.h"
#include "features/collision_resolver.h"
#include "features/order_move.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/pp/pp_trajectory.h"
#include "vehicle_fixture.h"

using namespace xEntity;

namespace {

// Runs each test on a lone vehicle in an empty scene. Nothing advances by itself: a test sets
// speed, flags or placement, calls one step such as OnQuant or ExecuteMovePrepare, and reads the
// result back.
class VehicleDrive : public xFeaturesTest::VehicleFixture {
protected:
    // A move along (0, 0) → (10, 0) → (10, 10), the second piece reversed
    // when asked.
    void Path(eChassisMove& move, bool reverse = false)
    {
        move.locomotion.InsertLine(0, Vec2(0, 0), Vec2(10, 0));
        move.locomotion.InsertLine(1, Vec2(10, 0), Vec2(10, 10));
        if (reverse)
            move.locomotion.Tasks()[1].trajectory->moveType = xPather::xTrajectory::eBasic::MT_Backward;
        move.locomotion.Build();
        move.controller.Init(&move.locomotion);
    }
};

TEST_F(VehicleDrive, TheCrashDriverStartsOnABrokenMovingVehicleWithTwoDraws)
{
    // At rest the arming is cleared and nobody crashes.
    vehicle->CrashFlags(eChassisVehicle::CF_Armed);
    // No speed has been given yet, so this quant takes the resting branch: the armed flag set by
    // hand is dropped, and the ordinary manual step still runs.
    vehicle->OnQuant();
    EXPECT_EQ(vehicle->CrashFlags(), 0u);
    EXPECT_EQ(vehicle->manualSteps, 1);

    const xRnd::eSeeded seeded(12345);
    // The copy is taken after seeding and stepped in place of the shared generator, so it
    // foretells the two draws without using them up. OnQuant must draw in this same order:
    // duration first, side second.
    xRnd::eRandomizer copy = *xRnd::randomizer;
    const float r1 = float(copy.Next()) / 16777216.0f;
    const float r2 = float(copy.Next()) / 16777216.0f;
    vehicle->Broken(true);
    vehicle->CurrentSpeed(3);
    vehicle->OnQuant();
    EXPECT_EQ(xRnd::randomizer->count, 2u);
    // The first draw stretches the crash between half a second and a second: a draw of 0.4 would
    // give 0.5 + 0.5 * 0.4 = 0.7.
    EXPECT_FLOAT_EQ(vehicle->CrashDuration(), 0.5f + 0.5f * r1);
    EXPECT_EQ((vehicle->CrashFlags() & eChassisVehicle::CF_SideDrawn) != 0, r2 > 0.5f);
    EXPECT_TRUE(vehicle->CrashFlags() & eChassisVehicle::CF_Driving);
    // The test vehicle's crash step sets bit 1 of the command word and never clears it, so the
    // zero word checked next shows that OnQuant itself takes the input back.
    EXPECT_EQ(vehicle->crashSteps, 1);
    // The crash driver's input lasts its quant only.
    EXPECT_EQ(vehicle->CommandWord(), 0u);
    vehicle->OnQuant();
    EXPECT_EQ(xRnd::randomizer->count, 2u);
    // Two crash quants have run but the elapsed time is one delta: the quant that starts the crash
    // leaves it at zero. The draw count staying at 2 shows that a running crash isn't drawn again.
    EXPECT_FLOAT_EQ(vehicle->CrashElapsed(), eQuantImpl::delta);
    EXPECT_EQ(vehicle->manualSteps, 3);
    // An order's state holds the vehicle still.
    vehicle->PatherState(PS_Moving);
    vehicle->OnQuant();
    // The count stood at 3, one step at rest and two while crashing, and must not grow while a
    // pather state is set.
    EXPECT_EQ(vehicle->manualSteps, 3);
}

TEST_F(VehicleDrive, TravelPlacesTheBodyBurnsFuelAndTurningGoesByTheRate)
{
    Load("{locomotion {maxspeed 36} {turntime 20}} {fuelbag {fuel \"diesel\"} {volume 10} {remain 5} {rate 2}}"
         " {currentgeardir 0}");
    vehicle->CurrentSpeed(4);
    // The direction has length 3 on purpose. It is normalised for the forth vector, and the
    // velocity is the current speed of 4 along it, not 4 * 3.
    vehicle->Travel(Vec2(1, 2), Vec2(0, 3), 0.5f);
    EXPECT_TRUE(vehicle->Position().IsEqual(Vec3(1, 2, 0), 1e-5f));
    EXPECT_TRUE(vehicle->Forth().IsEqual(Vec2(0, 1), 1e-5f));
    EXPECT_TRUE(vehicle->Velocity().IsEqual(Vec3(0, 4, 0), 1e-5f));
    EXPECT_NEAR(vehicle->FuelBag().Remain(), 5 - 10 * 0.002f * eQuantImpl::delta, 1e-6f);

    // A quarter turn at a twentieth of a turn a step.
    int steps = 0;
    // The counter grows on calls that answer false, so 5 means that the sixth call reports
    // arrival. The limit of 10 ends the loop if the vehicle never lines up.
    while (!vehicle->RotateToVector(Vec3(-1, 0, 0)) && steps < 10)
        ++steps;
    EXPECT_EQ(steps, 5);
    EXPECT_TRUE(vehicle->Forth().IsEqual(Vec2(-1, 0), 1e-4f));
    EXPECT_TRUE(vehicle->Forward().IsEqual(Vec3(-1, 0, 0), 1e-4f));
    // Turning on the spot gives up the travel speed of 4 set above.
    EXPECT_EQ(vehicle->CurrentSpeed(), 0);
    vehicle->SubmitNotifications();
    EXPECT_NE(log.find("chassis_turn=1"), std::string::npos) << log;
    EXPECT_NE(log.find("chasiss_engine=1"), std::string::npos) << log;
    // An empty bag stops the engine.
    vehicle->FuelBag().Remain(0);
    EXPECT_FALSE(vehicle->Working());
}

TEST_F(VehicleDrive, TheMovePreparationChecksTheVehicleThePathAndTheCorner)
{
    Load("{locomotion {turntime 20}}");
    eChassisMove move;
    Path(move, true);
    // The path is valid here, but the entity isn't operatable yet, so the move is refused. The
    // same call goes on once Ready has run.
    EXPECT_EQ(vehicle->ExecuteMovePrepare(move, CC_Continue), CC_Stopped);
    Ready();
    ASSERT_TRUE(vehicle->MoveAble());
    EXPECT_EQ(vehicle->ExecuteMovePrepare(move, CC_Continue), CC_GoOn);
    EXPECT_EQ(vehicle->GearDirection(), eChassisVehicle::GD_Forward);
    // On a clear piece CC_Wait comes back as CC_Continue, so the move is held without being
    // stopped.
    EXPECT_EQ(vehicle->ExecuteMovePrepare(move, CC_Wait), CC_Continue);
    // At the corner the vehicle turns first, and reverses for the piece.
    float distance = 10;
    // The distance equals the length of the first piece, which brings the controller to the corner
    // and on to piece 1.
    move.controller.MoveToEdge(distance);
    ASSERT_EQ(move.controller.index, 1);
    int turning = 0;
    // Each CC_Continue is one more step of turning. The second piece runs along +Y but is driven
    // backward, so the body has to end up facing -Y. The cap of 20 keeps a failed turn from
    // looping forever.
    while (vehicle->ExecuteMovePrepare(move, CC_Continue) == CC_Continue && turning < 20)
        ++turning;
    EXPECT_EQ(vehicle->GearDirection(), eChassisVehicle::GD_Backward);
    EXPECT_GT(turning, 0);
    // 20 is the whole path, 10 for each piece.
    move.controller.MoveToEnd(20);
    EXPECT_EQ(vehicle->ExecuteMovePrepare(move, CC_Continue), CC_Reached);
    vehicle->Manual(true);
    // Manual control is checked ahead of arrival: at the same spot that just gave CC_Reached the
    // answer is now CC_Stopped.
    EXPECT_EQ(vehicle->ExecuteMovePrepare(move, CC_Continue), CC_Stopped);
}

TEST_F(VehicleDrive, TracksLookAheadAlongThePathAndStraightOnByHand)
{
    Load("{locomotion {maxspeed 36} {turntime 1}} {speed {normal 36}}");
    vehicle->SetMovementSpeed(10);
    eChassisMove move;
    Path(move);
    ASSERT_TRUE(vehicle->UpdateCollisionTrack(move.controller));
    const auto* resolver = xPather::xCollision::eResolver::Get();
    const xPather::xCollision::eTrack* track = resolver->GetTrack(&entity);
    ASSERT_NE(track, nullptr);
    EXPECT_FLOAT_EQ(track->step, 0.1f);
    // A metre a step to the corner, two steps turning there at 2π a
    // second, then on to the end.
    ASSERT_EQ(track->points.size(), 23u);
    EXPECT_TRUE(track->points[10].IsEqual(Vec2(10, 0), 1e-4f));
    EXPECT_TRUE(track->points[12].IsEqual(Vec2(10, 0), 1e-4f));
    EXPECT_TRUE(track->points[13].IsEqual(Vec2(10, 1), 1e-4f));
    EXPECT_TRUE(track->points[22].IsEqual(Vec2(10, 10), 1e-4f));
    EXPECT_TRUE(vehicle->HasCollisionTrack());
    // A long way ahead is looked at for 29 steps.
    eChassisMove far;
    far.locomotion.InsertLine(0, Vec2(0, 0), Vec2(100, 0));
    far.locomotion.Build();
    far.controller.Init(&far.locomotion);
    vehicle->UpdateCollisionTrack(far.controller);
    // The start plus 29 steps makes 30 points, so at a metre a step the track ends well short of
    // the 100 the path offers.
    EXPECT_EQ(resolver->GetTrack(&entity)->points.size(), 30u);

    // The clock is shared by all tests in the program, so it is saved here and put back at the
    // end.
    const uint32_t now = eQuantImpl::current;
    vehicle->KillCollisionTrack();
    vehicle->UpdateCollisionTrack(2.0f);
    track = resolver->GetTrack(&entity);
    ASSERT_NE(track, nullptr);
    ASSERT_EQ(track->points.size(), 10u);
    // 5.4 is what nine equal gaps of 0.6 from the origin come to.
    EXPECT_TRUE(track->points[9].IsEqual(Vec2(5.4f, 0), 1e-4f));
    // Not again within 300 ms.
    vehicle->UpdateCollisionTrack(4.0f);
    EXPECT_TRUE(resolver->GetTrack(&entity)->points[9].IsEqual(Vec2(5.4f, 0), 1e-4f));
    // Exactly 300 ms after the last accepted update is already enough for a new one.
    eQuantImpl::current = now + 300;
    vehicle->UpdateCollisionTrack(1.0f, Vec2(0, 1), 1);
    EXPECT_TRUE(resolver->GetTrack(&entity)->points[0].IsEqual(Vec2(0, 0), 1e-4f));
    // The curved track circles the given centre (0, 1). The vehicle starts at the origin, at
    // distance 1, and later points must keep that radius.
    EXPECT_NEAR((resolver->GetTrack(&entity)->points[5] - Vec2(0, 1)).Norm(), 1, 1e-4f);
    eQuantImpl::current = now;
}

TEST_F(VehicleDrive, AMovingVehicleLeftByItsDwellerIsArmedAndManualTakesTheMotion)
{
    vehicle->CurrentSpeed(1);
    // The three notices differ in one thing at a time: too slow at 1, then fast enough at 2 but
    // with the flag true, then 2 with the flag false, which alone arms the crash driver.
    NC_DwellerExclude(nullptr, false).Send(&entity);
    EXPECT_EQ(vehicle->CrashFlags(), 0u);
    vehicle->CurrentSpeed(2);
    NC_DwellerExclude(nullptr, true).Send(&entity);
    EXPECT_EQ(vehicle->CrashFlags(), 0u);
    NC_DwellerExclude(nullptr, false).Send(&entity);
    EXPECT_EQ(vehicle->CrashFlags(), uint32_t(eChassisVehicle::CF_Armed));

    // A placement faces the forth direction along the flattened body.
    Place(0, 0, 0.3f);
    EXPECT_TRUE(vehicle->Forth().IsEqual(Vec2(1, 0), 1e-5f));
    Load("{currentgeardir 1}");
    vehicle->SetVelocity(Vec3(3, 1, 0));
    Ready();
    vehicle->Manual(true);
    EXPECT_EQ(vehicle->GearDirection(), eChassisVehicle::GD_Forward);
    // The speed taken over is the velocity's part along the tilted front axis, 3 * cos(0.3) or
    // about 2.87. The sideways 1 adds nothing.
    EXPECT_NEAR(vehicle->CurrentSpeed(), 3 * std::cos(0.3f), 1e-5f);
}

TEST_F(VehicleDrive, AUsedFuelBagIsTheFuelPropertyKeptWithinItsVolume)
{
    xRix::eValue value;
    // Without a loaded bag the property can't be read at all, rather than reading as zero.
    EXPECT_FALSE(xRix::xService::Get(vehicle, "fuel", &value, &typeid(float)));
    Load("{fuelbag {fuel \"diesel\"} {volume 10} {remain 4}}");
    ASSERT_TRUE(xRix::xService::Get(vehicle, "fuel", &value, &typeid(float)));
    float remain = 0;
    xRix::Unpack(&remain, value);
    EXPECT_FLOAT_EQ(remain, 4);
    xRix::Pack(12.0f, &value);
    // Setting 12 into a volume of 10 succeeds and is cut to 10, so a true answer doesn't mean that
    // the value was stored as given.
    EXPECT_TRUE(xRix::xService::Set(vehicle, "fuel", value, &typeid(float)));
    EXPECT_FLOAT_EQ(vehicle->FuelBag().Remain(), 10);
}

}  // namespace
