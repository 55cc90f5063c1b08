// The wheeled chassis: its costs and paths, driving along a path, the
// steering under the player's hand and its pivot bones.
#include <gtest/gtest.h>

#include <cmath>

#include "features/chassis_wheel.h"
#include "features/order_move.h"
#include "loombase/quant.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/pp/pp_path.h"
#include "scene/pp/pp_trajectory.h"
#include "support/console_capture.h"
#include "vehicle_fixture.h"

using namespace xEntity;

namespace {

class ChassisWheelFixture : public xFeaturesTest::KindFixture<eChassisWheel> {
protected:
    // This is a reference to the inherited pointer, not a copy, so it follows whatever the base
    // fixture puts there.
    eChassisWheel*& wheel = chassis;
};

TEST_F(ChassisWheelFixture, ACorneredPathCannotBeDrivenAndNoRotationIsDone)
{
    xFeaturesTest::eCostPaths().Expect(*wheel, 1.5f, 1.0f, -1);
    eChassisRotate rotate;
    // Even when told to continue, the rotation stops at its first step, so a caller can't wait for
    // a turn on the spot.
    EXPECT_EQ(wheel->PerformRotate(rotate, CC_Continue), CC_Stopped);
}

TEST_F(ChassisWheelFixture, TwoPointsChooseAmongCandidatesAndMoreTakeTheCarBuilder)
{
    // The points are added from the far end back to the origin. With two of them the result is a
    // single piece as long as the straight between them.
    xPather::ePath two;
    two.Add({Vec2(8, 0)});
    two.Add({Vec2(0, 0)});
    xPather::xLocomotion::ePath out;
    wheel->CreateLocomotionPath(two, out, true);
    // The size must hold before the first piece's length is read.
    ASSERT_EQ(out.Size(), 1u);
    EXPECT_NEAR(out.Length(0), 8, 1e-4f);
    xPather::ePath three;
    three.Add({Vec2(20, 10)});
    three.Add({Vec2(10, 0)});
    three.Add({Vec2(0, 0)});
    xPather::xLocomotion::ePath built;
    wheel->CreateLocomotionPath(three, built, true);
    EXPECT_FALSE(built.Empty());
}

TEST_F(ChassisWheelFixture, AStraightPathIsDrivenToItsEndWithTheWheelsStraight)
{
    Load("{locomotion {maxspeed 36}}");
    wheel->SetMovementMode(MM_Normal);
    eChassisMove move;
    // The line is added and built before the controller is set up on it, as the controller is
    // given the address of the finished path.
    move.locomotion.InsertLine(0, Vec2(0, 0), Vec2(10, 0));
    move.locomotion.Build();
    move.controller.Init(&move.locomotion);
    eQuantImpl::delta = 0.1f;
    eChassisCommand result = CC_Continue;
    int quants = 0;
    // Only steps that return continue are counted, and 200 of them, 20 s of driving, end the loop
    // if the car never arrives.
    while ((result = wheel->PerformMove(move, CC_Continue)) == CC_Continue && quants < 200)
        ++quants;
    eQuantImpl::delta = 0.001f;
    EXPECT_EQ(result, CC_Reached);
    // It braked in time: the end is reached at a crawl.
    EXPECT_LT(wheel->CurrentSpeed(), 1);
    // At the normal mode's 6.7 m/s ten metres take about 1.5 s, or 15 quants, so arriving in ten
    // or fewer would mean that it had jumped.
    EXPECT_GT(quants, 10);
    EXPECT_TRUE(wheel->Position().IsEqual(Vec3(10, 0, 0), 1e-3f));
    EXPECT_EQ(wheel->Steer(), 0);
    EXPECT_EQ(wheel->PerformMove(move, CC_Stop), CC_Stopped);
}

TEST_F(ChassisWheelFixture, FromTheSteeringLimitOfTheStraightAManualCarDrivesACircle)
{
    // Without a return rate the steering stays where it is put.
    Load("{locomotion {maxspeed 36} {steeroff 0}} {currentgeardir 0}");
    wheel->Manual(true);
    // The limit itself already counts as turning: 0.0499 drives straight and 0.05 does not.
    const struct {
        float steer;
        bool straight;
    } cases[] = {{0.0499f, true}, {0.05f, false}, {-0.3f, false}};
    eQuantImpl::delta = 0.1f;
    for (const auto& c : cases) {
        // Each case starts from the origin facing along x, so that a sideways position or heading
        // can only come from its own step.
        Matrix34 home = Matrix34::ID;
        entity.SetPlacementMatrix(home, nullptr);
        wheel->Steer(c.steer);
        wheel->CurrentSpeed(5);
        wheel->ManualCommand(MC_Forward, true);
        wheel->ManualSimulation();
        EXPECT_EQ(std::fabs(wheel->Position().y) < 1e-6f, c.straight) << c.steer;
        EXPECT_EQ(wheel->Forth().y == 0, c.straight) << c.steer;
        if (!c.straight) {
            // A positive steer leads towards positive y, a negative one towards negative y.
            EXPECT_EQ(wheel->Position().y > 0, c.steer > 0) << c.steer;
        }
    }
    // Both throttle keys give none: the standing car stays.
    wheel->CurrentSpeed(0);
    // The forward key was pressed in the loop and never released, so now both are down.
    wheel->ManualCommand(MC_Backward, true);
    const Vec3 before = wheel->Position();
    wheel->ManualSimulation();
    eQuantImpl::delta = 0.001f;
    EXPECT_EQ(wheel->CurrentSpeed(), 0);
    EXPECT_TRUE(wheel->Position().IsEqual(before, 0));
}

// A wheeled chassis whose crash drive the test sets.
class eOpenWheel : public eChassisWheel {
public:
    using eChassis::CommandWord;
    // This writes the crash state directly, so a test can choose the moment and the side without a
    // collision.
    void Crash(float duration, float elapsed, uint32_t side)
    {
        crashDuration_ = duration;
        crashElapsed_ = elapsed;
        crashFlags_ = CF_Driving | side;
    }
};

TEST(ChassisWheelCrash, TheDriverHoldsTheThrottleThenSwervesFromSideToSide)
{
    xTest::eThrowingHandlerGuard errors;
    xFeaturesTest::eOpenEntity entity;
    auto* open = new eOpenWheel;
    entity.ExtenderAdd(open);
    eOpenWheel& wheel = *open;
    xTest::eTextReader in("{locomotion {maxspeed 36}}");
    wheel.Load(in.reader);
    // With a length of 1, 1.1 and 1.5 lie 0.1 and 0.5 past it, and the phases 0.316 and 0.707 are
    // the square roots of these. In the word, 1 and 2 are the forward and backward keys, 4 and 8
    // the two steering sides. At 2.5 the throttle is gone but the steering goes on.
    const struct {
        float speed, elapsed;
        uint32_t side, word;
    } cases[] = {
        {1.0f, 0, 0, 0},                               // too slow: nothing
        {5, 0.5f, 0, 1},                               // first half: throttle
        {-5, 0.5f, 0, 2},                              // backing: the backward key
        {5, 1.1f, 0, 1 | 8},                           // k = sin(2π·0.316) > 0
        {5, 1.5f, 0, 1 | 4},                           // k = sin(2π·0.707) < 0
        {5, 1.5f, eChassisVehicle::CF_SideDrawn, 1 | 8},  // the drawn side turns it round
        {5, 2.5f, 0, 8},                               // past twice the length: no throttle
    };
    for (const auto& c : cases) {
        // The word is cleared first, so that no key of the row before is taken for this row's.
        wheel.CommandWord(0);
        wheel.CurrentSpeed(c.speed);
        wheel.Crash(1, c.elapsed, c.side);
        wheel.CrashDriverQuant();
        EXPECT_EQ(wheel.CommandWord(), c.word) << c.speed << " " << c.elapsed;
    }
}

TEST_F(ChassisWheelFixture, PivotsGiveTheWheelBaseAndPivotsOnOneSpotAreMissing)
{
    entity.CreateSkeleton();
    eSkeleton* skeleton = entity.Skeleton();
    // The base matrix is set before the bone is linked. The bone isn't deleted here; it is left to
    // the skeleton.
    auto add = [&](const char* name, float x) {
        auto* bone = new xBone::eBone;
        bone->Name(eTag(name));
        Matrix34 m = Matrix34::ID;
        m.Position() = Vec3(x, 0, 0);
        bone->MatrixBase(m);
        bone->LinkTo(skeleton);
        return bone;
    };
    xTest::eConsoleCapture capture;
    xBone::eBone* basis = add("basis", 0);
    basis->Parameters().entries.push_back({"steerMax", "30"});
    wheel->UpdateBones();
    EXPECT_NE(capture.Text().find("no \"pivot_front\" & \"pivot_back\" bones in "), std::string::npos)
        << capture.Text();
    // The steering limit is given in degrees on the basis bone and is read even though the pivots
    // are missing.
    EXPECT_NEAR(wheel->MaxSteer(), 30 * 0.017453292f, 1e-6f);
    xBone::eBone* front = add("pivot_front", 1.5f);
    add("pivot_back", 1.5f);
    wheel->UpdateBones();
    // Two pivots at x = 1.5 would give a wheel base of 0, so they count as missing and the base is
    // 5.
    EXPECT_FLOAT_EQ(wheel->WheelBase(), 5);
    // The entry has an empty value; being there is enough to mark the main axle.
    front->Parameters().entries.push_back({"main", ""});
    Matrix34 m = Matrix34::ID;
    m.Position() = Vec3(2, 0, 0);
    front->MatrixBase(m);
    wheel->UpdateBones();
    // The base is the distance between the pivots, 2 - 1.5. The front one is the main axle at 2,
    // and the other axle's place comes with its sign turned, -1.5.
    EXPECT_NEAR(wheel->WheelBase(), 0.5f, 1e-5f);
    EXPECT_NEAR(wheel->MainAxle(), 2, 1e-5f);
    EXPECT_NEAR(wheel->OtherAxle(), -1.5f, 1e-5f);
}

}  // namespace
