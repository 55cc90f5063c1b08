// The vehicle's speed laws: the gear box, the limits of pushed mass and a
// blocked way, braking in time for a stop, the player's throttle and the
// crush slow-down.
#include <gtest/gtest.h>

#include "features/chassis_vehicle.h"
#include "loombase/quant.h"
#include "scene/entity/entity_pushing.h"
#include "support/console_capture.h"
#include "vehicle_fixture.h"

using namespace xEntity;

namespace {

// A quant of dt seconds at quant time now, given back at the end.
class eQuantAt {
public:
    eQuantAt(uint32_t now, float dt) : now_(eQuantImpl::current), dt_(eQuantImpl::delta)
    {
        eQuantImpl::current = now;
        eQuantImpl::delta = dt;
    }
    ~eQuantAt()
    {
        eQuantImpl::current = now_;
        eQuantImpl::delta = dt_;
    }

private:
    uint32_t now_;
    float dt_;
};

class VehicleSpeed : public xFeaturesTest::VehicleFixture {};

TEST_F(VehicleSpeed, TheTopSpeedFollowsTheGearThePushedMassAndABlockedWay)
{
    Load("{locomotion {maxspeed 36} {gears 0.2 1}}");
    const struct {
        int gear;
        float pushed;
        bool blocked;
        float vmax;
    } cases[] = {
        {0, 0, false, 2}, {1, 0, false, 10}, {1, 1000, false, 10.0f / 3}, {1, 1000, true, 2}, {1, 0, true, 2},
    };
    for (const auto& c : cases) {
        const eQuantAt quant(1000u + uint32_t(&c - cases), 0.1f);
        Load((std::string("{currentgear ") + std::to_string(c.gear) + "}").c_str());
        if (c.pushed > 0)
            ePushing::Create(&entity)->Add(c.pushed);
        if (c.blocked)
            vehicle->SetMovementBlock();
        else
            vehicle->ClearMovementBlocks();
        EXPECT_NEAR(vehicle->MaxSpeed() * vehicle->SpeedFactor(), c.vmax, 1e-4f) << c.gear << " " << c.pushed;
    }
    // A vehicle of no mass that pushes nothing is not held back.
    mass->mass = 0;
    const eQuantAt quant(2000, 0.1f);
    vehicle->ClearMovementBlocks();
    EXPECT_FLOAT_EQ(vehicle->SpeedFactor(), 1);
}

TEST_F(VehicleSpeed, OrdersBrakeOnceTheStoppingDistanceReachesTheStop)
{
    // Stop and brake together decelerate by 4 m/s²: from 4 m/s it stops in 2 m.
    Load("{locomotion {maxspeed 36} {braketime 2.5} {gears 1}}");
    vehicle->SetMovementSpeed(6.7f);
    const struct {
        float distance, speed;
    } cases[] = {{2.0f, 3.6f}, {1.0f, 3.6f}, {2.01f, 5.0f}};
    for (const auto& c : cases) {
        const eQuantAt quant(1000, 0.1f);
        vehicle->CurrentSpeed(4);
        vehicle->QuantSpeed(c.distance);
        EXPECT_NEAR(vehicle->CurrentSpeed(), c.speed, 1e-4f) << c.distance;
    }
    // Braking never rolls it backwards.
    const eQuantAt quant(1000, 2.0f);
    vehicle->QuantSpeed(0);
    EXPECT_EQ(vehicle->CurrentSpeed(), 0);
    vehicle->SubmitNotifications();
    EXPECT_NE(log.find("chassis_brake=1"), std::string::npos) << log;
}

TEST_F(VehicleSpeed, TheGearBoxShiftsOneStepDownAndOneUpAQuant)
{
    Load("{locomotion {maxspeed 36}} {currentgear 4} {currentgeardir 0}");
    const eQuantAt quant(1000, 0.1f);
    vehicle->QuantGearBox();
    EXPECT_EQ(vehicle->CurrentGear(), 3);
    vehicle->CurrentSpeed(9.5f);
    vehicle->QuantGearBox();
    EXPECT_EQ(vehicle->CurrentGear(), 4);
    Load("{currentgear 0}");
    vehicle->CurrentSpeed(1.9f);
    vehicle->QuantGearBox();
    EXPECT_EQ(vehicle->CurrentGear(), 1);
}

TEST_F(VehicleSpeed, ACrushHoldsTheManualSpeedLowForItsTime)
{
    Load("{locomotion {maxspeed 36}}");
    {
        const eQuantAt quant(10000, 0.01f);
        vehicle->SlowOnCrush();
    }
    EXPECT_EQ(vehicle->CrushSlowUntil(), 11300u);
    const struct {
        uint32_t now;
        float speed;
    } cases[] = {{10000, 0.9f}, {11299, 0.9f}, {11300, 7.9f}};
    for (const auto& c : cases) {
        const eQuantAt quant(c.now, 0.01f);
        vehicle->CurrentSpeed(8);
        vehicle->QuantManualSpeed(false);
        EXPECT_NEAR(vehicle->CurrentSpeed(), c.speed, 1e-4f) << c.now;
    }
}

TEST_F(VehicleSpeed, TheBackwardInputReversesAtOnceBrakesThenDrivesBackwards)
{
    Ready();
    Load("{locomotion {maxspeed 36}} {currentgeardir 0}");
    vehicle->Manual(true);
    ASSERT_TRUE(vehicle->Working());
    ASSERT_TRUE(vehicle->MoveAbleAfterDriverRequest());
    ASSERT_TRUE(vehicle->MoveAble());
    vehicle->CurrentSpeed(5);
    vehicle->ManualCommand(MC_Backward, true);
    const eQuantAt quant(1000, 0.1f);
    // Then it shifts up, past its top speed by the friction once.
    const float expected[] = {-3, -1, 0, 2, 4};
    for (float speed : expected) {
        vehicle->QuantManualSpeed(true);
        EXPECT_EQ(vehicle->GearDirection(), eChassisVehicle::GD_Backward);
        EXPECT_NEAR(vehicle->CurrentSpeed(), speed, 1e-4f);
    }
    EXPECT_LT(vehicle->TrueSpeed(), 0);
    // The stand was reached by braking.
    vehicle->SubmitNotifications();
    EXPECT_NE(log.find("chassis_brake=1"), std::string::npos) << log;
}

TEST(VehicleLocomotion, ATimeOfNoLengthKeepsItsDefaultWithAWarning)
{
    xTest::eThrowingHandlerGuard errors;
    xTest::eConsoleCapture capture;
    eChassisVehicle vehicle;
    xTest::eTextReader in("{locomotion {maxspeed 36} {stoptime 0} {braketime -1} {starttime 0} {turntime 0}}");
    vehicle.Load(in.reader);
    // The rates of the default times: nothing divided by zero.
    EXPECT_NEAR(vehicle.StopDeceleration(), 10, 1e-4f);
    EXPECT_NEAR(vehicle.BrakeDeceleration(), 10, 1e-4f);
    EXPECT_NEAR(vehicle.AccStarting(), 20, 1e-4f);
    EXPECT_NEAR(vehicle.MaxTurnSpeed(), 6.2831853f, 1e-4f);
    EXPECT_NE(capture.Text().find("stoptime must be above 0.00001"), std::string::npos) << capture.Text();
}

}  // namespace
