// The airborne chassis: take-off and landing on altitude changes, the
// altitude cap under the player's hand, the bank filter, the climb to the
// altitude, its stored form and its path costs.
#include <gtest/gtest.h>

#include <string>

#include "features/chassis_airborne.h"
#include "features/chassis_manager.h"
#include "features/order_move.h"
#include "features/internal/bank_filter.h"
#include "features/simulator_airborne.h"
#include "loombase/randomizer.h"
#include "scene/bone/bone_skeleton.h"
#include "support/console_capture.h"
#include "scene/entity/entity_physics.h"
#include "loombase/quant.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "support/sdl_text.h"
#include "vehicle_fixture.h"

using namespace xEntity;

namespace {

// Builds on the shared fixture for one chassis kind, adding a log of script announcements and
// leaving the aircraft taxiing, the mode from which a non-zero altitude makes it take off.
class Airborne : public xFeaturesTest::KindFixture<eChassisAirborne> {
protected:
    Airborne()
    {
        auto* motion = new xFeaturesTest::eMotionLog(&log);
        entity.ExtenderAdd(motion);
        motion->NotifyScript({nullptr, -1}, 0);
        // Switching the chassis on puts it into Taxiing. Tests that loop over cases call it again
        // to return to that mode before the next take-off.
        chassis->OnSwitch(nullptr);
    }
    // The quant length is global and several tests change it. The value saved before the
    // constructor's body ran is put back here, even after a failed assertion.
    ~Airborne() override { eQuantImpl::delta = savedDelta; }

    // Taxiing, then in the air toward altitude after one quant.
    void TakeOff(float altitude)
    {
        chassis->TargetAltitude(altitude);
        chassis->OnQuant();
        // Drops the take-off's own announcement, so that a test sees just what happens after it.
        log.clear();
    }

    // Counts the script notification's announcements in the log.
    int Count(const std::string& name) const
    {
        int n = 0;
        // Searching for the name with its "=" counts announcements whatever value follows.
        // Starting one character past the last hit keeps the loop from finding it again.
        for (size_t at = log.find(name + "="); at != std::string::npos; at = log.find(name + "=", at + 1))
            ++n;
        return n;
    }

    float savedDelta = eQuantImpl::delta;
    std::string log;
};

TEST_F(Airborne, TaxiingTakesOffOnceForANonZeroAltitudeAndLandsWhenItIsZeroAgain)
{
    EXPECT_EQ(chassis->Mode(), eChassisAirborne::Taxiing);
    chassis->TargetAltitude(0);
    chassis->OnQuant();
    EXPECT_EQ(chassis->Mode(), eChassisAirborne::Taxiing);
    EXPECT_EQ(Count("takeoff"), 0) << log;

    chassis->TargetAltitude(5);
    chassis->OnQuant();
    // The second quant at the same altitude must not announce again: take-off belongs to the
    // change of mode, not to the altitude being non-zero.
    chassis->OnQuant();
    EXPECT_EQ(chassis->Mode(), eChassisAirborne::InFlight);
    EXPECT_EQ(Count("takeoff"), 1) << log;
    EXPECT_TRUE(chassis->Flying());

    // Zero altitude in flight starts the landing on the next quant. The mode then waits in Landing
    // until a Travel finishes it.
    chassis->TargetAltitude(0);
    chassis->OnQuant();
    EXPECT_EQ(chassis->Mode(), eChassisAirborne::Landing);
    EXPECT_EQ(Count("landing"), 1) << log;
    // On its wheels again the landing is done.
    chassis->Travel(Vec2(0, 0), Vec2(1, 0), 0);
    EXPECT_EQ(chassis->Mode(), eChassisAirborne::Inactive);
    EXPECT_FALSE(chassis->Flying());
}

TEST_F(Airborne, TheAltitudePropertyIsCappedOnlyUnderThePlayersHand)
{
    const struct {
        bool manual;
        // Under the player's hand 80 is cut to 50 and 30 passes unchanged; without it 80 is kept,
        // so the cap is 50 and depends on the manual flag.
        float wanted, kept;
    } cases[] = {{true, 80, 50}, {false, 80, 80}, {true, 30, 30}};
    for (const auto& c : cases) {
        chassis->Manual(c.manual);
        xRix::eValue value;
        xRix::Pack(c.wanted, &value);
        EXPECT_TRUE(xRix::xService::Set(chassis, "altitude", value, &typeid(float)));
        EXPECT_FLOAT_EQ(chassis->Altitude(), c.kept) << &c - cases;
        // Written under one property name and read back under another: both reach the same
        // altitude, so the capped value must be seen here as well.
        ASSERT_TRUE(xRix::xService::Get(chassis, "targetAltitude", &value, &typeid(float)));
        float read = 0;
        xRix::Unpack(&read, value);
        EXPECT_FLOAT_EQ(read, c.kept) << &c - cases;
        // The entity stands level at the new height at once.
        EXPECT_FLOAT_EQ(entity.Position().z, c.kept) << &c - cases;
        // Back to zero, so that the next row does not start from this one's altitude.
        chassis->TargetAltitude(0);
    }
}

TEST(BankFilter, WithoutALimitItNeverBanksAndWithOneItFollowsTheMeanAtItsRate)
{
    // A filter with no limit set stays level even with a sample of 0.5 and a whole second to
    // follow it.
    xVehicle::eBankFilter level;
    level.Add(0.5f, 0);
    level.Advance(1);
    EXPECT_EQ(level.Current(), 0);

    xVehicle::eBankFilter bank;
    // The limit is 45 degrees and the rate 50 degrees per second, both in radians. Samples carry
    // their time in milliseconds, whereas Advance takes seconds.
    bank.Limit(0.7853982f);
    bank.RateLimit(0.87266463f);
    bank.Add(0, 1000);
    bank.Add(1, 1100);
    // The trapezoid over 0.1 s of a ramp from 0 to 1.
    EXPECT_FLOAT_EQ(bank.Target(), 0.5f);
    bank.Advance(0.1f);
    // One tenth of a second at 0.87266463 moves the bank by 0.087266463, well short of the target
    // of 0.5.
    EXPECT_FLOAT_EQ(bank.Current(), 0.087266463f);
    bank.Advance(10);
    // Ten seconds would allow far more than the rest of the way, so this shows that the bank stops
    // on the target without overshooting.
    EXPECT_FLOAT_EQ(bank.Current(), 0.5f);
    // Past the window the old samples go, the newest stays.
    bank.Add(1, 1400);
    // The mean is weighted by time: 0.1 s at a mean of 0.5 and 0.3 s at 1 give 0.35 / 0.4 = 0.875.
    // The old samples still count in this target although they are gone from the list afterwards.
    EXPECT_FLOAT_EQ(bank.Target(), (0.1f * 0.5f + 0.3f) / 0.4f);
    ASSERT_EQ(bank.Samples().size(), 1u);
    bank.Add(1, 1500);
    // With the sample at 1400 as the only one left, the mean up to 1500 is 1. Keeping that newest
    // sample is what gives the next one an interval to be averaged over.
    EXPECT_FLOAT_EQ(bank.Target(), 1);
    bank.Advance(10);
    // The target of 1 radian is about 57 degrees. The limit holds the bank itself at 45 and leaves
    // the target as it is.
    EXPECT_FLOAT_EQ(bank.Current(), 0.7853982f);
}

TEST_F(Airborne, WithoutAMaximumBankInItsBlockTheAircraftNeverBanks)
{
    eQuantImpl::delta = 0.1f;
    // Before a block is read the maximum is 45 degrees. The load below gives no maximum, and the
    // bank must then be exactly zero despite the stored slope of 0.5.
    EXPECT_EQ(chassis->MaxBank(), 0.7853982f);
    Load("{maxelevationspeed 4} {slope 0.5}");
    chassis->OnQuant();
    EXPECT_EQ(chassis->Bank(), 0);
    // With one and a rate, a stored bank eases toward the target at that rate.
    Load("{maxsideslope 45} {sideslopespeed 50} {slope 0.5}");
    chassis->OnQuant();
    // With no turn the target is level. One quant takes off 0.87266 * 0.1 = 0.087, leaving about
    // 0.413; a bank that jumped to its target would fail here.
    EXPECT_GT(chassis->Bank(), 0.4f);
}

TEST_F(Airborne, TheClimbEndsExactlyAtTheAltitudeWhenTheLastStepIsShorterThanTheQuant)
{
    eQuantImpl::delta = 0.1f;
    const struct {
        // The first and last rows lie 0.05 from the altitude, below and above, and must end on 10
        // with no vertical speed left. The middle row is far away and takes a full step: 0.9 * 0.1
        // = 0.09.
        float height, endHeight, endSpeed;
    } cases[] = {{9.95f, 10, 0}, {0, 0.09f, 0.9f}, {10.05f, 10, 0}};
    for (const auto& c : cases) {
        TakeOff(10);
        Matrix34 m = Matrix34::ID;
        m.Position() = Vec3(0, 0, c.height);
        // Placed after the take-off, because the case needs an aircraft already in flight at this
        // height. The fresh matrix also returns x to 0, which the check of the distance flown
        // relies on.
        entity.SetPlacementMatrix(m, nullptr);
        chassis->SetVelocity(Vec3(1, 0, 0));
        chassis->CurrentSpeed(10);
        chassis->Travel(Vec2(1, 0), Vec2(1, 0), 1);
        EXPECT_NEAR(entity.Position().z, c.endHeight, 1e-5f) << &c - cases;
        EXPECT_NEAR(chassis->VerticalSpeed(), c.endSpeed, 1e-5f) << &c - cases;
        // The shortened vertical step must not shorten the level one: 10 m/s for 0.1 s is still 1
        // m forward.
        EXPECT_NEAR(entity.Position().x, 1, 1e-5f) << &c - cases;
        chassis->OnSwitch(nullptr);
    }
}

TEST_F(Airborne, LandingStoresTheHeightItIsAtAndTheModeWithIt)
{
    TakeOff(20);
    Matrix34 m = Matrix34::ID;
    m.Position() = Vec3(0, 0, 7);
    entity.SetPlacementMatrix(m, nullptr);
    // The altitude asked for was 20 and is now 0, while the aircraft is at 7. The stored block
    // must hold 7, neither of the altitudes asked for.
    chassis->TargetAltitude(0);
    chassis->OnQuant();
    ASSERT_EQ(chassis->Mode(), eChassisAirborne::Landing);
    const std::string stored = xTest::Written([&](auto& w) { chassis->Store(w, nullptr); });
    EXPECT_NE(stored.find("altitude 7"), std::string::npos) << stored;
    EXPECT_NE(stored.find("airbornemode 3"), std::string::npos) << stored;

    // A chassis without an entity reads the block, so mode and altitude can come from the text
    // alone. It also pins the height exactly, where the search above would accept a longer number
    // beginning with 7.
    eChassisAirborne loaded;
    xTest::eTextReader in(stored.c_str());
    loaded.Load(in.reader);
    EXPECT_EQ(loaded.Mode(), eChassisAirborne::Landing);
    EXPECT_FLOAT_EQ(loaded.Altitude(), 7);
}

TEST_F(Airborne, APathWithACornerOrABackwardPartCannotBeFlown)
{
    // The cost of 1.5 belongs to a path that can be flown; a cost of -1 stands for refusal, not
    // for a cheap path.
    xFeaturesTest::eCostPaths().Expect(*chassis, 1.5f, -1, -1);
}

TEST_F(Airborne, AWreckSpinsAndGlidesOnItsWingsPushedByItsEngine)
{
    Load("{locomotion {maxspeed 36}}");
    auto* simulator = static_cast<xPhysics::eSimulator*>(entity.ExtenderCreate("simulator.airborne"));
    ASSERT_NE(dynamic_cast<xPhysics::eAirborneSimulator*>(simulator), nullptr);
    simulator->Able(true);
    ASSERT_TRUE(xPhysics::SimulationTry(&entity, SR_FORCED, "test"));
    EXPECT_TRUE(chassis->Broken());
    xPhysics::eRigidBody* body = xPhysics::RigidBody(&entity);
    ASSERT_NE(body, nullptr);
    const Vec3 spin = body->AngularVelocity();
    // The wreck's spin is a pure roll about x, at most 30 degrees per second either way. The test
    // checks this bound instead of a fixed value.
    EXPECT_LT(std::hypot(spin.y, spin.z), 1e-5f);
    EXPECT_LE(std::fabs(spin.x), 0.5235988f);

    // At full speed the wings carry three quarters of the weight.
    chassis->SetVelocity(Vec3(10, 0, 0));
    // Gives the velocity after 0.1 s with just the given parts left. Velocity and spin are zeroed
    // first so that the four results can be compared, while the chassis keeps its 10 m/s, the
    // speed the lift depends on.
    const auto fall = [&](uint8_t parts) {
        chassis->Components(parts);
        body->SetVelocity(Vec3(0, 0, 0));
        body->SetAngularVelocity(Vec3(0, 0, 0));
        chassis->ApplySimulationForces();
        body->Integrate(0.1f);
        return body->Velocity();
    };
    const Vec3 none = fall(0);
    const Vec3 wings = fall(eChassisAirborne::CB_WingLeft | eChassisAirborne::CB_WingRight);
    const Vec3 oneWing = fall(eChassisAirborne::CB_WingLeft);
    const Vec3 engine = fall(eChassisAirborne::CB_Engine);
    // Fatal, because the ratio below divides by this fall.
    ASSERT_LT(none.z, 0);
    EXPECT_NEAR(wings.z / none.z, 0.25f, 0.01f);
    // Lift needs both wings: with one, the wreck falls exactly as it does with none.
    EXPECT_FLOAT_EQ(oneWing.z, none.z);
    EXPECT_GT(engine.x, 0);
    // The engine pushes forward and also down, so without wings the wreck drops faster than by its
    // weight alone.
    EXPECT_LT(engine.z, none.z);
}

TEST_F(Airborne, BackSupportsFromTheWholeSkeletonLeaveOutEveryFrontSupportTheFirstToo)
{
    Load("{locomotion {maxspeed 36} {turnradius 20}}");
    entity.CreateSkeleton();
    eSkeleton* skeleton = entity.Skeleton();
    using xFeaturesTest::AddBone;
    xBone::eBone* front = AddBone(new xBone::eBone, skeleton, "pivot_front", Vec3(3, 0, 0));
    AddBone(new xBone::eBone, front, "support_nose", Vec3(0, 0, -1));
    // This pivot has no support beneath it. That brings the warning and makes UpdateBones look
    // through the whole skeleton, where it meets the nose as well as the tail.
    AddBone(new xBone::eBone, skeleton, "pivot_back", Vec3(-3, 0, 0));
    AddBone(new xBone::eBone, skeleton, "support_tail", Vec3(-4, 1, -1));
    xTest::eConsoleCapture capture;
    chassis->UpdateBones();
    EXPECT_NE(capture.Text().find("Chassis airborne : no back support bones for "), std::string::npos)
        << capture.Text();
    ASSERT_EQ(chassis->FrontSupports().size(), 1u);
    // The nose is the skeleton's first support: it is a front one and goes.
    ASSERT_EQ(chassis->BackSupports().size(), 1u);
    EXPECT_NEAR(chassis->BackSupports()[0].point.x, -4, 1e-5f);
    // 10 m/s on a 20 m circle.
    EXPECT_NEAR(chassis->MaxSteer(), 2 * std::asin(0.25f), 1e-6f);
}

TEST_F(Airborne, IdleInTheAirItCirclesTheWayOneDrawSaysForOneQuantAtATime)
{
    Load("{locomotion {maxspeed 36}} {maxsideslope 45} {sideslopespeed 50} {fuelbag {fuel \"jet\"} {volume 9} {remain 9}}");
    TakeOff(10);
    eQuantImpl::delta = 0.1f;
    // The generator is shared by the process, so its state is saved here and put back after the
    // loop.
    const uint32_t saved = xRnd::randomizer->state;
    for (const uint32_t state : {1u, 2u, 3u, 4u}) {
        xRnd::eRandomizer copy{state, 0};
        // A copy with the same state makes the draw in advance, so the test knows which way to
        // expect without using up a number of the real generator. A draw above one half means a
        // negative turn speed.
        const bool one = float(copy.Next()) / float(1u << 24) > 0.5f;
        xRnd::randomizer->state = state;
        const uint32_t draws = xRnd::randomizer->count;
        chassis->CurrentSpeed(5);
        chassis->ManualSimulation();
        EXPECT_EQ(xRnd::randomizer->count, draws + 1) << state;
        EXPECT_EQ(chassis->TurnSpeed() < 0, one) << state;
        EXPECT_NE(chassis->TurnSpeed(), 0) << state;
        EXPECT_EQ(chassis->ManualCommandPending(), 0u) << state;
        // The way drawn holds: the next quant draws nothing.
        const float first = chassis->TurnSpeed();
        chassis->ManualSimulation();
        EXPECT_EQ(xRnd::randomizer->count, draws + 1) << state;
        // Greater than the square of the first turn speed means the same sign and a larger size:
        // the turn goes on building up the way that was drawn.
        EXPECT_GT(chassis->TurnSpeed() * first, first * first) << state;
        // A move order ends the circling.
        eChassisMove move;
        // Without this the drawn way would still hold in the next round, and its check for exactly
        // one new draw would fail.
        EXPECT_EQ(chassis->PerformMove(move, CC_Stop), CC_Reached);
        chassis->CurrentSpeed(0);
        chassis->OnSwitch(nullptr);
        TakeOff(10);
    }
    xRnd::randomizer->state = saved;
}

TEST_F(Airborne, AMoveIsFlownToItsEndWithoutBrakingAndALeftBendBanksLeft)
{
    Load("{locomotion {maxspeed 36} {turnradius 5}} {maxsideslope 45} {fuelbag {fuel \"jet\"} {volume 9} {remain 9}}");
    TakeOff(10);
    eQuantImpl::delta = 0.1f;
    chassis->SetMovementMode(MM_Normal);
    eChassisMove move;
    move.locomotion.InsertLine(0, Vec2(0, 0), Vec2(20, 0));
    // The second piece turns left at (20, 0), toward positive y, which is why the bank is expected
    // to be positive.
    move.locomotion.InsertLine(1, Vec2(20, 0), Vec2(20, 20));
    move.locomotion.Build();
    move.controller.Init(&move.locomotion);
    eChassisCommand result = CC_Continue;
    float mostBank = 0;
    int quants = 0;
    const uint32_t start = eQuantImpl::current;
    // The bound of 400 quants, 40 seconds of flight, ends the loop if the move is never reached.
    // The result is then still CC_Continue and the check below fails instead of hanging.
    while ((result = chassis->PerformMove(move, CC_Continue)) == CC_Continue && quants < 400) {
        // The clock counts milliseconds, so 100 a round keeps it in step with the quant length of
        // 0.1 s.
        eQuantImpl::current += 100;
        chassis->OnQuant();
        // The largest bank is kept because the aircraft may be level again by the time it reaches
        // the end.
        mostBank = std::max(mostBank, chassis->Bank());
        ++quants;
    }
    eQuantImpl::current = start;
    EXPECT_EQ(result, CC_Reached);
    // Still the full 36 km/h, or 10 m/s, on arrival: a ground vehicle's braking at the end of a
    // path has no place here.
    EXPECT_FLOAT_EQ(chassis->CurrentSpeed(), 10);
    EXPECT_GT(mostBank, 0);
    EXPECT_GT(entity.Position().y, 19);
}

TEST(AirborneLanding, ALandingOfAnEntityThatStartedAirborneSwitchesToItsWheels)
{
    xFeaturesTest::StartModulesOnce();
    xTest::eThrowingHandlerGuard errors;
    xScene::eScene scene;
    scene.Create();
    xFeaturesTest::eOpenEntity entity;
    // The manager is needed because finishing a landing can hand the entity to another chassis, so
    // this test builds its own entity instead of using the fixture above.
    auto* manager = static_cast<eChassisManager*>(entity.ExtenderCreate("chassis_manager"));
    xTest::eTextReader in("{airborne} {wheel}");
    manager->Load(in.reader);
    auto* plane = dynamic_cast<eChassisAirborne*>(manager->FindChassis("airborne"));
    ASSERT_NE(plane, nullptr);
    manager->Switch(plane, false);
    manager->AirborneStart(true);
    ASSERT_EQ(Chassis(&entity), plane);
    plane->TargetAltitude(10);
    plane->OnQuant();
    plane->TargetAltitude(0);
    plane->OnQuant();
    ASSERT_EQ(plane->Mode(), eChassisAirborne::Landing);
    // This Travel completes the landing. The plane goes inactive, the manager makes the wheels
    // current, and the airborne start is cleared with it.
    plane->Travel(Vec2(0, 0), Vec2(1, 0), 0);
    EXPECT_EQ(plane->Mode(), eChassisAirborne::Inactive);
    EXPECT_EQ(Chassis(&entity), manager->FindChassis("wheel"));
    EXPECT_FALSE(manager->AirborneStart());
}

}  // namespace
