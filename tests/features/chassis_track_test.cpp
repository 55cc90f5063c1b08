// The tracked chassis: its cost, the ramped turn on the spot, the crash
// driver's side, the roller and the towed trailer.
#include <gtest/gtest.h>

#include <cmath>

#include "features/chassis_track.h"
#include "features/order_move.h"
#include "loombase/quant.h"
#include "scene/bone/bone_revolute.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_component.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_linking.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_simulator.h"
#include "vehicle_fixture.h"

using namespace xEntity;

namespace {

constexpr float kDegree = 0.017453292f;

// A tracked chassis whose crash drive the test sets.
class eOpenTrack : public eChassisTrack {
public:
    // The fields are protected in the chassis, so the test reaches them by deriving. Only the
    // driving flag is added here; flags the driver set in an earlier step stay.
    void Crash(float duration, float elapsed)
    {
        crashDuration_ = duration;
        crashElapsed_ = elapsed;
        crashFlags_ |= CF_Driving;
    }
};

class ChassisTrackFixture : public xFeaturesTest::KindFixture<eOpenTrack> {
protected:
    // This refers to the fixture's pointer itself, not to a copy of it, so it follows whenever the
    // base class assigns the chassis.
    eOpenTrack*& track = chassis;

    static xBone::eBone* Add(xBone::eBone* bone, xBone::eBone* parent, const char* name, const Vec3& at)
    {
        return xFeaturesTest::AddBone(bone, parent, name, at);
    }
};

// Two legs of 10 with a right angle between them: the length costs 0.15 * 20 = 3 and the quarter
// turn about 0.5, some 3.5 in all. There is no reversal on this path.
TEST_F(ChassisTrackFixture, TheCostWeighsReversalsCornersAndLengths)
{
    xPather::xLocomotion::ePath cornered;
    cornered.InsertLine(0, Vec2(0, 0), Vec2(10, 0));
    cornered.InsertLine(1, Vec2(10, 0), Vec2(10, 10));
    const xPather::xLocomotion::eEvaluator evaluator(&cornered, Vec2(1, 0));
    EXPECT_NEAR(track->GetLocomotionCost(evaluator), 0.15f * 20 + evaluator.turning / 3.14159265f, 1e-4f);
    EXPECT_GT(evaluator.turning, 1.5f);
}

TEST_F(ChassisTrackFixture, TheTurnRateRampsUpThenDownToFaceTheTarget)
{
    Load("{locomotion {turntime 4} {turnstart 1} {turnstop 1}}");
    eChassisRotate rotate;
    // The target lies square to the left of a chassis that faces along X, so the turn covers 90
    // degrees and must end facing (0, 1).
    rotate.target.Select(Vec3(0, 10, 0));
    EXPECT_EQ(track->PerformRotate(rotate, CC_Continue), CC_Continue);
    eQuantImpl::delta = 0.05f;
    float fastest = 0;
    int quants = 0;
    eChassisCommand result = CC_Continue;
    // The limit of 400 quants is 20 s, far more than the turn needs, and only guards against a
    // turn that never settles. The peak is gathered on the way, since the speed is back to 0 once
    // the target is reached.
    while ((result = track->PerformRotate(rotate, CC_Continue)) == CC_Continue && quants < 400) {
        fastest = std::max(fastest, std::fabs(track->TurnSpeed()));
        ++quants;
    }
    eQuantImpl::delta = 0.001f;
    EXPECT_EQ(result, CC_Reached);
    EXPECT_TRUE(track->Forth().IsEqual(Vec2(0, 1), 0.01f));
    EXPECT_EQ(track->TurnSpeed(), 0);
    // A quarter turn at π/2 per second², braking as fast: it peaks below
    // the full rate.
    EXPECT_GT(fastest, 1.0f);
    EXPECT_LT(fastest, 1.5708f);
    EXPECT_EQ(track->PerformRotate(rotate, CC_Stop), CC_Stopped);
}

// The drive goes through stages measured against its duration of 1: at 0 it holds forward only, at
// 1.5 forward and the turn, at 2.5 the turn alone. The low four bits of the command word are the
// manual commands.
TEST_F(ChassisTrackFixture, ABrokenLeftTrackSwervesWithTheFirstTurnHeld)
{
    auto* components = entity.ExtenderCreate("components");
    xTest::eTextReader in("{\"trackleft\"} {\"trackright\"}");
    components->Load(in.reader);
    // The side of the swerve comes from the component that is broken, so the left track has to be
    // broken before the crash driver runs.
    ComponentFind(&entity, eTag("trackleft"))->ChangeState(CS_BROKEN, nullptr);
    track->Broken(true);
    track->CurrentSpeed(5);
    track->Crash(1, 0);
    track->CrashDriverQuant();
    EXPECT_TRUE(track->CrashFlags() & eChassisVehicle::CF_KindOne);
    EXPECT_EQ(track->CommandWord() & 0xFu, 1u);
    track->Crash(1, 1.5f);
    track->CrashDriverQuant();
    EXPECT_EQ(track->CommandWord() & 0xFu, 1u | (1u << MC_TurnOne));
    track->Crash(1, 2.5f);
    track->CrashDriverQuant();
    EXPECT_EQ(track->CommandWord() & 0xFu, 1u << MC_TurnOne);
    // Slowing down ends the drive.
    track->CurrentSpeed(0.1f);
    track->CrashDriverQuant();
    EXPECT_FALSE(track->CrashFlags() & eChassisVehicle::CF_Driving);
}

// The expected turn is the height divided by 100, capped at 0.1. Below 0.5 above the ground the
// roller rests, so 0.49 gives 0 but 0.5 already gives 0.005; at -3 it turns the other way, by
// 0.03.
TEST_F(ChassisTrackFixture, TheRollerRestsNearTheGroundAndReachesForItFartherUp)
{
    entity.CreateSkeleton();
    eSkeleton* skeleton = entity.Skeleton();
    xBone::eBone* roller = Add(new xBone::eBone, skeleton, "roller", Vec3(0, 0, 1));
    roller->Parameters().entries.push_back({"radius", "0.3"});
    auto* joint = static_cast<xBone::eRevoluteBone*>(Add(new xBone::eRevoluteBone, skeleton, "roller_joint", Vec3(0, 0, 0)));
    // The chassis looks up its bones here, so the roller, its radius and the joint all have to be
    // in the skeleton by now.
    track->UpdateBones();
    const struct {
        float height, turn;
    } cases[] = {{0.49f, 0}, {0.5f, 0.005f}, {20, 0.1f}, {-3, -0.03f}};
    for (const auto& c : cases) {
        Matrix34 m = Matrix34::ID;
        // The height is the gap under the roller, so its centre lies one radius, 0.3, higher.
        m.Position() = Vec3(0, 0, c.height + 0.3f);
        roller->MatrixBase(m);
        // The joint is set back to 0 for each case, so a turn left by the case before cannot pass
        // for the new one.
        joint->Value(0);
        track->AdjustRoller();
        EXPECT_NEAR(joint->Value(), -c.turn, 1e-5f) << c.height;
    }
}

TEST_F(ChassisTrackFixture, ATrailerIsHeldAtTheDrawbarLimitAndLetGoFromATumblingTower)
{
    xFeaturesTest::eOpenEntity tower;
    tower.CreateSkeleton();
    Add(new xBone::eBone, tower.Skeleton(), "link2", Vec3(-2, 0, 0));
    // The hitch bone points back along -X.
    Matrix33 back = Matrix33::ID;
    back.AxisX() = Vec3(-1, 0, 0);
    // Both X and Y are reversed, which makes this a half turn about Z; reversing X alone would
    // give a mirrored matrix instead of a rotation.
    back.AxisY() = Vec3(0, -1, 0);
    xBone::eBone* hitch = tower.Skeleton()->Find(eTag("link2"));
    hitch->MatrixBase(Matrix34(back, Vec3(-2, 0, 0)));
    entity.CreateSkeleton();
    Add(new xBone::eBone, entity.Skeleton(), "link1", Vec3(2, 0, 0));
    // The trailer stands square to the hitch, 4 m to its side.
    Matrix34 at = Matrix34::ID;
    at.Position() = Vec3(-2, -4, 0);
    entity.SetPlacementMatrix(at, nullptr);
    ASSERT_TRUE(LinkTrailer(&tower, &entity, false));
    track->AdjustTrailer();
    const Vec3 dir = (track->Position() - Vec3(-2, 0, 0)) / (track->Position() - Vec3(-2, 0, 0)).Norm();
    // The angle is measured between the hitch's backward axis and the line to the trailer. It
    // starts at 90 degrees and must be brought to the limit of 45, with the link still in place.
    EXPECT_NEAR(std::acos(std::clamp(-dir.x, -1.0f, 1.0f)), 45 * kDegree, 1e-4f);
    EXPECT_TRUE(Linked(&entity));

    auto* simulator = static_cast<xPhysics::eSimulator*>(tower.ExtenderCreate("simulator"));
    simulator->Able(true);
    // The link is let go only after physics has taken over the tower; the adjustment before it,
    // without physics, kept the trailer.
    ASSERT_TRUE(xPhysics::SimulationTry(&tower, SR_FORCED, "test"));
    // The tower moves off: its hitch is now far from the drawbar.
    Matrix34 moved = Matrix34::ID;
    moved.Position() = Vec3(-3, 0, 0);
    tower.SetPlacementMatrix(moved, nullptr);
    track->AdjustTrailer();
    EXPECT_FALSE(Linked(&entity));
}

}  // namespace
